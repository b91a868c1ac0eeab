// The merge game's event. For now only its clock is here, and the event does not run:
// its seconds left read -1. The event itself comes with its own work.
#pragma once

class SceneMerge final {
 public:
  SceneMerge() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // The merge game opens by itself only with its own work.
  static bool shouldAutoShow() { return false; }
};
