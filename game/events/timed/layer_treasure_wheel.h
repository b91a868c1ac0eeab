// The treasure wheel event. For now it runs only as the scheduler starts it,
// with no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kTreasureWheelEndKey[] = "treasure_wheel_endtime";

class LayerTreasureWheel final : public TimedEventStandIn<kTreasureWheelEndKey, kOneDayRunWindow> {
 public:
  LayerTreasureWheel() = delete;
};
