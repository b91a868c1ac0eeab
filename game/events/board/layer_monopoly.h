// The twelve-square board event. For now it runs only as the scheduler starts
// it, with no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kMonopolyEndKey[] = "monopoly_endTime";

class LayerMonopoly final : public TimedEventStandIn<kMonopolyEndKey, kFiveDayRunWindow> {
 public:
  LayerMonopoly() = delete;
};
