// The magical sale, a two-day sale whose stage grows with the stars of won
// levels. Here its stored state, its static operations and what the level-win
// popup asks of it; the popup and its icon come with the sale's own work.
#pragma once

#include "engine/core/layer.h"
#include "game/events/timed/timed_event_state.h"

inline constexpr char kMagicalSaleEndKey[] = "magical_sale_endtime";
inline constexpr char kMagicalSaleConfigKey[] = "magical_sale_config";

// List entries: stage, progress shown, progress not yet shown, automatic shows.
class LayerMagicalSale final : public engine::Layer,
                               public TimedSaleState<kMagicalSaleEndKey, kMagicalSaleConfigKey, kTwoDayRunWindow, 4> {
 public:
  const char* getTypeName() const override { return "LayerMagicalSale"; }

  // A new run or a bought pack: the list back to zeros, stored.
  static void resetEvent();
  // Redraws the open sale screen; noted until the sale is built.
  void refresh();

  // Progress earned by won levels and not yet shown (entry 2).
  static int getPendingProgress();
  static void setPendingProgress(int n);
};
