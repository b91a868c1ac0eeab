// The Asia Journey board event. For now only its clock and the item store's two
// calls are here, and the event does not run: its seconds left read -1. Its dice
// live in the event's stored config, which comes with the event's own work; until
// then a grant of dice is recorded and the free-dice timer reads 0.
#pragma once

class GameAsiaJourney final {
 public:
  GameAsiaJourney() = delete;
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;

  // Grants n dice of the journey: recorded in dicePending until the config exists.
  static void addDice(int n) { dicePending += n; }
  // Seconds left on the free-dice timer; 0 until the config exists.
  static int getFreeDiceSecondsLeft() { return 0; }
  static inline long long dicePending = 0;
};
