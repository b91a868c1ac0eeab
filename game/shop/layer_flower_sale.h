// The flower sale, a one-day sale of three offers whose slot items the player
// picks. Here its stored state and static operations; the popup, the picker and
// the icon come with the sale's own work.
#pragma once

#include "game/events/timed/timed_event_state.h"

inline constexpr char kFlowerSaleEndKey[] = "flower_sale_endtime";
inline constexpr char kFlowerSaleConfigKey[] = "flower_sale_config";

// List entries: nine slot choices (-1 none), three bought counts, automatic shows.
class LayerFlowerSale final : public TimedSaleState<kFlowerSaleEndKey, kFlowerSaleConfigKey, kOneDayRunWindow, 13> {
 public:
  LayerFlowerSale() = delete;
  // A new run: every choice unset, every count 0, stored.
  static void resetEvent();
};
