// What the board's objects do when a shot lands: counters count down, cannons
// fire, the shot's neighbours are pushed aside, cauldrons drop onto the bubbles
// below them, a black hole or man-eater next to the shot swallows it, and the
// defeat creature adds bubbles. Plus the small cell operations they share.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/actions/actions.h"
#include "game/board/area_marker_support.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/landing_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/cauldron_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/sound.h"
#include "game/play/node_color_charge_jar.h"

namespace {

// Counters and cannons act only in the lowest rows of the board.
constexpr int kActiveRows = 8;
// The counter countdown and the swallow check both pass over a bubble whose tibboState has this
// value.
constexpr int kTibboCaught = 2;
// The landing's answer of the swallow check for a man-eater's full burst.
constexpr int kFullBurst = 1;
// The push moves the rings around the landing cell.
constexpr int kPushRings = kWobbleRings;
// The cauldron drop: its delay per row of distance, and the man-eater's and black hole's blasts.
constexpr float kDropSecondsPerRow = 7.0f / 60;
// Replaces the ordinary drop delay for the mirror boss, whose mark therefore comes later at the
// same distance: three rows down give 0.5 s, where another bubble gets 0.35 s.
constexpr float kBossDropSecondsPerRow = 10.0f / 60;
constexpr float kManEaterBurstDelay = 0.5f;
// The blast effect starts 0.75 s after the swallow and the hole's own mark carries 0.8 s, so the
// effect is already running when that delay ends.
constexpr float kBlackHoleBlastDelay = 0.75f;
constexpr float kBlackHoleBlastSeconds = 1.2f;
constexpr float kBlackHoleMark = 0.8f;
// The defeat creature's added bubbles: wait, fly and settle.
constexpr float kVillainWait = 0.3f;
// Together with the wait and the settle this puts the turn end 0.3 + 0.25 + 0.15 = 0.7 s after the
// bubbles are added.
constexpr float kVillainFlight = 0.25f;
constexpr float kVillainSettle = 0.15f;
constexpr int kVillainZOrder = 12;

}  // namespace

// Scans from the lowest row upward and each row from the left, so among several matches the lowest
// and then leftmost one wins. Null means that no bubble of the kind was met.
Bubble* LayerGameplay::findFirstBubbleOfKind(int kind) {
  // The cap keeps the start inside the grid: with lowestRowCount and rowCount both at 12, the scan
  // begins at row 11.
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0; --r)
    for (int c = 0; c < columnCount; ++c)
      if (Bubble* bubble = bubbleAt({c, r}); bubble != nullptr && bubble->kind == kind) return bubble;
  return nullptr;
}

bool LayerGameplay::isCellBlocked(PlateIdx /*cell*/) { return false; }

// Exchanges two grid slots and then corrects the coordinates stored in the bubbles. No node is
// moved on screen here, and nothing changes unless both cells are valid.
void LayerGameplay::swapCells(PlateIdx a, PlateIdx b) {
  if (!isValidCell(a) || !isValidCell(b)) return;
  std::swap(grid[static_cast<std::size_t>(a.row)][static_cast<std::size_t>(a.column)],
            grid[static_cast<std::size_t>(b.row)][static_cast<std::size_t>(b.column)]);
  // Must follow the swap: each bubble takes the coordinates of the slot it sits in now. A slot
  // holding null is skipped.
  for (const PlateIdx& cell : {a, b})
    if (Bubble* bubble = bubbleAt(cell)) {
      bubble->column = cell.column;
      bubble->row = cell.row;
    }
}

// Takes the net off a bubble and refreshes its look. True means a net was really removed; null or
// a bubble without a net gives false and is left untouched.
bool LayerGameplay::clearAttachment5(Bubble* bubble) {
  if (bubble == nullptr || !bubble->hasAttachment(BubbleAttachment::Net)) return false;
  bubble->setAttachment(BubbleAttachment::Net, false);
  bubble->refresh();
  return true;
}

// Puts a fresh empty bubble into the cell, so the slot holds an object and not null. If creation
// fails the cell keeps its old content and null comes back. removeOld is handed on to setBubbleAt:
// counters pass true, while the swallow check passes false.
Bubble* LayerGameplay::replaceWithEmpty(PlateIdx cell, bool removeOld) {
  EmptyBubble* empty = EmptyBubble::create();
  if (empty == nullptr) return nullptr;
  empty->column = cell.column;
  empty->row = cell.row;
  if (bubbleLayer) bubbleLayer->addChild(empty);
  setBubbleAt(cell, empty, removeOld);
  return empty;
}

