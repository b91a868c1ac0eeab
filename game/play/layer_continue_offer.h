// The offer to continue a level whose shots are used up: five more shots for
// an owned item 1 or for coins at a price that rises with each coin purchase in
// the level, or giving up. A buy acts once per offer. The play layer adds it to
// the scene, which owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class BoardInterface;

class LayerContinueOffer final : public engine::Layer {
 public:
  static LayerContinueOffer* create();
  const char* getTypeName() const override { return "LayerContinueOffer"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The coin price of the next buy.
  static int currentPrice();

  // The price step: coin purchases made in the running level.
  static inline int index = 0;
  // The player gave up here; a cancelled confirmation opens the offer again.
  static inline bool showReopen = false;

  static constexpr int kExtraShots = 5;
  static constexpr int kContinueItem = 1;

  // The board whose shots ran out; the board that opens the offer hands itself.
  BoardInterface* board = nullptr;

 private:
  void buy();
  void giveUp();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool chosen_ = false;
};
