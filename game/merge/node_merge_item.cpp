// The merge board's cell node: its picture, light and build check, the merge
// highlight, the level-up of a merge target, the small animations and the drag.
#include "game/merge/node_merge_item.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/touch.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/core/name_table.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_random.h"

namespace {

constexpr float kPictureScale = 0.59f;
// Layouts (name-table slots) of the rotating light and the highlight.
constexpr int kSlotLight = 3467;
constexpr int kLightLastFrame = 80;
constexpr const char* kLightName = "nodeRotateLight";
constexpr int kSlotGlowName = 3469;
constexpr int kSlotGlow = 3470;
constexpr int kGlowLastFrame = 100;
constexpr const char* kBuildCheckFrame = "assembly/visit/hund_matrix.png";
constexpr const char* kBuildCheckName = "buildCheck";
const engine::Vec2 kBuildCheckPosition(20, -25);

// The families that show a rotating light behind the item.
bool hasLight(MergeItemType family) { return family == 7 || family == 8; }

}  // namespace

NodeMergeItem* NodeMergeItem::create(MergeItemType family, int level, const engine::Vec2& cell,
                                     LayerMergeBoard* board) {
  auto* item = engine::createAutoreleased<NodeMergeItem>();
  if (item && !item->init(family, level, cell, board)) return nullptr;
  return item;
}

NodeMergeItem::~NodeMergeItem() {
  // The listener's callbacks capture this, so it must not outlive the node in the dispatcher.
  if (touchListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool NodeMergeItem::init() {
  if (!engine::Node::init()) return false;
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                                this);
  bubble_ = false;
  bubbleNode_ = lightNode_ = buildCheck_ = glow_ = nullptr;
  // The tick drives refresh() once a second, which is how a cell notices that its bubble ran out.
  schedule(&NodeMergeItem::onSecondTick, 1.0f);
  return true;
}

// Does not call init(), which sets up the listener and the tick. The board is kept as a plain
// pointer and may be null; each use checks it.
bool NodeMergeItem::init(MergeItemType family, int level, const engine::Vec2& cell, LayerMergeBoard* board) {
  family_ = family;
  level_ = level;
  cell_ = cell;
  board_ = board;
  picture_ = engine::Sprite::createWithSpriteFrameName(getMergeItemImage(family, level));
  // An unknown frame gives an empty sprite, so picture_ can be used right away.
  if (!picture_) picture_ = engine::Sprite::create();
  picture_->setScale(kPictureScale);
  addChild(picture_);
  refresh();
  return true;
}

// Taken from the cell and not from the node's position, so it stays the way home during a drag.
engine::Vec2 NodeMergeItem::cellCentre() const { return LayerMergeBoard::getCellPosition(getColumn(), getRow()); }

void NodeMergeItem::set(MergeItemType family, int level) {
  family_ = family;
  level_ = level;
  refresh();
}

// Brings the node in line with family_, level_ and the bubble timer. It can run at any time and as
// often as wanted, since light and check are made only when absent and removed only when present.
void NodeMergeItem::refresh() {
  if (picture_) {
    // An empty cell shows nothing; an item changes its frame only when it changed.
    picture_->setVisible(family_ != kMergeNoItem);
    const std::string frame = getMergeItemImage(family_, level_);
    if (family_ != kMergeNoItem && picture_->getSpriteFrameName() != frame) picture_->setSpriteFrame(frame);
  }
  if (bubble_ && getMergeBubbleSecondsLeft(getColumn(), getRow()) == 0) {
    // The bonus item was not bought in time: it goes with its bubble.
    removeMergeBubble();
    family_ = kMergeNoItem;
    // removeMergeBubble() has already cleared bubble_, so this nested call skips the expiry branch
    // and cannot recurse further; it hides the picture and drops the light of the item that went.
    refresh();
    hideMergeGlow();
    setPosition(cellCentre());
    // A selection left on this cell would point at an item that no longer exists.
    if (board_ && board_->getSelection() == cell_) {
      board_->setSelection(engine::Vec2(-1, -1));
      board_->refresh();
    }
    return;
  }
  if (hasLight(family_)) {
    if (!lightNode_) {
      lightNode_ = createLoopingSlotLayout(kSlotLight, kLightLastFrame);
      addChild(lightNode_, -1, kLightName);
    }
  } else if (lightNode_) {
    lightNode_->removeFromParent();
    // The parent owned the node, so the pointer is cleared with the removal; a later refresh can
    // then build a new one.
    lightNode_ = nullptr;
  }
  // Asked on each refresh, so the check follows the build's needs even when the item itself stays
  // the same.
  if (LayerMergeBuild::isItemNeeded(family_, level_)) {
    if (!buildCheck_) {
      buildCheck_ = engine::Sprite::createWithSpriteFrameName(kBuildCheckFrame);
      if (!buildCheck_) buildCheck_ = engine::Sprite::create();
      buildCheck_->setPosition(kBuildCheckPosition);
      addChild(buildCheck_, 1, kBuildCheckName);
    }
  } else if (buildCheck_) {
    buildCheck_->removeFromParent();
    buildCheck_ = nullptr;
  }
}

void NodeMergeItem::onSecondTick(float) {
  ++ticks_;
  refresh();
}

void NodeMergeItem::clearMergeItem() {
  family_ = kMergeNoItem;
  refresh();
  // refresh() does not touch the highlight, so it is hidden separately.
  hideMergeGlow();
  setPosition(cellCentre());
}

bool NodeMergeItem::levelUpMergeItem() {
  // Keeps the index into maxLevels in range and refuses an empty cell.
  if (family_ <= kMergeNoItem || family_ >= kMergeFamilyCount) return false;
  const int cap = maxLevels[family_];
  if (level_ < cap) {
    ++level_;
  } else {
    const int families = LayerMergeBuild::getUnlockedFamilyCount();
    if (families < 1) return false;
    // A random start followed by a walk through all unlocked families finds a match if there is
    // one. With 5 families and a draw of 7, the order is 3, 4, 5, 1, 2. The draw is taken only at
    // the cap, so lower level-ups use up no preset.
    const int start = mergeRand();
    MergeItemType next = kMergeNoItem;
    for (int i = 0; i < families && next == kMergeNoItem; ++i) {
      // Widened to long long because start + i could pass the int range for a draw near its top.
      const int g = static_cast<int>((static_cast<long long>(start) + i) % families) + 1;
      // The cap must be strictly higher, which rules out the item's own family and leaves room for
      // the next level: an item at a cap of 8 becomes level 9 of a family that reaches at least 9.
      if (g < kMergeFamilyCount && maxLevels[g] > cap) next = g;
    }
    if (next == kMergeNoItem) return false;
    family_ = next;
    ++level_;
  }
  // The fields already hold the new pair, so callers read it at once; the picture is swapped when
  // the node has shrunk to nothing, 0.1 s in.
  runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0), engine::CallFunc::create([this] { refresh(); }),
                                     engine::ScaleTo::create(0.2f, 1)));
  return true;
}