// Counts each eligible counter down by one call and replaces those that are done with empty
// bubbles. True is returned only if at least one was replaced; a turn in which counters merely
// ticked plays the tick sound and gives false.
bool LayerGameplay::tickCounterBubbles() {
  if (kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Counter)] == 0) return false;
  bool met = false;
  bool reachedZero = false;
  // Copied: a counter at zero leaves the board and the list.
  const std::vector<engine::RefPtr<Bubble>> counters = counterBubbles;
  for (const engine::RefPtr<Bubble>& held : counters) {
    auto* counter = dynamic_cast<CounterBubble*>(held.get());
    // With lowestRowCount at 12, rows 5 and below on the board count down and row 4 does not,
    // since 4 <= 12 - 8.
    if (counter == nullptr || counter->row <= lowestRowCount - kActiveRows || counter->tibboState == kTibboCaught)
      continue;
    // Set before the countdown is tried, so the tick sound plays even when no counter finishes.
    met = true;
    if (!counter->tryCountDown(true)) continue;
    reachedZero = true;
    // The counter is still alive after its removal because the copied list holds a reference to
    // it.
    const PlateIdx cell{counter->column, counter->row};
    replaceWithEmpty(cell, true);
    if (engine::Node* effect = playLayoutEffect(effectLayer.get(), "begin/data_sibling.csb", cellToPosition(cell), 60))
      effect->setScale(bubbleScale);
  }
  if (met) playSound("bd_odb_virtual", false);
  if (!reachedZero) return false;
  playSound("bd_bur_sequential", false);
  // Runs once after the loop, when all finished counters are gone, because bubbles may have hung
  // only on them.
  dropUnconnectedBubbles();
  if (colourJar) colourJar->emptyAllJars();
  return true;
}

bool LayerGameplay::fireCannons() {
  if (kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Cannon)] == 0) return false;
  // In the loop below the call stands left of the ||, so each cannon is fired even after an
  // earlier one succeeded. The other way round, short-circuiting would skip the rest.
  bool fired = false;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0 && r > lowestRowCount - kActiveRows; --r)
    for (int c = 0; c < columnCount; ++c)
      if (Bubble* bubble = bubbleAt({c, r}); isKind(bubble, BubbleTypes::Cannon) && isValidCell({c, r}))
        fired = fireCannon(bubble) || fired;
  if (fired) playSound("bd_cli_opinion", false);
  return fired;
}

// The leading :: is needed: inside the class the plain name finds this member and hides the free
// function.
bool LayerGameplay::fireCannon(Bubble* bubble) { return ::fireCannon(access_, bubble); }

// Borrows the removal marks as scratch space: markRings writes ring numbers into markDelay, the
// loop turns them into wobble actions, and the marks are wiped before and after. Only the nodes
// move; the grid is not touched.
void LayerGameplay::pushNeighboursAway(PlateIdx cell) {
  clearAllMarks();
  markRings(cell, kPushRings, MarkNone);
  const Bubble* centre = bubbleAt(cell);
  const engine::Vec2 from = centre != nullptr ? centre->getPosition() : cellToPosition(cell);
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      Bubble* bubble = bubbleAt({c, r});
      // Negative means the bubble lies in no marked ring; the upper bound leaves out whatever lies
      // beyond the last ring that is moved.
      if (bubble == nullptr || bubble->markDelay < 0 || bubble->markDelay >= static_cast<float>(kPushRings + 1))
        continue;
      const int ring = static_cast<int>(bubble->markDelay);
      const engine::Vec2 to = bubble->getPosition();
      // Ring 0 is the landing cell itself, where atan2 has no direction to work with. Its angle
      // comes from the node's tag in hundredths of a radian: a tag of 157 gives 1.57.
      const float angle =
          ring == 0 ? static_cast<float>(bubble->getTag()) / 100.0f : std::atan2(to.y - from.y, to.x - from.x);
      // Nearer rings are drawn above farther ones: 5 for the landing cell, 4 for ring 1, and 6 for
      // a netted bubble in whichever ring.
      if (bubble->isSolidNormal()) bubble->setLocalZOrder(bubble->hasAttachment(BubbleAttachment::Net) ? 6 : 5 - ring);
      // These kinds and chained bubbles keep their place. The test comes after the z-order step,
      // which therefore still applies to a chained normal bubble.
      if (isKind(bubble, BubbleTypes::Bounce) || isKind(bubble, BubbleTypes::Linked) ||
          isKind(bubble, BubbleTypes::Cracking) || isKind(bubble, BubbleTypes::MirrorBoss) ||
          bubble->ironChainCode >= 0 || bubble->vineChainCode >= 0)
        continue;
      std::vector<engine::FiniteTimeAction*> steps = wobbleMoves(ring, angle);
      // The callback's reference keeps the bubble alive until its last step has run, even if it
      // leaves the board during the wobble.
      engine::RefPtr<Bubble> kept(bubble);
      steps.push_back(engine::CallFunc::create([kept] { kept->refresh(); }));
      bubble->runAction(engine::Sequence::create(steps));
    }
  // Leftover ring numbers would look like removal marks to later code; the riders' target search,
  // for one, rejects a bubble whose markDelay is not kUnmarked.
  clearAllMarks();
}

