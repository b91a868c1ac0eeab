// The treasure express sale: a one-day board of twelve reward cells revealed
// with tickets. Here its stored state and static operations; the sale popup and
// its board come with the sale's own work.
#pragma once

#include "game/events/timed/timed_event_state.h"

inline constexpr char kTreasureExpressEndKey[] = "treasure_express_endtime";
inline constexpr char kTreasureExpressConfigKey[] = "treasure_express_config";

// List entries: tickets, free restarts, cursor cell, cells revealed, the four revealed cells, sales started.
class LayerTreasureExpressSale final
    : public TimedSaleState<kTreasureExpressEndKey, kTreasureExpressConfigKey, kOneDayRunWindow, 9> {
 public:
  LayerTreasureExpressSale() = delete;
  // A new run: 10 tickets, one free restart, the cursor on cell 8, nothing
  // revealed, and the sale count on by one (its parity picks the tier). Stored.
  static void resetEvent();
};
