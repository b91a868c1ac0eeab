// The board's living and moving objects, once a turn: arrows, flips, colour
// cars, thorns, phantoms, toggles, riders, move tags, spreading counters, smoke,
// riding tibbos and monster heads in the turn's scan; rings, rudders, rotors,
// shields and walkers in the rotation scan after a shot's first removals.
#include <array>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/monster_head_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/rudder_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/core/sound.h"

namespace {

// A colour car draws again this many times at most while it draws its own colour.
constexpr int kColourCarRedraws = 10;
// The move tag's new value: 1 to 3, negative on the lower half of a hundred.
constexpr int kTagValues = 3;
// A draw from 0 to 49 makes the value negative, one from 50 to 99 leaves it positive.
constexpr int kTagNegativeBelow = 50;
constexpr float kTagLookAfter = 1.0f / 3.0f;
// The spreading counter's poses: awake 0-27, asleep 55-85.
constexpr int kCounterAwakeEnd = 27;
// The two end frames also tell the poses apart: the counter's step compares them with the
// timeline's end frame to see which pose is set.
constexpr int kCounterAsleepFirst = 55;
constexpr int kCounterAsleepEnd = 85;
// The rider's jump.
constexpr float kJumpStartAfter = 0.1f;
constexpr float kJumpSeconds = 0.25f;
// Scaled with the bubbles: at a bubble scale of 0.8 the jump is 80 high.
constexpr float kJumpHeightPerScale = 100;
// The spit: three new bubbles at most, within this many cell widths of the board's centre.
constexpr std::size_t kSpitBubbles = 3;
// Compared with the distance divided by the cell width, so a cell exactly 5 widths away qualifies
// and one 6 widths away does not.
constexpr float kSpitReach = 5.1f;
constexpr float kSpitSeconds = 0.25f;

// Holds what differs between the two jumping riders, so that jumpRider and findRiderTarget can
// serve both.
struct Rider {
  BubbleAttachment flag;
  // The mark the rider leaves behind and avoids first.
  bool (*marked)(const Bubble&);
  // Applied to the bubble the rider jumps off, at the moment it leaves.
  void (*leaveMark)(Bubble&);
  const char* skeleton;
  const char* atlas;
  // How long the blast plays in the effect layer before its node is handed to the bubble left
  // behind.
  float blastSeconds;
};

// Leaves ice behind. Delayed callbacks refer to this object by reference, so a rider must live as
// long as the program, as these constants do.
const Rider kSnowMonster{BubbleAttachment::SnowMonster,
                         [](const Bubble& b) { return b.hasAttachment(BubbleAttachment::Ice); },
                         [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); },
                         "att_online/att_audio/SnowMonster.skel",
                         "att_online/att_audio/SnowMonster.atlas",
                         0.733333f};
const Rider kOctopus{
    BubbleAttachment::Octopus,           [](const Bubble& b) { return b.inked; }, [](Bubble& b) { b.inked = true; },
    "att_online/att_audio/octopus.skel", "att_online/att_audio/octopus.atlas",    1.2f};

// Trusts the kind field before the class: a flower that has turned normal keeps its C++ type but
// changes its kind, and must no longer be treated as a flower. Null gives null.
template <typename Kind>
Kind* as(Bubble* bubble, BubbleTypes kind) {
  return bubble != nullptr && bubble->kind == static_cast<int>(kind) ? dynamic_cast<Kind*>(bubble) : nullptr;
}

// The first neighbour, cyclic from start, that the rider may take; the mark test only when asked.
Bubble* findRiderTarget(LayerGameplay& board, const std::vector<PlateIdx>& around, std::size_t start,
                        const Rider& rider, bool avoidMark) {
  for (std::size_t i = 0; i < around.size(); ++i) {
    // Wraps around the list: with six neighbours and start 4 the order is 4, 5, 0, 1, 2, 3.
    const PlateIdx cell = around[(start + i) % around.size()];
    Bubble* bubble = board.bubbleAt(cell);
    if (!board.isValidCell(cell) || bubble == nullptr || bubble->isEmpty() || bubble->hasAttachment(rider.flag))
      continue;
    // A bubble already marked for removal is no target, since the rider would vanish with it.
    if ((avoidMark && rider.marked(*bubble)) || !bubble->isRemovableByEffect() || bubble->markDelay != kUnmarked)
      continue;
    return bubble;
  }
  return nullptr;
}