// Lets each cauldron in the visible rows search downward, row by row, until a row yields something
// it can take. Returns true if any bubble was marked; the item drops even when nothing was found.
bool LayerGameplay::checkContinueBubbles() {
  if (kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Cauldron)] == 0) return false;
  bool marked = false;
  area_marks::Chain chain(*this);
  const int top = std::max(0, lowestRowCount - visibleRowLimit);
  for (int j = std::min(lowestRowCount, rowCount - 1); j >= top; --j)
    for (int k = 0; k < columnCount; ++k) {
      auto* cauldron = dynamic_cast<CauldronBubble*>(bubbleAt({k, j}));
      if (cauldron == nullptr) continue;
      // Odd rows sit half a cell to the right, so an odd distance has two cells below the cauldron
      // and an even one has a single cell. From column 4, row 6 the search tries columns 3 and 4
      // in row 7, then column 4 in row 8; from row 5 it starts with columns 4 and 5.
      const int p = j & 1;
      bool thisMarked = false;
      int l = 0;
      while (!thisMarked && l <= visibleRowLimit) {
        ++l;
        std::vector<PlateIdx> cells;
        if (l % 2 == 1)
          cells = {{k - 1 + p, j + l}, {k + p, j + l}};
        else
          cells = {{k, j + l}};
        for (const PlateIdx& cell : cells) {
          // The validity test comes first because the search can run past the last row or off the
          // left edge.
          Bubble* bubble = isValidCell(cell) ? bubbleAt(cell) : nullptr;
          if (bubble == nullptr || bubble->isEmpty() || !area_marks::canTake(*this, bubble)) continue;
          // A hit on one part is passed to markMirrorBoss and is not noted in the chain.
          if (isKind(bubble, BubbleTypes::MirrorBossPart)) {
            markMirrorBoss(bubble, kBossDropSecondsPerRow * static_cast<float>(l), MarkArea);
          } else {
            area_marks::mark(bubble, kDropSecondsPerRow * static_cast<float>(l), MarkCauldronArea);
            chain.note(bubble);
          }
          // Ends the search after this row, but the second cell of the same row is still looked
          // at.
          thisMarked = true;
        }
      }
      // The item falls as far as the first row it reached (or the search's end).
      cauldron->dropRows = l;
      cauldron->dropItem();
      marked = marked || thisMarked;
    }
  // Started once, after all cauldrons have placed their marks.
  chain.setOff();
  return marked;
}

