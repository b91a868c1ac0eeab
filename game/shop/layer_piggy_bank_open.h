// The piggy bank's payout popup, opened by the delivery of a bought bank. The
// bought unit stays pending until the coins are paid: its button takes the
// unit and stores the coins in one transaction, then flies them to the coin
// counter to show them; a popup that goes without a press (its scene
// replaced) takes the unit and pays at once. An app closed before
// either keeps the unit, so the next delivery opens the payout again. Owned
// by the scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

inline constexpr const char* kPiggyBankOpenName = "LayerPiggyBankOpen";

class LayerPiggyBankOpen final : public engine::Layer {
 public:
  static LayerPiggyBankOpen* create();
  const char* getTypeName() const override { return "LayerPiggyBankOpen"; }
  bool init() override;
  void onExit() override;

  // Collect: the coins fly over the scene and land on the coin counter.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The bank's coins as paid: min(coins, 65,000), read when the popup opens.
  int amount = 0;
  bool paid = false;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;

  static constexpr int kProduct = 18;

 private:
  // Takes the pending unit and runs the payment with it, once.
  void pay(bool fly);
};
