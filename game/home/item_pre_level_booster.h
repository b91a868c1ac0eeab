// One booster toggle of the level-start popup (items 3..6): shows the booster as
// locked, unlimited, priced, owned or selected, and selects it, buying one with
// coins when none is owned. The popup (or the guide layer) that binds it owns it;
// the selection lives in LayerLevelStart::isSelect.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class ItemPreLevelBooster final : public engine::Node {
 public:
  static ItemPreLevelBooster* create();
  ~ItemPreLevelBooster() override;

  const char* getTypeName() const override { return "ItemPreLevelBooster"; }

  // Takes over the slot's widgets and adds the item to parent; set item first.
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void show() {}
  void hide() {}

  // Takes one of the item unless none is owned or its unlimited timer runs;
  // true when the booster may be applied (one was taken or the timer runs).
  static bool useOne(GameItem item);

  GameItem item = ItemStore::kNoItem;
  engine::Node* holder() const { return holder_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }

  static constexpr GameItem kFirstBooster = 3;
  static constexpr GameItem kLastBooster = 6;

 private:
  bool* selectFlag() const;

  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> plainFrame_;
  engine::RefPtr<engine::Node> selectedFrame_;
  engine::RefPtr<engine::Node> pricePanel_;
  engine::RefPtr<engine::ui::Text> priceLabel_;
  engine::RefPtr<engine::Node> countBadge_;
  engine::RefPtr<engine::ui::Text> countLabel_;
  engine::RefPtr<engine::Node> selectedSign_;
  engine::RefPtr<engine::Node> unlimitedPanel_;
  engine::RefPtr<engine::ui::Text> unlimitedLabel_;
  engine::RefPtr<engine::Node> icon_;
};
