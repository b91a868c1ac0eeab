// The Dream Dash board event. For now only its clock and tickets are here, and the
// event does not run: its seconds left read -1. The event itself comes with its own work.
#pragma once

class GameDreamDash final {
 public:
  GameDreamDash() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // Dice in hand ("dice_count", 3 for a new player).
  static int getDreamDashDice();
  static void setDiceCount(int n);
  // Tickets toward the next dice; 12 fill the bar.
  static int getTickets();
};
