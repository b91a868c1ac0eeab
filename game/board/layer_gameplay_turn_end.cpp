// The turn end: the chain of steps between a shot's last removal and the next
// shot (follow-up matches, fly bubbles, rotations, the scroll, bosses, worms,
// fairies, the refill), every step chained through delayed actions, and the
// end of the move with the continue offer once the shots are used up.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/node_shots_counter.h"

namespace {

// Runs the board from a shot's last removal to the next shot. checkBeforeNextTurn does one step
// per call and comes back through a delayed action until nothing is left to pop, fly or rotate,
// then hands over to runTurnEnd. That method either lets elves, boss routes or the defeat cursor
// take over and returns, or finishes the turn and schedules onMovesUsedUp, which reopens the board
// to touch. The steps share the grid, the bubbles' markDelay and connectState, and the delay of
// the row scroll.
constexpr float kChangedCellsWait = 0.41666666f;
constexpr float kFlyWait = 0.85f;
constexpr float kRotationWait = 0.5f;
constexpr float kShortestElfWait = 0.25f;
constexpr float kBossRouteStep = 0.15f;
constexpr float kDefeatCursorWait = 0.2f;
constexpr float kShortestMoveEnd = 0.2f;
constexpr float kFairiesBeforeMoveEnd = 0.5f;
constexpr float kRefillAfterFairies = 0.25f;

constexpr int kPraiseGoalBubbles = 30;
constexpr const char* kPraiseEffect = "begin/sql_actual.csb";
constexpr int kPraiseFrames = 92;
constexpr const char* kPraiseSound = "bd_com_defer";
constexpr int kSlotContinueOfferName = 305;

// Shorter than kFlyWait, so a fly has landed before the board is checked again.
constexpr float kFlySeconds = 0.39f;
constexpr std::size_t kEnoughLandingCells = 5;

// The skull draws its sparks from this point of the boss.
constexpr engine::Vec2 kBossSparkPoint{-80, 100};

// x is the column and y the row.
PlateIdx cellOf(const GridPoint& point) { return PlateIdx{static_cast<int>(point.x), static_cast<int>(point.y)}; }

// The cells of a boss route, skull first; none when any lies outside the grid.
std::vector<PlateIdx> routeCells(const BoardState& board, const std::vector<GridPoint>& route) {
  // An empty cell still holds a bubble, one whose isEmpty() is true, so null here does not mean a
  // gap. Callers skip a route that comes back empty.
  std::vector<PlateIdx> cells;
  for (const GridPoint& point : route) {
    const PlateIdx cell = cellOf(point);
    if (board.bubbleAt(cell) == nullptr) return {};
    cells.push_back(cell);
  }
  return cells;
}

// The first empty cell of the route behind its skull, or 0 when it has no gap.
std::size_t firstGap(const BoardState& board, const std::vector<PlateIdx>& cells) {
  // Index 0 is the skull, which leaves 0 free to mean "no gap". Skull, full, full, empty gives 3.
  for (std::size_t i = 1; i < cells.size(); ++i)
    if (board.bubbleAt(cells[i])->isEmpty()) return i;
  return 0;
}

}  // namespace

// The order matters: matches first, then flies, then at most one rotation, each followed by a
// fresh check. The changed-cells branch does not clear changedCells itself, so the chain moves on
// only once popGroupsAtChangedCells has emptied it. If that call returns true, this method
// schedules nothing further.
void LayerGameplay::checkBeforeNextTurn(bool afterRemoval) {
  if (!changedCells.empty()) {
    runAfter(kChangedCellsWait, [this] {
      if (!popGroupsAtChangedCells()) checkBeforeNextTurn(true);
    });
    return;
  }
  if (moveFlyBubbles()) {
    runAfter(kFlyWait, [this] { checkBeforeNextTurn(true); });
    return;
  }
  // rotateBoardObjects does the turning as well as reporting it, so it must stay last: the earlier
  // tests keep it from running when no rotation is due. The false passed after a rotation stops
  // the next check from rotating again straight away, though a pop or fly step in between passes
  // true.
  if (!afterRemoval || shotRemovalCount != 1 || !rotateBoardObjects()) {
    runTurnEnd();
    return;
  }
  runAfter(kRotationWait, [this] {
    dropUnconnectedBubbles();
    checkBeforeNextTurn(false);
  });
}

