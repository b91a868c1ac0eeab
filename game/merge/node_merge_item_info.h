// The merge scene's info bar: the selected board item's name and level, and
// by its kind the sell price, the buy price of a bonus bubble with its seconds
// left, or the magic stone's description; its buttons sell, buy and open the
// item information. Owned by the scene it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class NodeMergeItem;
class LayerMergeBoard;

class NodeMergeItemInfo final : public engine::Node {
 public:
  static NodeMergeItemInfo* create();
  ~NodeMergeItemInfo() override;
  const char* getTypeName() const override { return "NodeMergeItemInfo"; }

  void bindNode(engine::Node* layoutNode, engine::Node* scene);
  void setBoard(LayerMergeBoard* board) { board_ = board; }
  void selectMergeItem(NodeMergeItem* item, int column, int row);
  void refresh();
  void onSecondTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The panels, by what is selected.
  enum Panel { PanelNone, PanelBubble, PanelItem, PanelStone, kPanels };
  engine::Node* getPanel(Panel panel) const { return panels_[panel]; }
  engine::ui::Widget* getBuyButton() const { return buttons_[kTagBuy].get(); }
  engine::ui::Widget* getSellButton() const { return buttons_[kTagSell].get(); }
  engine::ui::Widget* getInfoButton() const { return buttons_[kTagInfo].get(); }
  NodeMergeItem* getSelected() const { return selected_; }

  static constexpr int kTagInfo = 0;
  static constexpr int kTagSell = 1;
  static constexpr int kTagBuy = 2;
  // Names of the bar's texts inside the panels.
  static constexpr const char* kNameText = "Text_name";
  static constexpr const char* kNextText = "Text_next";
  static constexpr const char* kMaxText = "Text_max";
  static constexpr const char* kPriceText = "Text_price";
  static constexpr const char* kTimeText = "Text_time";
  static constexpr const char* kAboutText = "Text_about";

 private:
  engine::Node* scene_ = nullptr;
  LayerMergeBoard* board_ = nullptr;
  NodeMergeItem* selected_ = nullptr;
  int column_ = 0;
  int row_ = 0;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* panels_[kPanels] = {};
  engine::RefPtr<engine::ui::Widget> buttons_[3];
};
