// The popup that shows a delivered mini-game ticket pack: its booster, coins
// and tickets in a row. The delivery has granted the pack already; any
// button closes the popup. Owned by the scene that shows it.
#pragma once

#include <array>

#include "game/events/timed/magic_pair_popup.h"
#include "game/home/item_store.h"

class LayerMiniGameBuyComplete final : public MagicPairPopup {
 public:
  static LayerMiniGameBuyComplete* create();
  const char* getTypeName() const override { return "LayerMiniGameBuyComplete"; }
  bool init() override;
  // The counts of booster, coins and tickets; set before the items.
  void setRewardCounts(int boosterCount, int coins, int tickets);
  // An icon with its count for each of the three items, in the row's three holders.
  void setRewardItems(GameItem booster, GameItem coins, GameItem ticket);

  // Which event the next delivered pack serves when the pack has no stored
  // type: 1 the monkey run, 0 the magic pair (0 at process start).
  static inline int type = 0;

  std::array<int, 3> counts{};

 protected:
  void onButton(int tag) override;
};