// Can run more than once in a turn, since advanceBossRoutes calls it again when the routes are
// closed. The steps before the early returns are then repeated.
void LayerGameplay::runTurnEnd() {
  buildBubbleRow();
  for (int r = rowCount - 1; r >= 0; --r)
    for (const engine::RefPtr<Bubble>& bubble : grid[static_cast<std::size_t>(r)])
      if (bubble) {
        // Also drops the reservations that moveFlyBubbles left on landing cells.
        bubble->markDelay = kUnmarked;
        bubble->markType = 0;
      }
  updateGoals();
  const float d = rowsOffPlace() ? moveRowsIntoPlace() : 0.0f;

  if (levelMode == kModeVillainStart && pendingElves.empty() && hasBrokenBossRoute())
    if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(cellOf(LevelStore::defeatData.bossPos)))) boss->playThrow();
  // Waits for the scroll, but at least 0.25 s: d = 0 gives 0.25 and d = 0.6 gives 0.6.
  if (!pendingElves.empty()) {
    ENGINE_LOG_INFO("board: the glowworms fly first");
    runAfter(std::max(d, kShortestElfWait), [this] { launchElves(); });
    return;
  }
  // The true passed on brings runTurnEnd back once no gap is left; this test then fails and the
  // turn carries on below.
  if (levelMode == kModeVillainStart && hasBrokenBossRoute()) {
    ENGINE_LOG_INFO("board: the boss routes close their gaps first");
    advanceBossRoutes(kBossRouteStep, true);
    return;
  }
  if (defeatHitThisWave) {
    moveDefeatCursor(d + kDefeatCursorWait);
    return;
  }
  updateShooterColours();
  float t = d;
  if (spitWormBubbles(d)) t += kPlayWormSpit.flight;
  runObjectTurn();
  updateBeams();
  // With t = 1.0 the fairies leave at 0.5, the refill comes at max(1.0, 0.75) = 1.0 and the move
  // ends at 1.0. The fairies' own time decides the refill only when t is under 0.25: t = 0 gives
  // 0.25.
  const float e = std::max(t, kShortestMoveEnd);
  const float f = std::max(e - kFairiesBeforeMoveEnd, 0.0f);
  // Flying the fairies empties their list: whether they fly is noted first, so
  // that the refill waits for them to arrive and recolour the shooter.
  const bool fairiesFly = !pendingFairies.empty();
  flyFairiesToShooter(f);
  if (!LayerCannonSpecialBall::isArmed() && !goalReached)
    refillShooterQueue(fairiesFly ? std::max(t, f + kRefillAfterFairies) : std::max(t, 0.0f));
  ENGINE_LOG_INFO("board: next turn in %.2f s (rows moved for %.2f s)", static_cast<double>(e), static_cast<double>(d));
  runAfter(e, [this] { onMovesUsedUp(true); });
}

// Despite its name it runs at the end of an ordinary turn too, and opens the offer only when
// outOfMoves is set.
void LayerGameplay::onMovesUsedUp(bool checkPark) {
  refreshBoardLooks();
  // Strictly more than 30: a fall from 45 to 15 earns no praise, a fall to 14 does.
  if (goalCountCopy - goalCount > kPraiseGoalBubbles) {
    playLayoutEffect(effectLayer.get(), kPraiseEffect, {0, 0}, kPraiseFrames);
    playSound(kPraiseSound, false);
  }
  // Returns before the board is made touchable, so while the park figure's path takes over, touch
  // is not reopened here.
  if (levelMode == kModePark && checkPark && checkParkFigurePath()) return;
  setBoardTouchable(true);
  if (goalReached) return;
  if (shotsCounter && shotsCounter->shotsLeft <= 0) outOfMoves = true;
  updateGoals();
  if (!outOfMoves) return;
  engine::Node* parent = getParent();
  const std::string name = getNameById(kSlotContinueOfferName);
  // A child of that name means the offer is already open, so a second call does not stack another.
  if (parent == nullptr || parent->getChildByName(name) != nullptr) return;
  ENGINE_LOG_INFO("board: no shots left, the continue offer opens");
  LayerContinueOffer* offer = LayerContinueOffer::create();
  if (offer == nullptr) return;
  offer->board = this;
  parent->addChild(offer, 0, name);
}

