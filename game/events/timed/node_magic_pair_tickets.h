// The magic-pair event's ticket counter on the play HUD.
// Until its flight is built the tickets only count: the give-up confirmation reads the level's count.
#pragma once

#include "engine/core/geometry.h"

class NodeMagicPairTickets final {
 public:
  // Tickets collected in the running level.
  static int levelTickets;
  // Adds count tickets flown from the world position.
  static void flyTickets(const engine::Vec2& from, int count);
};
