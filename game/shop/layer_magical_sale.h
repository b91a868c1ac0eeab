// The magical sale, whose progress grows with the stars of won levels. For
// now it holds what the level-win popup asks of it; the sale does not run.
// The sale itself comes with the shop's own work.
#pragma once

class LayerMagicalSale final {
 public:
  LayerMagicalSale() = delete;

  // Seconds until the sale ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the sale is built; tests switch the sale on through it.
  static inline int standInSecondsLeft = -1;
  // Progress earned by won levels and not yet shown.
  static int getPendingProgress() { return pendingProgress; }
  static void setPendingProgress(int n) { pendingProgress = n; }

 private:
  static inline int pendingProgress = 0;
};
