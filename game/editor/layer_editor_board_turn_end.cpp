// The editor board's turn end: marks cleared, goals counted, the rows laid out
// again when the board changed, the caught colour tokens flown into the cannon,
// the shooter reloaded or the continue offer opened, and the close of the turn.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/node_shots_counter.h"

namespace {

constexpr int kSlotContinueOfferName = 305;
// The row layout: slides of at most 500 points a second, none under 0.25 s; short ones keep the last time.
constexpr float kSlideSpeed = 500;
constexpr float kShortSlide = 0.05f;
constexpr float kShortestSlide = 0.25f;
constexpr int kRowsBelowFilled = 10;
// Colour tokens the layout would bring below this height float away instead.
constexpr float kTokenFloatLine = 521;
constexpr int kTokenZ = 100;
constexpr float kTokenFloatSeconds = 1.1f;
constexpr float kTokenFloatTop = 1380;
constexpr float kTokenFloatTopTall = 1540;
constexpr float kTopLineX = 360;
constexpr float kTopLineXPerStartRow = 30;
constexpr float kBubbleHalfPicture = 60;
constexpr float kTopLineBelowEdge = 3;
// The turn's steps: the rows slide at least as long as a worm's spit flies; the
// glowworms go after the slide (a quarter second at least); a hub's ring takes 0.39 s.
constexpr float kGlowwormsAfter = 0.25f;
constexpr float kHubTurnWait = 0.39f;
constexpr float kRotationAfter = 0.2f;
constexpr float kCaughtBefore = 0.5f;
constexpr float kCaughtFlight = 0.5f;
constexpr int kCaughtLandingFrames = 29;
// Praise for a shot that took many goal bubbles.
constexpr int kPraiseGoals = 30;
constexpr int kPraiseFrames = 92;
// The reload.
constexpr float kNextScale = 0.85f;
constexpr float kReloadJump = 0.2f;
constexpr float kReloadJumpHeight = 50;
constexpr int kChameleonRowsBeyondVisible = 2;

bool isPaint(BubbleColors colour) { return isPaintColour(static_cast<int>(colour)); }

}  // namespace

// The steps after the slide are timed from wait, the result of layOutRows, or 0 if nothing moved.
// Tokens, reload and the closing sequence are all started here and run side by side; the board
// becomes touchable only in the sequence's last callback.
void LayerEditorBoard::runTurnEnd() {
  ++turnEndCount;
  ENGINE_LOG_INFO("editor board: turn end");
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        bubble->markDelay = kUnmarked;
        bubble->markType = MarkNone;
      }
  updateGoals();
  float wait = 0;
  // With glowworms waiting, the short circuit keeps the worms from spitting at all in this turn
  // end.
  const bool spat = glowworms.empty() && letWormsSpit();
  if (spat || filledRowCountAtShot != filledRowCount) wait = layOutRows(spat ? kEditorWormSpit.flight : 0);
  if (!glowworms.empty()) {
    // The glowworms' move takes the place of the rest of the turn; their removal ends in the next turn end.
    ENGINE_LOG_INFO("editor board: %zu glowworms hold the turn", glowworms.size());
    runAction(engine::Sequence::create(engine::DelayTime::create(std::max(wait, kGlowwormsAfter)),
                                       engine::CallFunc::create([this] { releaseGlowworms(); })));
    return;
  }
  // Must follow layOutRows, which rebuilds the set of colours still on the board, and precede the
  // reload, which hands slot 1's colour to slot 0.
  recolourShooterBubbles();
  const int hubs = advanceTurnObjects();
  markRayCells();
  const float step = std::max(wait, kRotationAfter);
  // Starts the tokens so that they land when the slide is over: a step of 0.8 s gives a delay of
  // 0.3 s plus 0.5 s of flight. For a step of 0.2 s the delay is held at 0.
  flyCaughtBubblesToShooter(std::max(step - kCaughtBefore, 0.0f));
  if (!LayerCannonSpecialBall::isArmed() && !levelCompleted) reloadShooter(wait);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(step), engine::CallFunc::create([this] { advanceRotatingObjects(); }),
      engine::DelayTime::create(hubs == 1 ? kHubTurnWait : 0.0f), engine::CallFunc::create([this] {
        updateLinkedBubbles();
        // Compares with the count saved by landShot. Going from 50 goals to 19 is 31 and earns the
        // praise; from 50 to 20 is exactly 30 and does not.
        if (goalCountAtShot - goalCount > kPraiseGoals) {
          playLayoutEffectOnce(effectsNode.get(), "begin/sql_actual.csb", {0, 0}, kPraiseFrames);
          playSound("bd_com_defer", false);
        }
        if (continueOfferPending) {
          // The goals are counted once more so that a level finished meanwhile gets no offer.
          updateGoals();
          if (!levelCompleted) openContinueOffer();
        }
        setBoardTouchable(true);
      })));
}

