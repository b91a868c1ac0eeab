// The wonder deals, a two-day ladder of deals taken one after the other. Here
// its stored state and static operations; the popup, its rows and its icon come
// with the event's own work.
#pragma once

#include "game/events/timed/timed_event_state.h"

inline constexpr char kWonderDealsEndKey[] = "wonder_deals_endtime";
inline constexpr char kWonderDealsConfigKey[] = "wonderdeals_config";

// List entries: current deal, last automatic show, bought deal; a longer stored list keeps the rest.
class LayerWonderDeals final : public TimedSaleState<kWonderDealsEndKey, kWonderDealsConfigKey, kTwoDayRunWindow, 3> {
 public:
  LayerWonderDeals() = delete;
  // A new run: entries 0..2 back to 0 (any behind them kept), stored.
  static void resetEvent();
};