void LayerGameplay::refreshBoardLooks() {
  buildBubbleRow();
  updateGoals();
  refreshAllBubbles();
}

bool LayerGameplay::moveFlyBubbles() {
  if (!attachmentOnBoard[static_cast<std::size_t>(BubbleAttachment::Fly)]) return false;
  bool moved = false;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      // The owning pointer keeps the fly alive while its grid slot is overwritten below. A fly
      // moved to a higher row is met again by this scan, and connectState 1 makes it skip.
      const engine::RefPtr<Bubble> fly(bubbleAt(PlateIdx{c, r}));
      if (!fly || !fly->hasAttachment(BubbleAttachment::Fly) || fly->connectState == 1) continue;
      // Falls back step by step: cells next to the fly's own colour, next to the first board
      // colour that has any, any landing cell, and last the fly's own place. In that last case it
      // swaps with itself and still counts as moved. The list is never empty at the draw, which
      // the modulo needs.
      std::vector<Bubble*> candidates = findEmptyCellsNextToColour(fly->color());
      for (auto it = boardColours.begin(); candidates.empty() && it != boardColours.end(); ++it)
        candidates = findEmptyCellsNextToColour(*it);
      if (candidates.empty()) candidates = findFlyLandingCells();
      if (candidates.empty()) candidates.push_back(fly.get());
      const engine::RefPtr<Bubble> landing(
          candidates[static_cast<std::size_t>(engine::Random::next()) % candidates.size()]);
      // The mark travels with the empty bubble into the cell the fly leaves, so
      // findFlyLandingCells does not offer that cell to the next fly.
      landing->markDelay = kReservedMark;
      // Both places are copied before either bubble's column and row change; the swap reads them
      // afterwards.
      const PlateIdx from{fly->column, fly->row};
      const PlateIdx to{landing->column, landing->row};
      grid[static_cast<std::size_t>(from.row)][static_cast<std::size_t>(from.column)] = landing;
      grid[static_cast<std::size_t>(to.row)][static_cast<std::size_t>(to.column)] = fly;
      landing->column = from.column;
      landing->row = from.row;
      landing->setPosition(cellToPosition(from));
      fly->column = to.column;
      fly->row = to.row;
      fly->connectState = 1;
      Bubble* flying = fly.get();
      fly->runAction(engine::Sequence::create(engine::MoveTo::create(kFlySeconds, cellToPosition(to)),
                                              engine::CallFunc::create([flying] {
                                                if (flying->flyAnimation)
                                                  flying->flyAnimation->setAnimation(0, "idle", true);
                                              })));
      moved = true;
    }
  return moved;
}

std::vector<Bubble*> LayerGameplay::findFlyLandingCells() {
  // Must come first, because the scan below reads the reachState it sets.
  markReachableBubbles();
  std::vector<Bubble*> found;
  int scanned = 0;
  for (int r = lowestRowCount; r >= 0; --r) {
    // Tested only between rows, so a row is always finished. It takes at least 6 cells and a full
    // screen of rows to stop; with fewer cells the scan climbs on to the top.
    if (found.size() > kEnoughLandingCells && scanned >= visibleRowLimit) break;
    ++scanned;
    // lowestRowCount is one past the last filled row and can equal rowCount, which is outside the
    // grid.
    if (r >= rowCount) continue;
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx cell{c, r};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr || !bubble->isEmpty() || bubble->reachState != 1 || bubble->markDelay == kReservedMark ||
          cell == parkTarget)
        continue;
      // One connected neighbour is enough, and the break keeps a cell from entering the list twice
      // and being drawn more often.
      for (const Bubble* neighbour : getNeighbourBubbles(cell))
        if (!neighbour->isEmpty() && neighbour->connectState == 1) {
          found.push_back(bubble);
          break;
        }
    }
  }
  if (!found.empty() || rowCount == 0) return found;
  // Nothing reachable: the fly goes to the top row, to a cell it can take.
  for (int c = 0; c < columnCount; ++c)
    if (Bubble* bubble = bubbleAt(PlateIdx{c, 0}); bubble != nullptr && bubble->isEmpty() && isValidCell({c, 0}))
      found.push_back(bubble);
  return found;
}

