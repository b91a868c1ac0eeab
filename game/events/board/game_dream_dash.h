// The Dream Dash board event. For now it runs only as the scheduler starts it,
// with its dice and tickets and no screen; the event itself comes with its own work.
#pragma once

#include "game/events/timed/timed_event_stand_in.h"

inline constexpr const char* kNotificationDiceAdded = "add_dice_num";

inline constexpr char kDreamDashEndKey[] = "dream_endTime";

class GameDreamDash final : public TimedEventStandIn<kDreamDashEndKey, kFiveDayRunWindow> {
 public:
  GameDreamDash() = delete;
  // Dice in hand ("dice_count", 3 for a new player).
  static int getDiceCount();
  static void setDiceCount(int n);
  // Adds n dice (n may be negative), never below 0, and posts "add_dice_num".
  static void addDice(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
};
