// Shown once a run, when a piece is rolled with the picture already complete:
// the piece turns into 2,000 coins, stored by the roll with the conversion's
// mark and handed to the popup held, flown to the coin counter at the claim.
// Owned by the node it is added to.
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
  // The stored coins the claim flies; a popup that goes unclaimed releases them.
  void holdCoins(std::unique_ptr<HeldCoins> coins);

  static constexpr int kCoins = 2000;

  engine::ui::Widget* claimButton() const { return claim_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> claim_;
  // The stored coins, held back from the counters until the claim flies them.
  std::unique_ptr<HeldCoins> coins_;
  bool closing_ = false;
};
