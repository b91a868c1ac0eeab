// The twelve-square board event. For now its clock and dice are here, and the
// event does not run: its seconds left read -1. The board itself comes with the
// event's own work.
#pragma once

class LayerMonopoly final {
 public:
  LayerMonopoly() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
  // Dice owned ("monopoly_dice_count", 3 for a new player).
  static int getDiceCount();
  // Adds n dice (n may be negative), never below 0; no notice.
  static void addDice(int n);
};