// Moves a rider to a neighbouring bubble in two stages. The target is chosen at once, while the
// attachment leaves the source after 0.1 s and reaches the target at 0.35 s. Because the flag
// arrives so late, the turn's scan cannot meet the same rider again and move it twice.
void jumpRider(LayerGameplay& board, PlateIdx cell, const Rider& rider) {
  Bubble* from = board.bubbleAt(cell);
  const std::vector<PlateIdx> around = board.getNeighbours(cell);
  // The empty test also protects the modulo in the next step from a zero divisor.
  if (from == nullptr || around.empty()) return;
  const auto start = static_cast<std::size_t>(LayerGameplay::randomInt()) % around.size();
  Bubble* to = findRiderTarget(board, around, start, rider, true);
  // The second pass accepts bubbles that already carry the rider's mark. If this fails too, the
  // rider stays where it is.
  if (to == nullptr) to = findRiderTarget(board, around, start, rider, false);
  if (to == nullptr) return;

  // Both bubbles are held by reference because the callbacks run later, when the board may have
  // dropped them.
  const engine::RefPtr<Bubble> source(from);
  const engine::RefPtr<Bubble> target(to);
  board.runAfter(kJumpStartAfter, [&board, source, target, &rider] {
    // From here until the jump ends neither bubble has the attachment; the flying skeleton stands
    // in for it.
    source->setAttachment(rider.flag, false);
    rider.leaveMark(*source);
    source->refresh();
    const float scale = board.bubbleScale;
    if (engine::SkeletonAnimation* blast = createBubbleSkeleton(rider.skeleton, rider.atlas);
        blast != nullptr && board.effectLayer) {
      blast->setPosition(source->getPosition());
      blast->setScale(scale);
      blast->setAnimation(0, "blast_effect", false);
      board.effectLayer->addChild(blast);
      // Without this reference, removeFromParent could free the skeleton before it is added to the
      // source.
      const engine::RefPtr<engine::SkeletonAnimation> keep(blast);
      board.runAfter(rider.blastSeconds, [keep, source] {
        keep->removeFromParent();
        // As a child of the bubble the skeleton uses local coordinates, so its board position and
        // scale have to be reset.
        keep->setPosition(engine::Vec2{});
        keep->setScale(1);
        source->addChild(keep.get());
      });
    }
    if (engine::SkeletonAnimation* jump = createBubbleSkeleton(rider.skeleton, rider.atlas);
        jump != nullptr && board.effectLayer) {
      jump->setPosition(source->getPosition());
      jump->setScale(scale);
      jump->setAnimation(0, "jump1", false);
      board.effectLayer->addChild(jump);
      jump->runAction(engine::Sequence::create(
          engine::JumpTo::create(kJumpSeconds, target->getPosition(), scale * kJumpHeightPerScale, 1),
          engine::RemoveSelf::create()));
    }
    playSound("bd_she_animal", false);
    board.runAfter(kJumpSeconds, [target, &rider] {
      target->setAttachment(rider.flag, true);
      target->refresh();
    });
  });
}

// Collects what happened during one scan, so each sound plays once however many objects moved. The
// spread flag is also read during the scan, by the counters that come later.
struct ScanFlags {
  bool car = false;
  bool smoke = false;
  bool thorn = false;
  bool phantom = false;
  bool spread = false;
};

