// The jigsaw event, whose dice come from won stars. For now only its clock is here, and the event does not run:
// its seconds left read -1. The event itself comes with its own work.
#pragma once

class LayerJigsaw final {
 public:
  LayerJigsaw() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // The jigsaw's guide step (config entry 20); kept in memory until the config exists.
  static int getGuideStep() { return guideStep; }
  static void setGuideStep(int step) { guideStep = step; }
  static inline int guideStep = 0;
};
