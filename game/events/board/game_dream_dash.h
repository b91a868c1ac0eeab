// The Dream Dash board event. For now it runs only as the scheduler starts it,
// with its dice and tickets and no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr char kDreamDashEndKey[] = "dream_endTime";

class GameDreamDash final : public TimedEventStandIn<kDreamDashEndKey, kFiveDayRunWindow> {
 public:
  GameDreamDash() = delete;
  // Dice in hand ("dice_count", 3 for a new player).
  static int getDreamDashDice();
  static void setDiceCount(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
};