void redrawColourCar(LayerGameplay& board, ColourCarBubble& car) {
  BubbleColors colour = board.randomLevelColour();
  // The limit ends the loop when the level offers no other colour; after the first draw and ten
  // redraws the car may keep its old one.
  for (int i = 0; i < kColourCarRedraws && colour == car.color(); ++i) colour = board.randomLevelColour();
  car.assignColour(colour);
  // A figure riding the car has its own colour and must follow.
  if (car.tibboFigure) car.tibboFigure->assignColour(colour);
}

void rerollMoveTag(LayerGameplay& board, Bubble& bubble) {
  // Kept because the animation depends on the sign before the change as well as after it.
  const int old = bubble.movesChange;
  int value = 1 + engine::Random::next() % kTagValues;
  if (engine::Random::next() % 100 < kTagNegativeBelow) value = -value;
  bubble.movesChange = value;
  if (bubble.movesChangeTimeline) {
    // Indexed by old sign times two plus new sign. A change from 2 to -3 gives index 2 and plays
    // frames 0 to 20; from -1 to 3 gives index 1 and frames 20 to 40.
    static constexpr std::array<std::array<int, 2>, 4> kPlays{{{61, 80}, {20, 40}, {0, 20}, {40, 60}}};
    const std::size_t play = (old >= 1 ? 2 : 0) + (value >= 1 ? 1 : 0);
    bubble.movesChangeTimeline->gotoFrameAndPlay(kPlays[play][0], kPlays[play][1], false);
  }
  const engine::RefPtr<Bubble> keep(&bubble);
  // The new look is applied only after the animation has had its time.
  board.runAfter(kTagLookAfter, [keep] { keep->refresh(); });
}

// Lets one counter cover at most one neighbour per turn. A neighbour with a first-stage cover is
// taken to the second stage before a new cover is begun on a plain normal bubble.
void stepSpreadingCounter(LayerGameplay& board, LiveCounterBubble& counter, PlateIdx cell, bool inReach,
                          ScanFlags& flags) {
  // Wakes the counter again each turn while it is in reach, even if a popped neighbour had put it
  // to sleep.
  counter.setLive(inReach);
  if (counter.isLive()) {
    const std::vector<Bubble*> around = board.getNeighbourBubbles(cell);
    Bubble* grown = nullptr;
    for (Bubble* bubble : around)
      if (bubble->isSolidNormal() && bubble->coverState == kCoverFirstStage) {
        grown = bubble;
        grown->setCoverState(kCoverSecondStage);
        break;
      }
    // Reached only if no cover could be advanced; just plain normal bubbles can get a new one.
    if (grown == nullptr)
      for (Bubble* bubble : around)
        if (const NormalBubble* normal = bubble->asNormalBubble();
            bubble->isSolidNormal() && normal != nullptr && normal->isPlain()) {
          grown = bubble;
          grown->setCoverState(kCoverFirstStage);
          break;
        }
    // A counter that finds nothing to cover falls asleep only if none before it in this scan has
    // spread. The scan runs upward, so lower counters decide first.
    if (grown != nullptr)
      flags.spread = true;
    else if (!flags.spread)
      counter.setLive(false);
  }
  if (engine::Timeline* timeline = counter.kindTimeline.get()) {
    // Comparing the end frame keeps a pose that is already set from starting over each turn.
    if (counter.isLive() && timeline->getEndFrame() != kCounterAwakeEnd)
      timeline->gotoFrameAndPlay(0, kCounterAwakeEnd, false);
    else if (!counter.isLive() && timeline->getEndFrame() != kCounterAsleepEnd)
      timeline->gotoFrameAndPlay(kCounterAsleepFirst, kCounterAsleepEnd, false);
  }
}

}  // namespace

void LayerGameplay::moveSnowMonster(PlateIdx cell) { jumpRider(*this, cell, kSnowMonster); }

void LayerGameplay::moveOctopus(PlateIdx cell) { jumpRider(*this, cell, kOctopus); }

