// The park tibbo: its area, target and path on the board, the check after every
// move whether it can climb, and its climb step by step up to the winning row 0.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/board_marks.h"
#include "game/board/board_park.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {

// Passed as the delay of the queued idle animation, so it has to fit the length of "fly_end".
constexpr float kIdleAfterLanding = 0.366667f;
// Rows kept below the tibbo before the board scrolls a row up under it.
constexpr int kRowsBelowTibbo = 8;
constexpr float kStepSeconds = 0.1f;
constexpr float kTurnSeconds = 0.05f;
constexpr const char* kStepSound = "bd_man_pool";
// The win: the tibbo waits, flies up out of the board, and the board frame's park pictures play.
constexpr float kExitWait = 0.2f;
constexpr float kExitSeconds = 0.3f;
constexpr float kExitRise = 433;
constexpr float kRotatingExitY = 5067;
constexpr const char* kWinSound = "bd_asy_fax";
constexpr int kSlotFramePark = 1422;
constexpr int kSlotFrameCloud = 1423;
constexpr float kDropAllAfter = 2.0f;
constexpr float kPopRemainingAfter = 0.5f;

// About 57.29578 degrees to a radian, with two pi cut to float precision.
constexpr float kRadiansToDegrees = 360 / 6.283185f;
constexpr int kFullTurn = 360;

// The tibbo's heading to a target: 0 points up; straight sideways shows slanted.
float headingTowards(const engine::Vec2& from, const engine::Vec2& to) {
  const float radians = std::atan2(to.y - from.y, to.x - from.x);
  // atan2 measures counter-clockwise from the right, while the heading runs clockwise from up. A
  // target up and to the right by equal amounts gives 45 degrees from atan2, and -45 + 90 is 45
  // here.
  const float angle = -kRadiansToDegrees * radians + 90;
  // The angle can be as low as about -90, and % keeps the sign in C++, so a full turn is added
  // first: -90 becomes 270.
  int a = (static_cast<int>(angle) + kFullTurn) % kFullTurn;
  // Straight left becomes 300 and straight right 60, both tilted 30 degrees upwards from level.
  if (a == 270) a = 300;
  if (a == 90) a = 60;
  return static_cast<float>(a);
}

// The named child may be the skeleton itself or a holder with a child called "skeleton". A missing
// frame or child gives null, which callers must test.
engine::SkeletonAnimation* frameSkeleton(engine::Node* frame, int slot) {
  engine::Node* child = frame ? frame->getChildByName(getNameById(slot)) : nullptr;
  if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child)) return skeleton;
  return child ? dynamic_cast<engine::SkeletonAnimation*>(child->getChildByName("skeleton")) : nullptr;
}

}  // namespace

void LayerGameplay::markParkArea(int startRow) {
  std::optional<PlateIdx> tibboCell;
  // The cell stays unset outside park mode or without a tibbo, and the free function gets that
  // empty optional.
  if (levelMode == kModePark && parkTibboNode) tibboCell = positionToCell(parkTibboNode->getPosition());
  ::markParkArea(*this, startRow, tibboCell);
}

void LayerGameplay::spreadParkArea(PlateIdx cell) { ::spreadParkArea(*this, cell); }

std::vector<PlateIdx> LayerGameplay::findParkPath(PlateIdx from, PlateIdx to, int depth) {
  return findBoardPath(*this, from, to, depth, &Bubble::connectState);
}

// Returns true when a climb has started. The path search borrows markDelay, the same field that
// marks bubbles for removal, and wipes it on the whole grid at the end, so removal marks still
// waiting would be lost by a call here.
bool LayerGameplay::checkParkFigurePath() {
  if (levelMode != kModePark || !parkTibboNode) return false;
  // moveParkFigure reads this count at each step to decide about scrolling, so it is brought up to
  // date before a climb begins.
  lowestRowCount = countRowsToLowestBubble();
  const Bubble* atTarget = bubbleAt(parkTarget);
  const bool blocked = atTarget == nullptr || !atTarget->isPathTarget();
  const PlateIdx here = positionToCell(parkTibboNode->getPosition());
  const PlateIdx start = here == parkTarget ? parkTarget : here;
  // The search starts one row below the lowest bubble, or at the tibbo's own row if that is lower
  // down. With 12 rows counted and the tibbo in row 15, top is 15.
  const int top = std::max(lowestRowCount + 1, start.row);
  for (int r = 0; r <= std::min(top, rowCount - 1); ++r)
    for (const engine::RefPtr<Bubble>& bubble : grid[static_cast<std::size_t>(r)])
      if (bubble) bubble->markDelay = kPathFarDepth;
  markParkArea(top);

  bool moving = false;
  // Rows count down towards the top, so a smaller target row lies higher. A blocked target is
  // searched for as well, even when it is not higher.
  if (parkTarget.row < start.row || blocked) {
    const std::vector<PlateIdx> path = findParkPath(start, parkTarget, 0);
    // The first path cell is skipped below as the starting cell, so fewer than two cells leave no
    // step to take.
    if (path.size() >= 2) {
      if (parkTibboAnimation) parkTibboAnimation->setAnimation(0, "fly_sart", false);
      parkTibboEntering = false;
      moveParkFigure(std::deque<PlateIdx>(path.begin() + 1, path.end()));
      moving = true;
    }
  }
  // Without a climb the tibbo's own cell becomes the target, and the next check starts from there.
  if (!moving) parkTarget = start;
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) bubble->markDelay = kUnmarked;
  return moving;
}

