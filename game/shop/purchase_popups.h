// The popups that confirm a delivered purchase, and the record of what the
// delivery told them. For now each is a plain layer that keeps the values the
// delivery sets and notes every call in the record, so the delivery's order can
// be followed; their layouts and animations come with the shop's own work.
// A popup is owned by the scene that shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"
#include "game/shop/layer_purchase_complete.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

// Calls of the confirmation popups and the screens they refresh, in order
// ("LayerMergeStoreComplete::init type 2", ...); tests clear it.
std::vector<std::string>& purchasePopupCalls();
void notePurchasePopupCall(const std::string& call);

// The mini-game pack bought: booster, coins and tickets shown in a row.
class LayerMiniGameBuyComplete final : public engine::Layer {
 public:
  static LayerMiniGameBuyComplete* create();
  const char* getTypeName() const override { return "LayerMiniGameBuyComplete"; }
  bool init() override;
  void setRewardCounts(int boosterCount, int coins, int tickets);
  void setRewardItems(GameItem booster, GameItem coins, GameItem ticket);
  // Which mini game the pack serves: 1 the monkey run, 0 the magic pair.
  static inline int type = 0;
};

// The magical sale's pack bought: its layout with one confirm button that
// closes it; the delivery has granted the pack already.
class LayerMagicalSaleComplete final : public engine::Layer {
 public:
  static LayerMagicalSaleComplete* create();
  const char* getTypeName() const override { return "LayerMagicalSaleComplete"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Timeline> timeline;

 private:
  bool closing_ = false;
};