// Scans the board once from the bottom up and lets each object take its step, then plays the
// sounds and finally lets the fed monster heads spit. The row count is refreshed first because all
// reach tests are measured from it.
void LayerGameplay::runObjectTurn() {
  lowestRowCount = countRowsToLowestBubble();
  const int bottom = lowestRowCount;
  ScanFlags flags;
  // Heads are collected and spit after the scan: their new bubbles would otherwise land in cells
  // the scan has yet to visit. The references keep the heads alive until then.
  std::vector<engine::RefPtr<MonsterHeadBubble>> heads;
  for (int r = std::min(bottom, rowCount - 1); r >= 0; --r) {
    const int depth = bottom - r;
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, r};
      // Each step reads the bubble in the cell at that moment.
      const auto here = [this, cell] { return bubbleAt(cell); };
      if (here() == nullptr) continue;
      // Reach differs by kind. With a visible limit of 10, arrows, cars and most others act up to
      // depth 11, snow monsters up to 10 and spreading counters up to 9.
      if (depth < visibleRowLimit + 2) {
        if (auto* arrow = as<ArrowBubble>(here(), BubbleTypes::Arrow)) arrow->rotateToDirection();
        if (auto* flip = as<FlipBubble>(here(), BubbleTypes::Flip)) flip->flipDirection();
        if (auto* car = as<ColourCarBubble>(here(), BubbleTypes::ColourCar)) {
          redrawColourCar(*this, *car);
          flags.car = true;
        }
        if (auto* thorn = as<ThornToggleBubble>(here(), BubbleTypes::ThornToggle)) {
          thorn->toggle();
          flags.thorn = true;
        }
        if (here()->phantomState > 0) {
          here()->togglePhantom();
          flags.phantom = true;
        }
        if (auto* toggle = as<ToggleBubble>(here(), BubbleTypes::Toggle)) toggle->toggle();
        if (here()->hasAttachment(BubbleAttachment::SnowMonster) && depth <= visibleRowLimit) moveSnowMonster(cell);
        if (here()->hasAttachment(BubbleAttachment::Octopus)) moveOctopus(cell);
        if (here()->movesChange != 0) rerollMoveTag(*this, *here());
        if (auto* counter = as<LiveCounterBubble>(here(), BubbleTypes::LiveCounter))
          stepSpreadingCounter(*this, *counter, cell, depth < visibleRowLimit, flags);
      }
      // Smoke, riding tibbos and monster heads stand outside the depth test and act in all scanned
      // rows.
      if (auto* smoke = as<SmokeBubble>(here(), BubbleTypes::Smoke)) {
        smoke->toggleSmoke();
        flags.smoke = true;
      }
      if (here()->hasAttachment(BubbleAttachment::RidingTibbo)) here()->toggleTibboFacing();
      if (auto* head = as<MonsterHeadBubble>(here(), BubbleTypes::MonsterHead); head != nullptr && head->eatStep())
        heads.emplace_back(head);
    }
  }
  if (flags.car) playSound("bd_dev_lake", false);
  if (flags.smoke) playSound("bd_bus_serialize", false);
  if (flags.thorn) playSound("bd_imp_restriction", false);
  if (flags.phantom) playSound("bd_wor_group", false);
  if (flags.spread) playSound("bd_mum_tcp", false);
  for (const engine::RefPtr<MonsterHeadBubble>& head : heads) spitMonsterHeadBubbles(head.get());
}

