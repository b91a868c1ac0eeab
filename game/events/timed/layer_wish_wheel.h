// The wish wheel event. For now it runs only as the scheduler starts it, with
// no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kWishWheelEndKey[] = "wish_wheel_endtime";

class LayerWishWheel final : public TimedEventStandIn<kWishWheelEndKey, kOneDayRunWindow> {
 public:
  LayerWishWheel() = delete;
};
