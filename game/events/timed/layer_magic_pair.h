// The magic pair event. For now only its clock is here, and the event does not run:
// its seconds left read -1. The event itself comes with its own work.
#pragma once

class LayerMagicPair final {
 public:
  LayerMagicPair() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // Tickets owned ("magicpair_run_ticket", 30 for a new player; a negative stored count reads 0).
  static int getTickets();
  static void addTickets(int n);
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
};
