// The defeat creature's moves: where it sits first, where it jumps after a
// wave of hits, the bubbles it brings along and the rows it clears below it,
// and its defeat when no bubble is left for it. Its draws come from the C
// library generator.
#include <algorithm>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/sound.h"
#include "game/play/layer_level_hud.h"

namespace {
// The creature sits this many rows below its start row at most.
constexpr int kStartRowSpread = 6;
// The search starts this many rows above the start row.
constexpr int kSearchAbove = 3;
// Rows between the creature and the lowest rows it leaves alone.
constexpr int kRowsKeptBelow = 5;
// A marker, not a cell on the board. The dropping code writes the same value into defeatCursor
// when the creature's bubble falls, so the two constants must stay equal.
constexpr PlateIdx kPlaceFromBottom{-1, -2};

constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 350;
constexpr float kJumpLoopAfter = 0.2333333f;
// At 60 frames a second this is 20 frames, the same as kLandingLastFrame. Change them together, or
// the idle loop cuts the landing short or starts late.
constexpr float kSettleSeconds = 0.33333f;
constexpr float kCarrierLinger = 1.0f;
constexpr float kClearedRowMark = 0.1f;
constexpr int kLandingLastFrame = 20;
constexpr int kIdleFirstFrame = 23;
constexpr int kIdleLastFrame = 77;
}  // namespace

// Walks the rows from top towards row 1 and stops at the first that holds a solid normal bubble;
// row 0 is never searched. The draw turns the column order: with 11 columns and draw 25 it visits
// 4 to 10, then 0 and 1, and leaves out 2 and 3. Neither pass stops at a match, so the last one
// visited wins. A cell of kNoCell tells the caller that no row qualified.
DefeatCursorSearch LayerGameplay::findDefeatCursorCell(int startRow, int draw) const {
  DefeatCursorSearch found;
  // Below three columns the loops would have no column to visit, and with zero columns the
  // remainder would divide by zero.
  if (columnCount < 3) return found;
  // The 64-bit sum keeps draw + j from overflowing when the draw is near the largest int.
  const auto columns = static_cast<std::int64_t>(columnCount);
  // Start row 12 gives 9, and start row 2 is raised to 1. With a single row top becomes 0 and the
  // loop does not run.
  const int top = std::min(std::max(startRow - kSearchAbove, 1), rowCount - 1);
  for (int r = top; r >= 1; --r) {
    auto cellOf = [&](int j) {
      return PlateIdx{static_cast<std::int32_t>((static_cast<std::int64_t>(draw) + j) % columns), r};
    };
    for (int j = 1; j <= columnCount - 2; ++j) {
      const PlateIdx cell = cellOf(j);
      const Bubble* bubble = bubbleAt(cell);
      if (isValidCell(cell) && bubble != nullptr && bubble->isSolidNormal()) found.cell = cell;
    }
    if (found.cell == kNoCell) continue;
    // A row with a plain bubble may still give the creature a special to sit on.
    for (int j = 1; j <= columnCount - 2; ++j) {
      const PlateIdx cell = cellOf(j);
      const Bubble* bubble = bubbleAt(cell);
      if (isValidCell(cell) && bubble != nullptr && !bubble->isEmpty()) found.cell = cell;
    }
    found.creatureRow = r > 1 ? r - 1 : 1;
    return found;
  }
  return found;
}

// Fills only neighbours that hold an empty bubble; null cells and occupied ones stay as they are.
void LayerGameplay::fillEmptyCellsAround(PlateIdx cell) {
  for (const PlateIdx& next : getNeighbours(cell)) {
    const Bubble* old = bubbleAt(next);
    if (old == nullptr || !old->isEmpty()) continue;
    NormalBubble* bubble = NormalBubble::create(randomLevelColour());
    if (bubbleLayer) bubbleLayer->addChild(bubble);
    setBubbleAt(next, bubble, true);
  }
}

