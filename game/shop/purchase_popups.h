// The popups that confirm a delivered purchase, and the record of what the
// delivery told them (the mini-game pack's popup notes its calls here too). For now each is a plain layer that keeps the values the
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
