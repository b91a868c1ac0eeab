// The treasure-express tickets collected in play.
// Until its flight is built the tickets only count: the give-up confirmation reads the level's count.
#pragma once

#include "engine/core/geometry.h"

class TreasureExpressTicket final {
 public:
  // Tickets collected in the running level.
  static int levelTickets;
  // Adds count tickets flown from the world position.
  static void addTicketsWithFly(const engine::Vec2& from, int count);
};
