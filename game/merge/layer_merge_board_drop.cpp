// The merge board's drag and drop: the drop rule (merge, swap, magic stone,
// storage), the swap that carries a lone bubble along, and the drag feedback.
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/merge/item_button_storage.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/node_merge_item_info.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr const char* kDragSound = "bd_dro_manchester";
constexpr const char* kMergeSound = "bd_aug_cursor";
constexpr const char* kStoreSound = "bd_pin_const";
constexpr float kStoreShrinkSeconds = 0.3f;
constexpr float kBonusSeconds = 0.5f;
constexpr float kBonusJumpHeight = 100;

// Equal ordinary items, neither in a bubble: the pair merges.
bool canMerge(const NodeMergeItem* source, const NodeMergeItem* target) {
  return source->getFamily() == target->getFamily() && source->getFamily() != kMergeMagicStone &&
         source->getLevel() == target->getLevel() && !source->hasBubble() && !target->hasBubble();
}

// A magic stone on an item within its reach copies it. An empty cell is no
// item: the stone moves there like any other item instead of copying nothing.
bool stoneCopies(const NodeMergeItem* source, const NodeMergeItem* target) {
  // The reach itself is included: a stone with reach 4 copies a level 4 item but not one of level
  // 5.
  return source->getFamily() == kMergeMagicStone && target->getFamily() != kMergeMagicStone && !target->isEmpty() &&
         target->getLevel() <= NodeMergeItem::getStoneReach(source->getLevel());
}

}  // namespace

// Settles a drop by the first rule that fits: own cell, corner cell, two stones, merge, copy, and
// a swap for what is left. The order matters, since the swap has no test of its own. Each branch
// leaves selection_ at the cell to show, and the refresh at the end displays it.
void LayerMergeBoard::onMergeBoardDrop(const engine::Vec2& fromCell, const engine::Vec2& worldPoint) {
  const int a = static_cast<int>(fromCell.x);
  const int b = static_cast<int>(fromCell.y);
  NodeMergeItem* source = itemAt(a, b);
  if (!source) return;
  int column = 0;
  int row = 0;
  if (hitTest(convertToNodeSpace(worldPoint), column, row)) {
    selection_ = engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    NodeMergeItem* target = itemAt(column, row);
    if (column == a && row == b) {
      source->playReturnAnimation();
    } else if (!isValidCell(column, row)) {
      selection_ = fromCell;
      source->playReturnAnimation();
    } else if (source->getFamily() == kMergeMagicStone && target->getFamily() == kMergeMagicStone) {
      swapMergeItems(source, target);
      saveMergeBoard();
    } else if (canMerge(source, target)) {
      // The merged item stays in the target cell. If the level can't go up, both items remain and
      // the dragged one returns.
      if (target->levelUpMergeItem()) {
        LayerMergeSet::unlockMergeCollectionItem(target->getFamily(), target->getLevel(), true);
        playSound(kMergeSound, false);
        // Emptied before the bonus looks for a cell, so even a full board has this one to offer.
        source->clearMergeItem();
        if (NodeMergeItem::canSpawnMergeBubble(target->getFamily(), target->getLevel())) {
          if (NodeMergeItem* bonus = spawnMergeBonusBubble(target->getFamily(), target->getLevel()))
            playBonusBubble(bonus, getCellPosition(column, row));
        }
        // Starts the hint cycle over after a merge.
        tipCounter_ = 0;
      } else {
        source->hideMergeGlow();
        source->playReturnAnimation();
      }
      // Comes after the bonus is placed, so the stored plate and the observers of the notice
      // include it.
      saveMergeBoard();
      ItemMergeBuildIcon::rebuildDeliverableItems();
    } else if (stoneCopies(source, target)) {
      // The stone's own cell turns into the copy and the target stays as it was. A stone dropped
      // on a level 3 item of family 5 leaves two such items, and the stone is used up.
      source->set(target->getFamily(), target->getLevel());
      source->hideMergeGlow();
      source->playReturnAnimation();
      saveMergeBoard();
    } else {
      swapMergeItems(source, target);
      saveMergeBoard();
    }
  } else if (source->hasBubble()) {
    selection_ = fromCell;
    // Outside the board, only an item without a bubble is offered to the storage. A true answer
    // means the storage has taken it, so the cell must be emptied below or the item would exist
    // twice.
    source->playReturnAnimation();
  } else if (storageButton_ && storageButton_->dropMergeItem(worldPoint, source->getFamily(), source->getLevel())) {
    playSound(kStoreSound, false);
    // The storage has the item now: the cell empties and the plate is stored at
    // once, and only a picture of it shrinks away.
    if (auto* picture = engine::Sprite::createWithSpriteFrameName(
            NodeMergeItem::getMergeItemImage(source->getFamily(), source->getLevel()))) {
      picture->setPosition(source->getPosition());
      // The picture hangs on the board and not inside the item, so the item's scale and its inner
      // picture's scale are multiplied to keep the size seen on screen. Both are read before the
      // cell is cleared.
      picture->setScale(source->getScale() * (source->getPicture() ? source->getPicture()->getScale() : 1));
      addChild(picture, 1);
      picture->runAction(
          engine::Sequence::create(engine::ScaleTo::create(kStoreShrinkSeconds, 0), engine::RemoveSelf::create()));
    }
    source->clearMergeItem();
    saveMergeBoard();
    selection_ = engine::Vec2(-1, -1);
  } else {
    selection_ = fromCell;
    source->playReturnAnimation();
  }
  refresh();
  dragging_ = false;
}

