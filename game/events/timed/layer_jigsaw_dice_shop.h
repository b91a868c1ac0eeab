// The jigsaw's dice shop: three packs, each bought through the Java side
// (messages 87, 88, 89); the purchase delivery grants the bought pack. The
// shop stays open after a buy; its close shows the 3D die again. Owned by the
// node it is added to.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerJigsawDiceShop final : public engine::Layer {
 public:
  static LayerJigsawDiceShop* create();
  const char* getTypeName() const override { return "LayerJigsawDiceShop"; }
  bool init() override;
  ~LayerJigsawDiceShop() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr int kPacks = 3;
  // The first pack's Java message less one: pack tag t (1..3) sends this plus t.
  static constexpr int kMessageBase = 86;

  engine::ui::Widget* closeButton() const { return close_.get(); }
  engine::ui::Widget* buyButton(int pack) const { return buy_[static_cast<std::size_t>(pack)].get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> close_;
  std::array<engine::RefPtr<engine::ui::Widget>, kPacks> buy_;
  bool closing_ = false;
};
