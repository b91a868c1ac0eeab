// One row of the wonder deals popup: the items and the price of one deal in
// two looks, each with panels for deals of one, two and four items. The top
// row's button takes the current deal: a free one at once, its items flying
// to the corner before the ladder moves; a paid one through a purchase, which
// the purchase-done popup grants. Owned by the popup it is added to.
#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class NodeWonderDealsItem final : public engine::Node {
 public:
  static constexpr int kSlotPlaces = 14;
  static constexpr int kLookPlaces = 7;

  static NodeWonderDealsItem* create();
  const char* getTypeName() const override { return "NodeWonderDealsItem"; }
  ~NodeWonderDealsItem() override;

  // Once, right after create: takes over the row node and joins the popup.
  void bindNode(engine::Node* rowNode, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The row's own timeline: played once over the frames, or held at one.
  void playFrames(int first, int last);
  void holdFrame(int frame);

  // The first slot place of a deal of n items in look A; look B's is 7 further.
  static int firstPlace(int n);

  int deal = 0;
  bool isCurrent = false;

  engine::Node* rowNode() const { return rowNode_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Widget* buyButton() const { return buyButton_.get(); }
  engine::Node* slot(int place) const;
  // Look 0 or 1, panel of 1, 2 or 4 items.
  engine::Node* panel(int look, int items) const;
  engine::ui::Text* priceLabel(int i) const { return i == 0 ? priceA_.get() : priceB_.get(); }

 private:
  void takeFreeDeal(int n);

  engine::RefPtr<engine::Node> rowNode_;
  engine::RefPtr<engine::Timeline> timeline_;
  // Look A's panels of 1, 2, 4 items, then look B's.
  std::array<engine::RefPtr<engine::Node>, 6> panels_;
  std::array<engine::RefPtr<engine::Node>, kSlotPlaces> slots_;
  engine::RefPtr<engine::ui::Text> priceA_;
  engine::RefPtr<engine::ui::Text> priceB_;
  engine::RefPtr<engine::ui::Widget> buyButton_;
};
