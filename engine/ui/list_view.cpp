/*
 * Stacks widgets in a row or column inside the scroll view's inner container. items_ holds the
 * order and a reference to each item, but the container's child list decides membership: prune()
 * drops entries whose parent is no longer the container, and the accessors call it before they
 * read. Calls that change items, margin or gravity end in doLayout(), which resizes the container
 * and places everything anew.
 */
#include "engine/ui/list_view.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

Size scaledSize(const Widget* w) {
  // The absolute scale is used so that a mirrored item still takes up positive room.
  return Size(w->getContentSize().width * std::fabs(w->getScaleX()),
              w->getContentSize().height * std::fabs(w->getScaleY()));
}

}  // namespace

ListView::ListView() = default;

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() { return ScrollView::init(); }

void ListView::prune() const {
  const Node* inner = getInnerContainer();
  std::erase_if(items_, [inner](const RefPtr<Widget>& w) { return w->getParent() != inner; });
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<int>(getItems().size())); }

void ListView::insertCustomItem(Widget* item, int index) {
  if (item == nullptr || item->getParent() != nullptr) return;
  // Pruning before the clamp makes the index count live items only: with three left, index 9
  // becomes 3 and appends.
  prune();
  const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
  // Adding to the container directly bypasses ListView::addChild(), which would record the item a
  // second time. It must precede doLayout(), whose prune would drop an item without this parent.
  getInnerContainer()->addChild(item);
  items_.insert(items_.begin() + at, RefPtr<Widget>(item));
  doLayout();
}

void ListView::removeItem(int index) {
  if (Widget* item = getItem(index)) {
    // The entry stays in items_, keeping the widget alive, until the prune inside doLayout() drops
    // it.
    item->removeFromParent();
    doLayout();
  }
}

// An empty list passes -1, for which getItem() returns null, so nothing happens.
void ListView::removeLastItem() { removeItem(static_cast<int>(getItems().size()) - 1); }

void ListView::removeAllItems() {
  // The loop runs over a copy, so removals cannot disturb it.
  for (Widget* item : getItems()) item->removeFromParent();
  doLayout();
}

Widget* ListView::getItem(int index) const {
  prune();
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

std::vector<Widget*> ListView::getItems() const {
  prune();
  std::vector<Widget*> out;
  out.reserve(items_.size());
  for (const RefPtr<Widget>& w : items_) out.push_back(w.get());
  return out;
}

int ListView::getIndex(const Widget* item) const {
  const std::vector<Widget*> items = getItems();
  const auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

void ListView::addChild(Node* child, int localZOrder) {
  // A child that already has a parent is refused below; if it is an item already, it stays one.
  auto* item = child != nullptr && child->getParent() == nullptr ? dynamic_cast<Widget*>(child) : nullptr;
  // The candidate is picked before this call, because afterwards an accepted child has a parent.
  // Only one that landed in the inner container becomes an item.
  ScrollView::addChild(child, localZOrder);
  if (item == nullptr || item->getParent() != getInnerContainer()) return;
  items_.emplace_back(item);
  doLayout();
}

void ListView::doLayout() {
  const std::vector<Widget*> items = getItems();
  const bool vertical = getDirection() != Direction::HORIZONTAL;
  float total = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Size s = scaledSize(items[i]);
    total += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
  }
  const Size& view = getContentSize();
  setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
  const Size inner = getInnerContainerSize();
  // A column fills from the top down, with y growing upwards. Heights 20 and 30 with margin 5
  // total 55; in an inner height of 55 the lower edges fall at 35 and 0.
  float cursor = vertical ? inner.height : 0;
  for (Widget* item : items) {
    const Size s = scaledSize(item);
    const Vec2 a = item->getAnchorPoint();
    if (vertical) {
      float x = (inner.width - s.width) / 2;
      if (gravity_ == Gravity::LEFT) x = 0;
      if (gravity_ == Gravity::RIGHT) x = inner.width - s.width;
      // setPosition() places the anchor point, so the anchor's share of the scaled size is added
      // to the lower-left corner.
      item->setPosition(x + a.x * s.width, cursor - s.height + a.y * s.height);
      cursor -= s.height + margin_;
    } else {
      float y = (inner.height - s.height) / 2;
      if (gravity_ == Gravity::BOTTOM) y = 0;
      if (gravity_ == Gravity::TOP) y = inner.height - s.height;
      item->setPosition(cursor + a.x * s.width, y + a.y * s.height);
      cursor += s.width + margin_;
    }
  }
}

}  // namespace engine::ui