void NodeMergeItem::playReturnAnimation() {
  // Actions still running would compete for the scale and position; the sequence ends at scale 1
  // whatever state they left.
  stopAllActions();
  runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveTo::create(0.3f, cellCentre()), engine::ScaleTo::create(0.2f, 0.7f)),
      engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 1),
      engine::CallFunc::create([this] { setLocalZOrder(0); })));
}

void NodeMergeItem::playTipPulse() {
  runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1),
                                     engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1)));
}

void NodeMergeItem::showMergeGlow() {
  // Built on first use and afterwards only shown or hidden.
  if (!glow_) {
    glow_ = createLoopingSlotLayout(kSlotGlow, kGlowLastFrame);
    addChild(glow_, -1, getNameById(kSlotGlowName));
  }
  glow_->setVisible(true);
}

void NodeMergeItem::hideMergeGlow() {
  if (glow_) glow_->setVisible(false);
}

bool NodeMergeItem::isGlowShown() const { return glow_ && glow_->isVisible(); }

bool NodeMergeItem::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touchStart_ = touch->getLocation();
  const engine::Vec2 local = convertToNodeSpace(touchStart_);
  const float half = kTouchSide / 2;
  // The bounds are 40 units each way in the node's own space, edges included. An empty cell
  // accepts the touch too and hides the selection frame, but its move and end handlers then do
  // nothing.
  if (local.x < -half || local.x > half || local.y < -half || local.y > half) return false;
  if (board_ && board_->getSelectionFrame()) board_->getSelectionFrame()->setVisible(false);
  return true;
}

void NodeMergeItem::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (family_ == kMergeNoItem) return;
  const engine::Vec2 location = touch->getLocation();
  engine::Node* parent = getParent();
  // Both points are converted before subtracting, so the item keeps pace with the finger under a
  // scaled parent: at scale 0.5, a move of 10 on screen becomes 20 here.
  const engine::Vec2 offset =
      parent ? parent->convertToNodeSpace(location) - parent->convertToNodeSpace(touchStart_) : location - touchStart_;
  setPosition(cellCentre() + offset);
  setLocalZOrder(1);
  if (board_) board_->onMergeItemDragged(cell_, location);
}

void NodeMergeItem::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (family_ == kMergeNoItem) return;
  // The board gets the source cell and the drop point in the same coordinates as during the drag;
  // the node does not move itself.
  if (board_) board_->onMergeBoardDrop(cell_, touch->getLocation());
}
