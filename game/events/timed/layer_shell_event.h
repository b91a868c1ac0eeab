// The shell tower event, whose tickets won levels earn. For now only its clock is here, and the event does not run:
// its seconds left read -1. The event itself comes with its own work.
#pragma once

class LayerShellEvent final {
 public:
  LayerShellEvent() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return -1; }
};
