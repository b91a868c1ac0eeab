// The magical sale, whose progress grows with the stars of won levels. For
// now it holds what the level-win popup asks of it; the sale does not run.
// The sale itself comes with the shop's own work.
#pragma once

#include "engine/core/layer.h"

class LayerMagicalSale final : public engine::Layer {
 public:
  const char* getTypeName() const override { return "LayerMagicalSale"; }
  // A bought pack starts the sale over; noted until the sale is built.
  static void resetEvent();
  // Redraws the open sale screen; noted until the sale is built.
  void refresh();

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
