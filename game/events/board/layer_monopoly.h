// The twelve-square board event. For now it runs only as the scheduler starts
// it, with its dice and no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kMonopolyEndKey[] = "monopoly_endTime";

class LayerMonopoly final : public TimedEventStandIn<kMonopolyEndKey, kFiveDayRunWindow> {
 public:
  LayerMonopoly() = delete;
  // Dice owned ("monopoly_dice_count", 3 for a new player).
  static int getDiceCount();
  // Adds n dice (n may be negative), never below 0; no notice.
  static void addDice(int n);
};