// Sends the bubbles to their cells' positions and, in the same pass, gathers the colours on the
// board anew. The set is complete only after the loop, so whoever reads levelColours has to wait
// for this call to return.
float LayerEditorBoard::layOutRows(float wait) {
  levelColours.clear();
  // Goes ten rows past the filled ones but stays inside the grid: with 20 filled rows of 25 it
  // starts at row 24.
  const int firstRow = std::min(filledRowCount + kRowsBelowFilled, rowCount - 1);
  for (int row = firstRow; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->isEmpty()) continue;
      const engine::Vec2 target = cellToPosition(PlateIdx{column, row});
      const float y = bubble->getPositionY();
      // At 500 points a second, 400 points take 0.8 s, and 100 points would take 0.2 s but are
      // raised to 0.25 s. A distance of 20 points gives 0.04 s and leaves wait as it was.
      const float d = std::fabs(target.y - y) / kSlideSpeed;
      if (d > kShortSlide) wait = std::max(d, kShortestSlide);
      bubble->refresh();
      if (isKind(bubble, BubbleTypes::ColourToken) && target.y < kTokenFloatLine) {
        // Keeps the token alive once the hole has taken its place in the grid.
        const engine::RefPtr<Bubble> token(bubble);
        if (Bubble* hole = Bubble::createFromCodes(0, 0, column, row)) {
          if (boardNode) boardNode->addChild(hole);
          setBubbleAt(PlateIdx{column, row}, hole, false);
        }
        token->setLocalZOrder(kTokenZ);
        // A token already at the line floats at once.
        const float share = y > target.y ? (y - kTokenFloatLine) / (y - target.y) : 0.0f;
        const float delay = std::max(0.0f, wait * share) + static_cast<float>(std::rand() % 3) * 0.1f;
        const engine::Vec2 away{target.x + static_cast<float>(std::rand() % 300 - 150),
                                isTallScreen() ? kTokenFloatTopTall : kTokenFloatTop};
        token->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                  engine::MoveTo::create(kTokenFloatSeconds, away),
                                                  engine::RemoveSelf::create()));
        // A floating token neither slides with its row nor adds its colour to the set.
        continue;
      }
      bubble->runAction(engine::EaseSineOut::create(engine::MoveTo::create(wait, target)));
      if (isPaint(bubble->color())) levelColours.insert(bubble->color());
      // A normal bubble's second colour counts as present too, so a queue bubble of that colour is
      // not recoloured.
      if (const NormalBubble* normal = bubble->asNormalBubble();
          normal != nullptr && isKind(bubble, BubbleTypes::Normal) && isPaint(normal->secondColour))
        levelColours.insert(normal->secondColour);
    }
  if (topLineSprite) {
    const float x = static_cast<float>(LevelStore::startLine) * kTopLineXPerStartRow + kTopLineX;
    const float top = bubbleScale * kBubbleHalfPicture + cellSize / 2 +
                      static_cast<float>((rowCount - 1 - LevelStore::startLine) * rowStep()) - kTopLineBelowEdge;
    topLineSprite->runAction(engine::EaseSineOut::create(engine::MoveTo::create(wait, {x, top})));
  }
  return wait;
}

// The reload gives slot 0 its colour at once, while the tokens land half a second later or more,
// so a token's colour replaces the reloaded one. If several land, each overwrites the one before.
void LayerEditorBoard::flyCaughtBubblesToShooter(float delay) {
  const engine::Vec2 end = bottomBubblePoses[0];
  for (const engine::RefPtr<Bubble>& caught : caughtColourBubbles) {
    if (!caught) continue;
    const engine::Vec2 start = caught->getPosition();
    // The first control point lies behind the start, seen from the cannon, so the token draws back
    // before it dives: 700 points away, it is set 100 points further off.
    const engine::BezierConfig curve{start + (start - end) / 7, getCurveControlPointRight(start, end, 0.15f, 0.7f),
                                     end};
    // The colour is fixed now and copied into the callback. A token's own colour field takes
    // precedence over color().
    BubbleColors colour = caught->color();
    if (const auto* token = dynamic_cast<const ColourTokenBubble*>(caught.get())) colour = token->colour;
    caught->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseCubicIn::create(engine::BezierTo::create(kCaughtFlight, curve)),
        engine::CallFunc::create([this, colour, end] {
          playSound("bd_sub_skeleton", false);
          if (!shooterBubbles.empty() && shooterBubbles[0]) {
            if (NormalBubble* current = shooterBubbles[0]->asNormalBubble()) current->colour = colour;
            shooterBubbles[0]->refresh();
          }
          playLayoutEffectOnce(this, "begin/data_composition.csb", end, kCaughtLandingFrames);
        }),
        engine::RemoveSelf::create()));
    LayerGameplay::playMotionStreak(
        boardNode.get(), start,
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::EaseCubicIn::create(engine::BezierTo::create(kCaughtFlight, curve)),
                                 engine::RemoveSelf::create()));
  }
  // Empties the list so that the next turn end does not fly the same tokens again; the running
  // actions still remove them from the scene.
  caughtColourBubbles.clear();
}

