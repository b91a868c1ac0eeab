// The in-level score and the stars it reaches against the level's three star
// scores. The score and stars are class statics of the running level; the
// meter's own node comes with the HUD.
#pragma once

class ItemStarMeter final {
 public:
  ItemStarMeter() = delete;

  // Score += points, with a log line for the journal.
  static void addScore(int points);
  // Stars = 3, 2 or 1 when the score reaches the third, second or first star score.
  static void updateStars();
  // Stars reached in the level, 0 to 3.
  static int getStars() { return stars; }

  // The score of the running level.
  static int score;
  static int stars;
};
