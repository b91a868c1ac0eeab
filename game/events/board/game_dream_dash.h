// The Dream Dash board event. For now its clock, dice and tickets are here, and
// the event does not run: its seconds left read -1. The board itself comes with
// the event's own work.
#pragma once

inline constexpr const char* kNotificationDiceAdded = "add_dice_num";

class GameDreamDash final {
 public:
  GameDreamDash() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // Dice in hand ("dice_count", 3 for a new player).
  static int getDiceCount();
  static void setDiceCount(int n);
  // Adds n dice (n may be negative), never below 0, and posts "add_dice_num".
  static void addDice(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
};
