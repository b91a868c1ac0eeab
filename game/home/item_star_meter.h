// The keeper of the running level's score. The star bar on the HUD that shows it
// comes with the HUD; until then the score is a plain static.
#pragma once

class ItemStarMeter final {
 public:
  // The score of the running level.
  static int score;
  static void addScore(int n);
};