void LayerMergeBoard::playBonusBubble(NodeMergeItem* bonus, const engine::Vec2& from) {
  const engine::Vec2 home = getCellPosition(bonus->getColumn(), bonus->getRow());
  bonus->setPosition(from);
  bonus->setScale(0);
  // The selection moves to the bonus only when it lands; until then the merged cell stays
  // selected. The callback holds plain pointers, but it runs as an action of the bonus node, which
  // is a child of this board.
  bonus->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(kBonusSeconds, 1),
                            engine::JumpTo::create(kBonusSeconds, home, kBonusJumpHeight, 1)),
      engine::CallFunc::create([this, bonus] {
        selection_ = bonus->getCell();
        refresh();
        NodeMergeItemInfo* info = scene_ ? scene_->getItemInfo() : nullptr;
        if (LayerGuide::instance)
          LayerGuide::instance->tryShowMergeBuyItemGuide(bonus, info ? info->getBuyButton() : nullptr);
      })));
}

// Trades the contents of two cells while the nodes stay where they are. The caller saves
// afterwards.
void LayerMergeBoard::swapMergeItems(NodeMergeItem* a, NodeMergeItem* b) {
  if (a->hasBubble() != b->hasBubble()) {
    NodeMergeItem* withBubble = a->hasBubble() ? a : b;
    NodeMergeItem* other = withBubble == a ? b : a;
    // Read before the bubble is removed, as the time has to move along: a bubble with 40 seconds
    // left goes on with 40 in the other cell. If both items or neither have a bubble, this step is
    // skipped.
    const int seconds = NodeMergeItem::getMergeBubbleSecondsLeft(withBubble->getColumn(), withBubble->getRow());
    withBubble->setMergeBubble(false, true, 0);
    other->setMergeBubble(true, true, seconds);
  }
  const MergeItemType family = a->getFamily();
  const int level = a->getLevel();
  a->set(b->getFamily(), b->getLevel());
  b->set(family, level);
  a->playReturnAnimation();
  b->playReturnAnimation();
}

void LayerMergeBoard::onMergeItemDragged(const engine::Vec2& fromCell, const engine::Vec2& worldPoint) {
  // The flag makes the sound play once per drag, on the first move; onMergeBoardDrop clears it.
  if (!dragging_) {
    dragging_ = true;
    playSound(kDragSound, false);
  }
  NodeMergeItem* source = itemAt(static_cast<int>(fromCell.x), static_cast<int>(fromCell.y));
  if (!source) return;
  int column = 0;
  int row = 0;
  if (!hitTest(convertToNodeSpace(worldPoint), column, row)) {
    source->hideMergeGlow();
    if (storageButton_) storageButton_->onItemDragOver(worldPoint);
    return;
  }
  const NodeMergeItem* target = itemAt(column, row);
  // Over its own cell the source would be compared with itself and count as a mergeable pair, so
  // that cell is ruled out first. A plain swap shows no glow.
  const bool elsewhere = !(column == static_cast<int>(fromCell.x) && row == static_cast<int>(fromCell.y));
  if (elsewhere && isValidCell(column, row) &&
      (canMerge(source, target) || (stoneCopies(source, target) && !target->hasBubble())))
    source->showMergeGlow();
  else
    source->hideMergeGlow();
}
