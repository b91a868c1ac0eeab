// The board scroll: after removals every bubble moves to where its row now sits,
// colour tokens carried low float off the screen, and the figures and the
// board frame follow; then the move ends.
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"

namespace {

// The scroll moves 390 points a second, and never faster than in 0.3 s once it moves at all.
constexpr float kScrollSpeed = 390;
// At 390 points a second this equals 19.5 points. A bubble with less to travel does not set the
// scroll time itself.
constexpr float kStillBelowSeconds = 0.05f;
constexpr float kShortestScroll = 0.3f;
constexpr int kScrolledRowsBelowLowest = 10;
// Colour tokens whose cell comes below this height leave the board upwards.
constexpr float kTokenFloatLine = 521;
constexpr int kTokenFloatZ = 100;
constexpr float kTokenFloatSeconds = 1.1f;
constexpr int kTokenFloatJitterSteps = 3;
constexpr float kTokenFloatJitter = 0.1f;
constexpr int kTokenFloatSpread = 300;
constexpr float kTokenFloatTopY = 1380;
constexpr float kTokenFloatTallTopY = 1540;
constexpr float kRowsOffPlace = 5;
constexpr float kSettleWait = 0.16666667f;

// The sine ease-out starts fast and slows towards the target. Rows, figures and frame all use this
// one curve, so with equal times they stay together.
engine::FiniteTimeAction* easedMove(float seconds, const engine::Vec2& to) {
  return engine::EaseSineOut::create(engine::MoveTo::create(seconds, to));
}

}  // namespace

// Only the cell at column 0, row 0 is compared, which stands for the whole board because the rows
// scroll together. An offset of up to 5 points, or no bubble in that cell, counts as in place.
bool LayerGameplay::rowsOffPlace() const {
  const Bubble* corner = bubbleAt(PlateIdx{0, 0});
  return corner != nullptr && std::fabs(corner->getPosition().y - cellToPosition(PlateIdx{0, 0}).y) > kRowsOffPlace;
}

// Starts the move of every row from ten below the lowest bubble up to the top and returns the time
// to wait for it. A bubble that has to travel long enough sets d; the others run with the d
// reached so far. A shift of 390 points takes 1 s, while 78 points would take 0.2 s and is raised
// to 0.3 s.
float LayerGameplay::moveRowsIntoPlace() {
  // The set is rebuilt during the walk, so a colour that has left the walked rows is no longer
  // offered to the shooter by randomLevelColour.
  boardColours.clear();
  float d = 0;
  for (int r = std::min(lowestRowCount + kScrolledRowsBelowLowest, rowCount - 1); r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      const PlateIdx cell{c, r};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr) continue;
      const engine::Vec2 target = cellToPosition(cell);
      const engine::Vec2 current = bubble->getPosition();
      const float seconds = std::fabs(target.y - current.y) / kScrollSpeed;
      if (seconds > kStillBelowSeconds) d = std::max(seconds, kShortestScroll);
      bubble->refresh();
      // The test uses the height the cell will have after the scroll, not the present one. A faded
      // phantom token is not floated off and scrolls like any other bubble.
      if (bubble->kind == static_cast<int>(BubbleTypes::ColourToken) && bubble->phantomState != kPhantomFaded &&
          target.y < kTokenFloatLine) {
        floatTokenOff(cell, *bubble, target, d);
        // A floated token skips the rest, so it gets no scroll move and adds no colour to
        // boardColours.
        continue;
      }
      // An earlier move still running would pull the bubble towards its old target, so it is
      // stopped before the new one starts.
      bubble->stopAllActions();
      bubble->runAction(easedMove(d, target));
      if (isPaintColour(static_cast<int>(bubble->color()))) boardColours.insert(bubble->color());
      // A normal bubble with a second paint colour offers both colours to the shooter.
      if (const NormalBubble* normal = bubble->asNormalBubble();
          normal != nullptr && bubble->kind == static_cast<int>(BubbleTypes::Normal) &&
          isPaintColour(static_cast<int>(normal->secondColour)))
        boardColours.insert(normal->secondColour);
    }
  // The figures and the frame are moved with the final d, towards cells and a top line worked out
  // for the scrolled board.
  if (levelMode == kModePark && parkTibboNode) parkTibboNode->runAction(easedMove(d, cellToPosition(parkTarget)));
  if (levelMode == kModeDefeatCreature && !defeatHitThisWave && defeatCreatureNode)
    defeatCreatureNode->runAction(easedMove(d, cellToPosition(defeatCursor)));
  if (boardFrame) boardFrame->runAction(easedMove(d, topLinePosition()));
  return d;
}

// The token leaves the grid at once and an empty bubble takes its cell, while its node stays on
// screen until the float ends and removes it.
void LayerGameplay::floatTokenOff(PlateIdx cell, Bubble& token, const engine::Vec2& target, float d) {
  // Overwriting the grid slot can drop a reference to the token. This one keeps it alive until its
  // new actions are running.
  engine::RefPtr<Bubble> kept(&token);
  EmptyBubble* placeholder = EmptyBubble::create();
  bubbleLayer->addChild(placeholder);
  setBubbleAt(cell, placeholder, false);
  token.setLocalZOrder(kTokenFloatZ);
  // The float starts when the scroll carries the token across the line; a token
  // that does not move starts at once (its distance would divide by zero).
  const float y = token.getPosition().y;
  // The delay is the share of the scroll spent above the line. From 800 down to 410 in 1 s, the
  // token covers 279 of 390 points before 521, so it waits about 0.72 s. A token already below the
  // line gives a negative share, which becomes 0.
  const float distance = y - target.y;
  const float crossing = distance > 0 ? std::max(0.0f, (y - kTokenFloatLine) / distance * d) : 0.0f;
  // A random extra of 0, 0.1 or 0.2 s keeps several tokens from rising in one block.
  const float delay =
      crossing + static_cast<float>(engine::Random::next() % kTokenFloatJitterSteps) * kTokenFloatJitter;
  // For a draw of zero or more, the sideways offset runs from -150 to 149 points.
  const float x = target.x + static_cast<float>(engine::Random::next() % kTokenFloatSpread - kTokenFloatSpread / 2);
  const float top = isTallScreen() ? kTokenFloatTallTopY : kTokenFloatTopY;
  token.stopAllActions();
  token.runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::MoveTo::create(kTokenFloatSeconds, {x, top}),
                                           engine::RemoveSelf::create()));
}

// Recounts the rows, drops what hangs loose, and only then decides whether a scroll is needed. The
// count comes first because moveRowsIntoPlace starts its walk from lowestRowCount. Without a
// scroll the move ends at once with the caller's checkPark; after a scroll it ends with true
// whatever was passed.
void LayerGameplay::settleRowsThenFinishMove(float delay, bool checkPark) {
  lowestRowCount = countRowsToLowestBubble();
  dropUnconnectedBubbles();
  if (!rowsOffPlace()) {
    onMovesUsedUp(checkPark);
    return;
  }
  engine::Node* timer = createTempNode();
  timer->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay + kSettleWait), engine::CallFunc::create([this, timer] {
        const float m = moveRowsIntoPlace();
        // The scroll time is known only once the moves have started, so the second wait is built
        // inside the callback. The same timer node runs it and then removes itself.
        timer->runAction(engine::Sequence::create(engine::DelayTime::create(m),
                                                  engine::CallFunc::create([this] { onMovesUsedUp(true); }),
                                                  engine::RemoveSelf::create()));
      })));
}