// Reuses the two queue bubbles: slot 0 takes the next colour and jumps up from slot 1, while slot
// 1 receives a newly picked one. With no shots left, or no counter, the continue offer is opened
// instead, unless the level is complete.
void LayerEditorBoard::reloadShooter(float delay) {
  if (!shotsCounter || shotsCounter->shotsLeft < 1) {
    updateGoals();
    if (!levelCompleted) openContinueOffer();
    return;
  }
  // A visible slot 0 means that no plain shot has left it, so the queue must not advance.
  if (shooterBubbles.size() != 2 || !shooterBubbles[0] || !shooterBubbles[1] || shooterBubbles[0]->isVisible()) return;
  if (!isKind(shooterBubbles[0].get(), BubbleTypes::Normal)) {
    shooterBubbles[0]->removeFromParent();
    // It takes the next bubble's colour below: no draw for a colour of its own.
    NormalBubble* fresh = NormalBubble::create(shooterBubbles[1]->color());
    if (fresh == nullptr) return;
    fresh->setScale(bubbleScale);
    addChild(fresh);
    fresh->setVisible(false);
    shooterBubbles[0] = fresh;
  }
  Bubble* current = shooterBubbles[0].get();
  Bubble* next = shooterBubbles[1].get();
  // Placed in slot 1 with the next bubble's colour, and below at its smaller scale, the current
  // bubble seems to be the next one moving up.
  current->setPosition(bottomBubblePoses[1]);
  current->stopAllActions();
  // Reads the next bubble's colour before the delayed callback below replaces it.
  if (NormalBubble* normal = current->asNormalBubble()) normal->colour = next->color();
  current->refresh();
  if (currentBubbleEffect) currentBubbleEffect->setVisible(false);
  recolourChameleonBubbles(visibleRowCount + kChameleonRowsBeyondVisible);
  current->setScale(bubbleScale * kNextScale);
  current->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Show::create(),
      engine::Spawn::create(engine::JumpTo::create(kReloadJump, bottomBubblePoses[0], kReloadJumpHeight, 1),
                            engine::ScaleTo::create(kReloadJump, bubbleScale)),
      engine::CallFunc::create([this, current] {
        // The level may have been completed during the delay and the jump, so this is checked
        // again at the end.
        if (levelCompleted) current->setVisible(false);
        if (currentBubbleEffect) currentBubbleEffect->setVisible(true);
        updateAimLineColour();
      })));
  // With one shot left there is no next bubble to show, so slot 1 gets scale 0, as in
  // updateShooterDisplay, and no colour is picked.
  if (shotsCounter->shotsLeft < 2) {
    next->setScale(0);
    return;
  }
  // Waits for the same delay as the jump, so slot 1 changes colour just as the other bubble sets
  // off from there.
  next->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, next] {
                                             if (NormalBubble* normal = next->asNormalBubble())
                                               normal->colour = pickNextShooterColour();
                                             next->refresh();
                                           }),
                                           engine::ScaleTo::create(kReloadJump, bubbleScale * kNextScale)));
}

void LayerEditorBoard::openContinueOffer() {
  engine::Node* parent = getParent();
  const std::string name = getNameById(kSlotContinueOfferName);
  // The name doubles as a guard: both the reload and the close of a turn can come here, and the
  // second call finds the offer already open.
  if (parent == nullptr || parent->getChildByName(name) != nullptr) return;
  ENGINE_LOG_INFO("editor board: no shots left, the continue offer opens");
  LayerContinueOffer* offer = LayerContinueOffer::create();
  if (offer == nullptr) return;
  offer->board = this;
  parent->addChild(offer, 0, name);
}