// defeatCursor picks one of three cases: kNoCell places the creature without a jump,
// kPlaceFromBottom jumps to a row counted from the bottom, and a real cell jumps relative to its
// own row. The delay holds back only the animation and what follows it, because the new cursor is
// set at once.
void LayerGameplay::moveDefeatCursor(float delay) {
  if (defeatHitsLeft < 1) return;
  const bool firstPlacement = defeatCursor == kNoCell;
  const bool fromBottom = firstPlacement || defeatCursor == kPlaceFromBottom;
  // The remainder is 0 to 5. A lowestRowCount of 20 gives start rows 15 to 20; a cursor on row 10
  // with defeatJumpRows 4 gives 6 to 11.
  const int startRow = fromBottom ? lowestRowCount - engine::Random::next() % kStartRowSpread
                                  : defeatCursor.row + engine::Random::next() % kStartRowSpread - defeatJumpRows;
  const DefeatCursorSearch found = findDefeatCursorCell(startRow, engine::Random::next());

  if (firstPlacement) {
    // A miss here leaves defeatCursor at kNoCell, so the next call tries a first placement again.
    // In the other two cases a miss means defeat.
    if (found.cell == kNoCell) {
      ENGINE_LOG_WARN("defeat creature: no plain bubble in rows %d to 1, no place to start on",
                      std::max(startRow - kSearchAbove, 1));
      return;
    }
    defeatCursor = found.cell;
    fillEmptyCellsAround(defeatCursor);
    return;
  }

  if (found.cell == kNoCell) {
    beatDefeatCreature();
    return;
  }

  // Must be read before the cursor is overwritten. After its bubble fell, the creature lands
  // without new bubbles around it.
  const bool fill = defeatCursor != kPlaceFromBottom;
  defeatCursor = found.cell;
  ENGINE_LOG_INFO("defeat creature: jumps to (%d, %d)", defeatCursor.column, defeatCursor.row);
  const int creatureRow = found.creatureRow;
  // The steps run on a node of their own, so the landing and the end of the turn still happen when
  // the creature's nodes are null.
  engine::Node* carrier = createTempNode();
  carrier->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create([this] {
        if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPause(0);
        if (defeatCreature) {
          defeatCreature->setAnimation(0, "Jump1", false);
          defeatCreature->addAnimation(0, "Jump2", true, kJumpLoopAfter);
        }
        if (defeatCreatureNode)
          defeatCreatureNode->runAction(
              engine::JumpTo::create(kJumpSeconds, cellToPosition(defeatCursor), kJumpHeight, 1));
      }),
      engine::DelayTime::create(kJumpSeconds), engine::CallFunc::create([this, fill, creatureRow] {
        playSound("bd_dum_allocate", false);
        if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPlay(0, kLandingLastFrame, false);
        if (defeatCreature) defeatCreature->setAnimation(0, "idle_1", true);
        if (fill) fillEmptyCellsAround(defeatCursor);
        // With creatureRow 7 and lowestRowCount 15, 12 < 14 starts the clearing; with 13, 12 < 12
        // fails and the player gets the board back here.
        if (creatureRow + kRowsKeptBelow < lowestRowCount - 1) {
          clearRowsBelowCursor();
        } else {
          setBoardTouchable(true);
          refillShooterQueue(0);
        }
      }),
      engine::DelayTime::create(kSettleSeconds), engine::CallFunc::create([this] {
        if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPlay(kIdleFirstFrame, kIdleLastFrame, true);
      }),
      engine::DelayTime::create(kCarrierLinger), engine::RemoveSelf::create()));
}

void LayerGameplay::beatDefeatCreature() {
  ENGINE_LOG_INFO("defeat creature: no plain bubble left to jump to, beaten");
  // Zero makes later calls of moveDefeatCursor return at their first test.
  defeatHitsLeft = 0;
  if (hud) hud->setTargetCount(0);
  winDefeatLevel(false, 0);
}

void LayerGameplay::clearRowsBelowCursor() {
  // Old marks go first, so the removal below starts with only the rows marked here.
  clearAllMarks();
  // With the cursor on row 8 and lowestRowCount 16, rows 15 and 14 are marked and row 13 stays.
  // The smaller of the two counts keeps the first index below rowCount.
  if (defeatCursor.row + kRowsKeptBelow < lowestRowCount - 1)
    for (int r = std::min(lowestRowCount, rowCount) - 1; r >= defeatCursor.row + kRowsKeptBelow + 1; --r)
      for (const engine::RefPtr<Bubble>& bubble : grid[static_cast<std::size_t>(r)])
        if (bubble && !bubble->isEmpty()) {
          bubble->markDelay = kClearedRowMark;
          bubble->markType = MarkArea;
        }
  defeatHitThisWave = false;
  removeMarkedBubbles(true);
}