bool LayerGameplay::spitWormBubbles(float delay) {
  const WormRows rows{.lowest = std::min(lowestRowCount - 1, rowCount - 1),
                      .count = visibleRowLimit,
                      .startLine = startLine,
                      .columns = columnCount};
  return spitWorms(access_, rows, kPlayWormSpit, delay, [this] { return pickNextShooterColour(); });
}

// Skips routes that leave the grid, as advanceBossRoutes does, so both agree on when the work is
// done.
bool LayerGameplay::hasBrokenBossRoute() {
  for (const std::vector<GridPoint>& route : LevelStore::defeatData.throwPaths)
    if (const std::vector<PlateIdx> cells = routeCells(*this, route); !cells.empty() && firstGap(*this, cells) > 0)
      return true;
  return false;
}

// Closes one gap per route and call, then repeats after the step time. Skull, A, B, empty becomes
// skull, new, A, B. Returns the largest gap index found in this call, or 0 when no route had a
// gap.
int LayerGameplay::advanceBossRoutes(float step, bool thenEndTurn) {
  Bubble* boss = bubbleAt(cellOf(LevelStore::defeatData.bossPos));
  std::size_t largestGap = 0;
  bool anyMoved = false;
  for (const std::vector<GridPoint>& route : LevelStore::defeatData.throwPaths) {
    const std::vector<PlateIdx> cells = routeCells(*this, route);
    if (cells.empty()) continue;
    auto* skull = dynamic_cast<SkullBubble*>(bubbleAt(cells[0]));
    const std::size_t gap = firstGap(*this, cells);
    if (gap == 0) {
      if (skull) skull->close();
      continue;
    }
    largestGap = std::max(largestGap, gap);
    anyMoved = true;
    bubbleAt(cells[gap])->removeFromParent();
    // Goes from the gap back towards the skull, so each bubble enters a cell already given up; the
    // other way round would overwrite bubbles not yet moved.
    for (std::size_t k = gap; k > 1; --k) {
      const engine::RefPtr<Bubble> moving(bubbleAt(cells[k - 1]));
      const engine::Vec2 was = moving->getPosition();
      setBubbleAt(cells[k], moving.get(), false);
      // Puts the bubble back where it was, so the slide starts from its old cell whatever
      // setBubbleAt did to its position.
      moving->setPosition(was);
      moving->runAction(engine::MoveTo::create(step, cellToPosition(cells[k])));
    }
    Bubble* thrown = makeBossThrowBubble();
    // A throw that makes an empty bubble would leave the gap open for ever.
    if (thrown->isEmpty()) thrown = NormalBubble::create(randomLevelColour());
    bubbleLayer->addChild(thrown);
    setBubbleAt(cells[1], thrown, false);
    // The grid already has the new bubble in the first cell behind the skull; only the picture
    // starts at the skull, at scale 0, and grows on the way.
    thrown->setPosition(cellToPosition(cells[0]));
    thrown->setScale(0);
    thrown->runAction(engine::Spawn::create(engine::ScaleTo::create(step, bubbleScale),
                                            engine::MoveTo::create(step, cellToPosition(cells[1]))));
    if (skull) {
      const engine::Vec2 from =
          boss ? skull->convertToNodeSpace(boss->convertToWorldSpace(kBossSparkPoint)) : engine::Vec2{0, 0};
      skull->open(from);
    }
  }
  if (anyMoved) {
    runAfter(step, [this, step, thenEndTurn] { advanceBossRoutes(step, thenEndTurn); });
  } else {
    // Reached when no route had a gap, which can be the very first call; the turn end then runs at
    // once, without a delay.
    if (auto* bossBubble = dynamic_cast<BossBubble*>(boss)) bossBubble->stopThrow();
    if (thenEndTurn) runTurnEnd();
  }
  return static_cast<int>(largestGap);
}
