// The magical sale's purchase-done popup, built from its layout with its
// timeline, and the record of the calls the purchase deliveries make on their
// confirmation popups and on the screens they refresh (the mini-game pack's
// popup notes its calls here too), so the delivery's order can be followed.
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
