/*
 * Ties a layout's button to the merge storage: a completed press opens the storage layer on the
 * parent, and a dragged or dropped item is tested against a square around the layout node.
 * bindNode has to come first, since it supplies the node, timeline and parent that the other
 * methods use. Dragging only moves the timeline between rest, glow and shake; storing is left to
 * dropMergeItem.
 */
#include "game/merge/item_button_storage.h"

#include <cmath>

#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/node_merge_tip_flat.h"

namespace {

constexpr int kSlotTimeline = 3507;
constexpr int kSlotButton = 3508;
constexpr const char* kStorageName = "LayerMergeStorage";
// Timeline ranges: the glow of a storage with room, the shake of a full one.
constexpr int kRoomFirst = 1;
constexpr int kRoomLast = 120;
constexpr int kFullFirst = 125;
constexpr int kFullLast = 141;
constexpr int kStorageFullText = 424;

}  // namespace

ItemButtonStorage* ItemButtonStorage::create() { return engine::createAutoreleased<ItemButtonStorage>(); }

ItemButtonStorage::~ItemButtonStorage() {
  // The listener captures this, and the button is shared with its layout and may outlive this
  // node, so the listener is taken off here.
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemButtonStorage::bindNode(engine::Node* layoutNode, engine::Node* parent) {
  layoutNode_ = layoutNode;
  parent_ = parent;
  if (layoutNode) {
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, layoutNode);
    if (timeline_) timeline_->gotoFrameAndPause(0);
    button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(layoutNode, kSlotButton));
    if (button_)
      button_->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  if (parent) parent->addChild(this, 0, "ItemButtonStorage");
}

void ItemButtonStorage::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || !parent_ || parent_->getChildByName(kStorageName)) return;
  parent_->addChild(LayerMergeStorage::create(), 0, kStorageName);
}

bool ItemButtonStorage::isOver(const engine::Vec2& worldPoint) const {
  if (!layoutNode_) return false;
  const engine::Vec2 local = layoutNode_->convertToNodeSpace(worldPoint);
  // Measured in the layout node's own space with strict bounds on both axes: (69, -69) is over the
  // button, (70, 0) is not.
  return std::fabs(local.x) < kReach && std::fabs(local.y) < kReach;
}

void ItemButtonStorage::onItemDragOver(const engine::Vec2& worldPoint) {
  if (!timeline_) return;
  const int frame = timeline_->getCurrentFrame();
  if (!isOver(worldPoint)) {
    timeline_->gotoFrameAndPause(0);
  } else if (LayerMergeStorage::hasFreeSlot()) {
    // The frame test leaves a glow that is already playing alone; without it, repeated drag calls
    // would keep throwing it back to frame 1.
    if (frame < kRoomFirst || frame > kRoomLast) timeline_->play(kRoomFirst, kRoomLast, true);
  } else if (frame < kFullFirst || frame > kFullLast) {
    timeline_->play(kFullFirst, kFullLast, false);
  }
}

bool ItemButtonStorage::dropMergeItem(const engine::Vec2& worldPoint, MergeItemType family, int level) {
  bool taken = false;
  if (isOver(worldPoint)) {
    if (LayerMergeStorage::hasFreeSlot())
      taken = LayerMergeStorage::storeItem(family, level);
    else
      NodeMergeTipFlat::showFlatTip(getStringById(kStorageFullText));
  }
  // Back to rest whatever came of the drop, as the drag may have left the glow or shake on.
  if (timeline_) timeline_->gotoFrameAndPause(0);
  return taken;
}
