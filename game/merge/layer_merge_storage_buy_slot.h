// One cell of the storage popup: a stored item, an empty slot or, after the
// last slot, the offer to buy the next one. Owned by the popup's scroll view.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

class LayerMergeStorageBuySlot final : public engine::Node {
 public:
  static LayerMergeStorageBuySlot* create();
  const char* getTypeName() const override { return "LayerMergeStorageBuySlot"; }
  bool init() override;
  void setSlot(int slot) { slot_ = slot; }
  int getSlot() const { return slot_; }
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button of that tag does: 0 item, 1 buy, 2 info.
  void press(int tag);
  // Buys this cell's slot: the shop opens when the coins fall short. Refused,
  // with nothing charged, for any cell but the buy cell and at the most slots.
  bool buySlot();

  bool isBuyCell() const { return buyCell_; }
  const std::string& getPriceText() const { return priceText_; }
  bool showsItem() const { return showsItem_; }

 private:
  int slot_ = 0;
  bool buyCell_ = false;
  bool showsItem_ = false;
  std::string priceText_;
  engine::ui::Widget* itemButton_ = nullptr;
  engine::Node* buyButton_ = nullptr;
  engine::Node* priceLabel_ = nullptr;
  engine::Node* infoButton_ = nullptr;
  engine::Node* picture_ = nullptr;
};
