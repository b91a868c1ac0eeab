// The jigsaw event, whose dice come from won stars. For now it runs only as the
// scheduler starts it, with no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kJigsawEndKey[] = "jigsaw_endtime";

class LayerJigsaw final : public TimedEventStandIn<kJigsawEndKey, kOneDayRunWindow> {
 public:
  LayerJigsaw() = delete;
  // The jigsaw's guide step (config entry 20); kept in memory until the config exists.
  static int getGuideStep() { return guideStep; }
  static void setGuideStep(int step) { guideStep = step; }
  static inline int guideStep = 0;
};
