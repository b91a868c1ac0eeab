// The lives-refill popup: the lives, the countdown to the next life and the
// player's refill items; it fills the lives to five for one refill item or, with
// none owned, for 5000 coins. Opened on its opener's parent under
// "LayerLivesRefill", which owns it; it removes itself when closed.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

inline constexpr const char* kLivesRefillName = "LayerLivesRefill";

class LayerItemActivate final : public engine::Layer {
 public:
  static LayerItemActivate* create();

  const char* getTypeName() const override { return "LayerItemActivate"; }
  bool init() override;
  // Earned lives first, then the lives, the countdown, the owned refills or the price.
  void refresh();
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr int kRefillPrice = 5000;
  static constexpr int kRefillItem = 15;

 private:
  void tick(float elapsed);
  void refill();
  void close(bool withSound = true);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> priceGroup_;
  engine::RefPtr<engine::Node> ownedGroup_;
  engine::RefPtr<engine::ui::Text> ownedLabel_;
  engine::RefPtr<engine::ui::Text> priceLabel_;
  engine::RefPtr<engine::ui::Text> countdownLabel_;
  engine::RefPtr<engine::ui::Text> titleLabel_;
  engine::RefPtr<engine::ui::Text> livesLabel_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::ui::Widget> refillButton_;
  // Set once the popup acted (refilled or started closing): later releases do nothing.
  bool done_ = false;
};
