// A scroll view whose children are items laid out one after another: from the
// top down (vertical) or from the left (horizontal), with a margin between
// them. The inner container grows to hold them. An item removed from the
// tree by any means drops out of the list. Owned by its parent.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine::ui {

class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

  ListView();
  static ListView* create();
  bool init() override;
  const char* getTypeName() const override { return "ListView"; }

  void pushBackCustomItem(Widget* item);
  // An index past the end appends.
  void insertCustomItem(Widget* item, int index);
  // Out-of-range indices are ignored.
  void removeItem(int index);
  void removeLastItem();
  void removeAllItems();
  // Null when out of range.
  Widget* getItem(int index) const;
  std::vector<Widget*> getItems() const;
  // -1 when the widget is not an item.
  int getIndex(const Widget* item) const;

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }

  // Places the items again (after an item changed its size).
  void doLayout();

  // Widgets added the plain way become items too.
  using ScrollView::addChild;
  void addChild(Node* child, int localZOrder) override;

 private:
  // Forgets items that left the inner container.
  void prune() const;

  mutable std::vector<RefPtr<Widget>> items_;
  float margin_ = 0;
  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
};

}  // namespace engine::ui