// Takes one step per call. The end of the step's action calls this again with the remaining cells,
// and an empty path means arrival, so a path of three cells takes four calls.
void LayerGameplay::moveParkFigure(std::deque<PlateIdx> path) {
  if (!parkTibboNode) return;
  if (path.empty()) {
    parkTibboNode->setRotation(0);
    if (parkTibboAnimation) {
      parkTibboAnimation->setAnimation(0, "fly_end", false);
      parkTibboAnimation->addAnimation(0, "idle", true, kIdleAfterLanding);
    }
    if (hud) hud->setTargetCount(parkTarget.row);
    if (parkTarget.row != 0) {
      // The entrance lands while the level start or the first shot may still run;
      // only a climb after a move ends that move.
      if (parkTibboEntering) {
        parkTibboEntering = false;
        return;
      }
      settleRowsThenFinishMove(0, false);
      return;
    }
    // Set before the exit flight, because delayed steps elsewhere test it: the turn's continuation
    // stops and the refilled cannon bubble hides.
    goalReached = true;
    const float exitY = levelMode == kModeRotating
                            ? kRotatingExitY
                            : static_cast<float>(static_cast<int>(topLinePosition().y - kExitRise));
    parkTibboNode->stopAllActions();
    // The tibbo carries the whole win sequence, so stopping its actions would cut the win short.
    // Pictures start after 0.5 seconds, the drop follows at 2.5 and the popping at 3.0, when the
    // remaining shots are read.
    parkTibboNode->runAction(engine::Sequence::create(
        engine::DelayTime::create(kExitWait), engine::MoveTo::create(kExitSeconds, {360, exitY}),
        engine::Hide::create(), engine::CallFunc::create([this] {
          playSound(kWinSound, false);
          if (engine::SkeletonAnimation* park = frameSkeleton(boardFrame.get(), kSlotFramePark))
            park->setAnimation(0, "pass_ani", false);
          if (engine::SkeletonAnimation* cloud = frameSkeleton(boardFrame.get(), kSlotFrameCloud))
            cloud->setAnimation(0, "cloud_end", false);
        }),
        engine::DelayTime::create(kDropAllAfter), engine::CallFunc::create([this] { dropAllBubbles(); }),
        engine::DelayTime::create(kPopRemainingAfter),
        engine::CallFunc::create([this] { popRemainingBubbles(shotsCounter ? shotsCounter->shotsLeft : 0); })));
    return;
  }

  const PlateIdx next = path.front();
  path.pop_front();
  const engine::Vec2 to = cellToPosition(next);
  const float heading = headingTowards(parkTibboNode->getPosition(), to);
  playSound(kStepSound, false);
  // The remaining cells move into the closure, so path must not be read after this line.
  auto stepDone = engine::CallFunc::create([this, next, rest = std::move(path)] {
    if (hud) hud->setTargetCount(next.row);
    moveParkFigure(rest);
  });
  parkTibboNode->stopAllActions();
  // With 12 rows counted, a step to row 5 leaves 7 and just moves the tibbo, while a step to row 4
  // leaves 8 and scrolls the board.
  if (lowestRowCount - next.row < kRowsBelowTibbo) {
    parkTibboNode->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kStepSeconds, to),
                                                       engine::RotateTo::create(kTurnSeconds, heading)),
                                 stepDone));
    return;
  }
  // The tibbo nears the top of the screen: the lowest row drops off and the board moves down a row under it.
  bool dropped = false;
  const int lastRow = lowestRowCount - 1;
  if (lastRow >= 0 && lastRow < rowCount)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, lastRow});
      if (bubble == nullptr || bubble->isEmpty()) continue;
      animateDroppedBubbles(bubble);
      dropped = true;
    }
  if (dropped) playSound("bd_sho_method", false);
  // Lowered after the dropped row has been picked and before the new bubble and frame positions
  // are asked for. The next step's scroll test uses the lower count too.
  lowestRowCount -= 1;
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble && !bubble->isEmpty())
        bubble->runAction(engine::MoveTo::create(kStepSeconds, cellToPosition(PlateIdx{bubble->column, bubble->row})));
  if (boardFrame) boardFrame->runAction(engine::MoveTo::create(kStepSeconds, topLinePosition()));
  // The tibbo keeps its height and moves sideways only, since the board comes down to meet it.
  const engine::Vec2 across{to.x, parkTibboNode->getPosition().y};
  parkTibboNode->runAction(
      engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kStepSeconds, across),
                                                     engine::RotateTo::create(kTurnSeconds, heading)),
                               stepDone));
}
