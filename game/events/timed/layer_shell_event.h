// The shell tower event, whose tickets won levels earn. For now only its clock and
// tickets are here, and the event does not run: its seconds left read -1. The
// event itself comes with its own work.
#pragma once

class LayerShellEvent final {
 public:
  LayerShellEvent() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;

  // Tickets owned, read as at most 10: ten start a climb.
  static int getTickets();
  // Adds n tickets to the owned ones counted as at most 10.
  static void addTickets(int n);
};
