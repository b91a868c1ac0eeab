// Shown once a run, when a piece is rolled with the picture already complete:
// the piece turns into 2,000 coins, stored as the popup is made (its opener
// makes it in the store step that marks the conversion), flown to the coin
// counter at the claim. Owned by the node it is added to.
#pragma once

#include <memory>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class HeldCoins;

class LayerJigsawConvert final : public engine::Layer {
 public:
  static LayerJigsawConvert* create();
  const char* getTypeName() const override { return "LayerJigsawConvert"; }
  bool init() override;
  ~LayerJigsawConvert() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr int kCoins = 2000;

  engine::ui::Widget* claimButton() const { return claim_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> claim_;
  // The stored coins, held back from the counters until the claim flies them.
  std::unique_ptr<HeldCoins> coins_;
  bool closing_ = false;
};
