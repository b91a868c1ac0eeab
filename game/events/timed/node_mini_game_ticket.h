// The mini-game ticket counter of the play HUD.
// Until its counter is built the tickets only count: the settings popup's
// leave question reads the level's count.
#pragma once

class NodeMiniGameTicket final {
 public:
  // Tickets collected in the running level.
  static int levelTickets;
};