// Looks at the landing cell's neighbours for a swallower. With fromShot false it only reports that
// one is there and changes nothing; with true the shot is really fed to it. 0 means that nothing
// takes the shot.
int LayerGameplay::checkBlackHoleOrManEater(Bubble* shot, PlateIdx cell, bool fromShot) {
  int result = 0;
  for (const PlateIdx& at : getNeighbours(cell)) {
    Bubble* bubble = bubbleAt(at);
    if (bubble == nullptr || !shieldAllows(bubble->shieldAngle, cell, at) || isShieldedByRotor(bubble) ||
        bubble->tibboState == kTibboCaught || bubble->isTouchBlocked())
      continue;
    if (auto* eater = dynamic_cast<ManEaterBubble*>(bubble)) {
      if (!fromShot) {
        result = kContactEaten;
        continue;
      }
      const int bite = eater->tryAbsorb(shot);
      // The shot's node goes with the man-eater's meal; only the cell is emptied.
      if (bite > ManEaterBubble::kRefused) replaceWithEmpty(cell, false);
      // A full man-eater bursts over the area around its own cell, not around the landing cell.
      if (bite == ManEaterBubble::kFull) {
        markKind4Area(at, kManEaterBurstDelay);
        playSound("bd_bra_happily", false);
        result = kFullBurst;
      } else if (bite == ManEaterBubble::kEaten) {
        result = kContactEaten;
      }
    } else if (auto* hole = dynamic_cast<BlackHoleBubble*>(bubble)) {
      if (!fromShot) {
        result = kContactSwallowed;
        continue;
      }
      if (!hole->tryEngulf(shot)) continue;
      replaceWithEmpty(cell, false);
      result = kContactSwallowed;
      // A hole with capacity left stays on the board; one that has run out goes on to its blast.
      if (hole->capacity > 0) continue;
      // Copied by value because the hole may already be gone when the delayed effect needs its
      // place.
      const engine::Vec2 position = hole->getPosition();
      createTempNode()->runAction(engine::Sequence::create(
          {engine::DelayTime::create(kBlackHoleBlastDelay), engine::CallFunc::create([this, position] {
             playSkeletonEffect("att_online/att_low/black_hole.skel", "att_online/att_low/black_hole.atlas", "blast",
                                kBlackHoleBlastSeconds, position);
           }),
           engine::RemoveSelf::create()}));
      area_marks::mark(hole, kBlackHoleMark, MarkArea);
    }
  }
  return result;
}

void LayerGameplay::villainAddBubbles() {
  if (levelMode != kModeDefeatCreature) return;
  std::vector<PlateIdx> candidates;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= std::max(0, lowestRowCount - visibleRowLimit); --r)
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx cell{c, r};
      if (!isValidCell(cell) || !isKind(bubbleAt(cell), BubbleTypes::Empty)) continue;
      const std::vector<Bubble*> around = getNeighbourBubbles(cell);
      // A cell qualifies only if it touches a bubble that is not empty, so an added bubble has
      // something to hang on.
      if (std::none_of(around.begin(), around.end(), [](const Bubble* b) { return !b->isEmpty(); })) continue;
      // A modulo by zero is avoided for the first cell, which goes in at 0. Later cells are
      // inserted before a random entry, which mixes the scan order.
      const std::size_t at = candidates.empty() ? 0 : static_cast<std::size_t>(randomInt()) % candidates.size();
      candidates.insert(candidates.begin() + static_cast<std::ptrdiff_t>(at), cell);
    }
  // A negative count would turn into a huge number in the size_t cast of the loop condition.
  const int count = std::max(0, defeatThrow.badBubbleCount);
  const engine::Vec2 from = cellToPosition(defeatCursor);
  for (std::size_t j = 0; j < candidates.size() && j < static_cast<std::size_t>(count); ++j) {
    Bubble* added = Bubble::createFromConfig(defeatThrow.badBubble);
    if (added == nullptr) continue;
    attachOuterLooks(added);
    const PlateIdx cell = candidates[j];
    // The steps that must happen once per throw, such as the sound and the turn end, hang on the
    // first bubble alone.
    const bool first = j == 0;
    if (bubbleLayer) bubbleLayer->addChild(added);
    setBubbleAt(cell, added, true);
    // The grid already holds the bubble in its target cell; only the node starts at the creature
    // and flies there.
    added->setPosition(from);
    // The gate takes the touches while the creature throws.
    if (first && touchGate) touchGate->setEnabled(true);
    engine::RefPtr<Bubble> kept(added);
    added->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kVillainWait), engine::CallFunc::create([this, kept, first] {
           if (!first) return;
           if (touchGate) touchGate->setEnabled(true);
           kept->setLocalZOrder(kVillainZOrder);
           playSound("bd_mou_precedence", false);
         }),
         engine::MoveTo::create(kVillainFlight, cellToPosition(cell)),
         engine::CallFunc::create([kept] { kept->refresh(); }), engine::DelayTime::create(kVillainSettle),
         engine::CallFunc::create([this, first] {
           if (first) runTurnEnd();
         })}));
  }
}
