// Items that come to the merge board by themselves: a chest's pour, flying in
// from the chest, and the bonus bubble of some merges.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/core/sound.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_random.h"

namespace {

// Items fly in from the chest's place on the board.
const engine::Vec2 kChestPoint(531, 115);
constexpr int kPourChance = 20;  // percent of the cells a sweep visits
constexpr int kMostSweeps = 10000;
constexpr int kMostFamilyDraws = 1000;
constexpr float kPourStartScale = 0.2f;
constexpr float kPourStep = 0.1f;
constexpr float kPourFirstDelay = 1.0f / 3.0f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kGrowScale = 1.3f;
constexpr float kSettleSeconds = 0.3f;
constexpr int kSlotLandingEffect = 3581;
constexpr int kLandingEffectLastFrame = 60;
constexpr float kLandingEffectSeconds = 1.0f;
constexpr const char* kLandSound = "bd_par_buy";

// A family of 1..families whose cap reaches the level; the first such one when
// the draws keep missing, and 0 when none reaches it.
MergeItemType drawFamily(int families, int level) {
  for (int i = 0; i < kMostFamilyDraws; ++i) {
    // families must be at least 1, which spawnChestItems checks, as the remainder by zero is
    // undefined. With 4 families the draw gives 1 to 4.
    const MergeItemType family = mergeRand() % families + 1;
    // The bound is tested first because family indexes maxLevels.
    if (family < kMergeFamilyCount && NodeMergeItem::maxLevels[family] >= level) return family;
  }
  for (MergeItemType family = 1; family <= families && family < kMergeFamilyCount; ++family)
    if (NodeMergeItem::maxLevels[family] >= level) return family;
  return kMergeNoItem;
}

// The one control point of a pour flight: beside the path, three fifths along.
engine::Vec2 pourControlPoint(const engine::Vec2& start, const engine::Vec2& end) {
  const engine::Vec2 d = end - start;
  const float half = std::sqrt(d.x * d.x + d.y * d.y) / 2;
  // The direction of the path turned back by a quarter circle, so the bulge lies to its right. For
  // a path from (0, 0) to (0, 100), half is 50 and theta is 0, which gives the point (30, 60).
  const float theta = std::atan2(d.y, d.x) - std::numbers::pi_v<float> / 2;
  return engine::Vec2(start.x + (d.x + half * std::cos(theta)) * 3 / 5,
                      start.y + (d.y + half * std::sin(theta)) * 3 / 5);
}

}  // namespace

void LayerMergeBoard::spawnChestItems(int count, int maxLevel) {
  // Also protects the draw of a level below, which takes a remainder by maxLevel.
  if (count < 1 || maxLevel < 1) {
    ENGINE_LOG_WARN("merge board: a chest of %d items up to level %d refused", count, maxLevel);
    return;
  }
  // A chest pours whole or not at all: with 4 free cells a chest of 5 places nothing.
  if (!canAddItems(count)) return;
  const int families = LayerMergeBuild::getUnlockedFamilyCount();
  if (families < 1) return;
  int remaining = count;
  for (int sweep = 0; remaining > 0 && sweep < kMostSweeps; ++sweep) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int draw = mergeRand() % 100;
        NodeMergeItem* item = itemAt(column, row);
        if (draw >= kPourChance || remaining < 1 || !isValidCell(column, row) || !item->isEmpty()) continue;
        int level = mergeRand() % maxLevel + 1;
        const MergeItemType family = drawFamily(families, level);
        if (family == kMergeNoItem) continue;
        level = std::min(level, NodeMergeItem::maxLevels[family]);
        // The cell holds its item from here on, so later sweeps see it as taken. What follows is
        // only the flight of the node, which starts hidden, small and drawn above its neighbours.
        item->set(family, level);
        item->setScale(kPourStartScale);
        item->setVisible(false);
        item->setLocalZOrder(1);
        LayerMergeSet::unlockMergeCollectionItem(family, level, true);
        // Later placements fly sooner. In a chest of 5 the first item placed waits 4 * 0.1 + 0.33
        // = 0.73 seconds and the last one 0.33.
        const float delay = static_cast<float>(remaining - 1) * kPourStep + kPourFirstDelay;
        // Stored as soon as the last item has its cell, so leaving the board during the flights
        // loses nothing.
        if (--remaining == 0) saveMergeBoard();

        const engine::Vec2 centre = getCellPosition(column, row);
        // An earlier animation still running on this node would fight with the flight over its
        // position and scale.
        item->stopAllActions();
        item->setPosition(kChestPoint);
        engine::BezierConfig curve;
        // A cubic curve with both control points in one place, so the path bends to one side only.
        curve.controlPoint1 = curve.controlPoint2 = pourControlPoint(kChestPoint, centre);
        curve.endPosition = centre;
        item->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Show::create(),
            engine::CallFunc::create([] { playSound(kLandSound, false); }),
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, curve),
                                  engine::EaseSineOut::create(engine::ScaleTo::create(kFlightSeconds, kGrowScale))),
            engine::ScaleTo::create(kSettleSeconds, 1), engine::CallFunc::create([item] {
              // On landing the node returns to the level of the other cells, and the looping
              // effect is given an action that removes it, since it wouldn't end by itself.
              item->setLocalZOrder(0);
              engine::Node* effect = createLoopingSlotLayout(kSlotLandingEffect, kLandingEffectLastFrame);
              item->addChild(effect, 3);
              effect->runAction(engine::Sequence::create(engine::DelayTime::create(kLandingEffectSeconds),
                                                         engine::RemoveSelf::create()));
            })));
      }
    }
  }
  if (remaining > 0) {
    ENGINE_LOG_WARN("merge board: %d chest items found no cell", remaining);
    // The save in the loop runs only when the whole chest is placed; a partly poured one is stored
    // here.
    if (remaining < count) saveMergeBoard();
  }
  ItemMergeBuildIcon::rebuildDeliverableItems();
}

// Starts at a random row and column and wraps round, visiting each cell once, so null means that
// no usable cell is empty. It doesn't save; onMergeBoardDrop does so after the call.
NodeMergeItem* LayerMergeBoard::spawnMergeBonusBubble(MergeItemType family, int level) {
  const int r0 = mergeRand();
  const int c0 = mergeRand();
  for (int i = 0; i < kRows; ++i) {
    // Widened before adding, because a draw near the int limit plus i would overflow. A start at
    // row 7 visits 7, 8, 0 and on to 6.
    const int row = static_cast<int>((static_cast<long long>(r0) + i) % kRows);
    for (int j = 0; j < kColumns; ++j) {
      const int column = (c0 % kColumns + j) % kColumns;
      NodeMergeItem* item = itemAt(column, row);
      if (!isValidCell(column, row) || !item->isEmpty()) continue;
      item->set(family, level);
      item->setMergeBubble(true, true, NodeMergeItem::kBubbleSeconds);
      return item;
    }
  }
  return nullptr;
}