// Fills up to three random empty cells near the centre with normal bubbles of level colours, which
// fly there from the head. Fewer appear if fewer cells qualify.
void LayerGameplay::spitMonsterHeadBubbles(Bubble* head) {
  if (head == nullptr) return;
  // Without a rotation pivot the distance is measured from cell 0, 0.
  const Bubble* centre = bubbleAt(rotationPivot.column >= 0 ? rotationPivot : PlateIdx{0, 0});
  const engine::Vec2 centrePosition = centre != nullptr ? centre->getPosition() : cellToPosition(PlateIdx{0, 0});
  // Counted anew for each head, since the one before may have added bubbles lower down.
  lowestRowCount = countRowsToLowestBubble();
  std::vector<PlateIdx> candidates;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0; --r)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, r};
      const Bubble* bubble = bubbleAt(cell);
      if (!isValidCell(cell) || bubble == nullptr || !bubble->isEmpty()) continue;
      const std::vector<Bubble*> around = getNeighbourBubbles(cell);
      // Only cells touching a bubble that is not empty are taken, so a new bubble does not hang
      // alone.
      if (std::none_of(around.begin(), around.end(), [](const Bubble* b) { return !b->isEmpty(); })) continue;
      if (bubble->getPosition().distance(centrePosition) / cellWidth >= kSpitReach) continue;
      const std::size_t at = candidates.empty() ? 0 : static_cast<std::size_t>(randomInt()) % candidates.size();
      candidates.insert(candidates.begin() + static_cast<std::ptrdiff_t>(at), cell);
    }
  for (std::size_t i = 0; i < candidates.size() && i < kSpitBubbles; ++i) {
    NormalBubble* spat = NormalBubble::create(randomLevelColour());
    if (spat == nullptr) continue;
    if (bubbleLayer) bubbleLayer->addChild(spat);
    // The empty bubble that held the cell goes with it.
    setBubbleAt(candidates[i], spat, true);
    // The grid already has the bubble in its cell; only the node starts at the head.
    spat->setPosition(head->getPosition());
    spat->runAction(engine::MoveTo::create(kSpitSeconds, cellToPosition(candidates[i])));
  }
}

// The full way to place a new bubble: it joins the bubble layer, enters the grid and replaces the
// old occupant, whose removal is requested.
void LayerGameplay::Access::putInCell(PlateIdx cell, Bubble* bubble) {
  if (board_.bubbleLayer) board_.bubbleLayer->addChild(bubble);
  board_.setBubbleAt(cell, bubble, true);
}

// Writes the slot directly and only matches the bubble's coordinates to it. The cell must be
// inside the grid and the bubble not null, as neither is checked, and the layer and the former
// occupant are left alone.
void LayerGameplay::Access::setGridSlot(PlateIdx cell, Bubble* bubble) {
  board_.grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = bubble;
  bubble->column = cell.column;
  bubble->row = cell.row;
}

// Turns the rotating objects in one upward scan. The cell is read again before each step because a
// ring turn moves bubbles between cells. Only ring turns make the result true; rotors, shields and
// walkers merely add their sounds.
bool LayerGameplay::rotateBoardObjects() {
  lowestRowCount = countRowsToLowestBubble();
  bool ring = false;
  bool turn = false;
  bool walked = false;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0; --r)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, r};
      if (bubbleAt(cell) == nullptr) continue;
      if (auto* linked = as<LinkedBubble>(bubbleAt(cell), BubbleTypes::Linked)) {
        linked->playAnimation();
        turnRing(access_, cell, linked->step, BubbleTypes::Linked);
        ring = true;
      }
      if (auto* rudder = as<RudderBubble>(bubbleAt(cell), BubbleTypes::Rudder)) {
        // Comes before turnRing, which receives the step as it stands after this call.
        rudder->rotateStep();
        turnRing(access_, cell, rudder->step, BubbleTypes::Rudder);
        ring = true;
      }
      if (auto* rotor = as<RotorBubble>(bubbleAt(cell), BubbleTypes::Rotor)) {
        rotor->rotateStep();
        turn = true;
      }
      // A negative angle means the bubble has no shield.
      if (bubbleAt(cell)->shieldAngle >= 0) {
        bubbleAt(cell)->rotateShield();
        turn = true;
      }
      // Markers 0 to 5 denote a walker. The hop stands left of the ||, so each walker moves even
      // after an earlier one has.
      if (Bubble* carrier = bubbleAt(cell); carrier->jarChargeMarker >= 0 && carrier->jarChargeMarker < 6)
        walked = hopWalker(access_, cell, *carrier, kPlayWalkerHop) || walked;
    }
  if (walked) playSound("bd_ord_throw", false);
  if (ring) playSound("bd_lin_only", false);
  if (turn) playSound("bd_ded_xml", false);
  return ring;
}
