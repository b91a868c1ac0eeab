// The in-level score that the star meter reads. The score is a class static of
// the running level; the meter's own node comes with the HUD.
#pragma once

class ItemStarMeter final {
 public:
  ItemStarMeter() = delete;

  // Score += points, with a log line for the journal.
  static void addScore(int points);
  // The score of the running level.
  static int score;
};
