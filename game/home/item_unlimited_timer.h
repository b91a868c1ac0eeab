// The home scene's timer of the level-coin perk (item 18): it shows the time
// the perk still runs, hides when it has run out, and a tap opens the perk's
// information popup. Owned by the parent it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class ItemUnlimitedTimer final : public engine::Node {
 public:
  static ItemUnlimitedTimer* create();
  ~ItemUnlimitedTimer() override;
  const char* getTypeName() const override { return "ItemUnlimitedTimer"; }

  void bindNode(engine::Node* holder, engine::Node* parent);
  // Hidden below 1 s left, else the short countdown.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  engine::ui::Widget* button() const { return button_.get(); }

  static constexpr int kPerkItem = 18;
  static constexpr const char* kName = "ItemLevelCoin100Per";

 private:
  void tick(float elapsed);

  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> label_;
};
