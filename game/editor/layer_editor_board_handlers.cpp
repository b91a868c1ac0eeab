// The editor board's handlers of what a removal sets off and of the rotation
// step: ice, gifts, ropes and the neighbours' conversions, the gem and the event
// tickets, chain locks, the kind-10 prize and its coin, glowworms, sparks and
// the area effects of the windmill, the paint bubble and the cone blaster. The
// rules the play board has too are shared (board_object_rules.h).
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/area_rules.h"
#include "game/board/board_marks.h"
#include "game/board/event_tickets.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/colour_flower_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/ice_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"

namespace {

constexpr int kEffectFrames = 60;
// The glowworm set free by a removal.
constexpr const char* kGlowwormSkeleton = "att_online/att_software/elves.skel";
constexpr const char* kGlowwormAtlas = "att_online/att_software/elves.atlas";
constexpr float kGlowwormHitSpeed = 2;
constexpr float kGlowwormScale = 0.8f;
constexpr float kGlowwormSettle = 0.25f;
// The cone blaster's fireballs.
constexpr int kBigConeStage = 3;
constexpr int kBigConeRows = 5;
constexpr int kConeRows = 3;
constexpr int kSlotBigConeChild = 253;
constexpr int kSlotConeChild = 252;
constexpr const char* kFireball = "begin/moscow/hyperlink/traf_profile.png";
constexpr const char* kFireballOut = "begin/moscow/hyperlink/traf_commit.png";
constexpr float kFireballSpin = 360;
constexpr float kFireballRowStep = 0.1f;
constexpr float kFireballGrow = 0.5f;
constexpr float kFireballFade = 0.5f;

// Tests the kind as well as the class, because the two can part: a flower turned into a normal
// bubble keeps its C++ class and only changes its kind. The cast alone would still treat it as a
// flower.
template <typename Kind>
Kind* as(Bubble* bubble, BubbleTypes kind) {
  return bubble != nullptr && bubble->kind == static_cast<int>(kind) ? dynamic_cast<Kind*>(bubble) : nullptr;
}

}  // namespace

// setBubbleAt does not attach the bubble to a node, so that happens here first. The old bubble of
// the cell is taken off the scene.
void LayerEditorBoard::Access::putInCell(PlateIdx cell, Bubble* bubble) {
  if (board_.boardNode) board_.boardNode->addChild(bubble);
  board_.setBubbleAt(cell, bubble, true);
}

// Changes only the slot and the bubble's own indexes; its position on screen stays, which leaves
// room for a caller to animate the move. Nothing is checked: the cell must lie in the grid and the
// bubble must not be null.
void LayerEditorBoard::Access::setGridSlot(PlateIdx cell, Bubble* bubble) {
  board_.grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = bubble;
  bubble->column = cell.column;
  bubble->row = cell.row;
}

void LayerEditorBoard::Access::runLater(float delay, std::function<void()> step) {
  // The step is an action of the board node, so it depends on that node's actions running and is
  // lost if they are stopped.
  board_.runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
}

// --- Rotation step ----------------------------------------------------------------------------

bool LayerEditorBoard::advanceRotatingObjects() {
  // The flags gather what happened in the whole pass, so each sound plays at most once however
  // many objects moved. Only hub is returned: the caller learns whether a linked bubble turned its
  // ring.
  bool hub = false;
  bool turned = false;
  bool walked = false;
  // Starts one row below the filled ones, kept inside the grid: 7 filled rows start at row 7,
  // while 10 filled rows out of 10 start at row 9.
  for (int row = std::min(filledRowCount, rowCount - 1); row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      if (getBubbleAt(cell) == nullptr) continue;
      // The cell is looked up afresh for each test, since turnRing works on the grid. The tests
      // further down do not check for null, so turning a ring must leave its centre cell occupied.
      if (auto* linked = as<LinkedBubble>(getBubbleAt(cell), BubbleTypes::Linked)) {
        linked->playAnimation();
        turnRing(access_, cell, linked->step, BubbleTypes::Linked);
        hub = true;
      }
      if (auto* rotor = as<RotorBubble>(getBubbleAt(cell), BubbleTypes::Rotor)) {
        rotor->rotateStep();
        turned = true;
      }
      if (getBubbleAt(cell)->shieldAngle >= 0) {
        getBubbleAt(cell)->rotateShield();
        turned = true;
      }
      // The hop has to stand left of the ||. With walked first, the first success would
      // short-circuit the expression and no later walker would move in this step.
      if (Bubble* carrier = getBubbleAt(cell); carrier->jarChargeMarker >= 0)
        walked = hopWalker(access_, cell, *carrier, kEditorWalkerHop) || walked;
    }
  if (walked) playSound("bd_ord_throw", false);
  if (hub) playSound("bd_lin_only", false);
  if (turned) playSound("bd_ded_xml", false);
  return hub;
}

// --- Neighbours of a removal --------------------------------------------------------------------

void LayerEditorBoard::thawNeighboursAndOpenGifts(PlateIdx cell) { ::thawNeighboursAndOpenGifts(access_, cell); }

void LayerEditorBoard::releaseRopeGroup(Bubble* bubble) { ::releaseRopeGroup(access_, bubble); }

// Applies the effect of one removed bubble to its direct neighbours. The bubble's column and row
// must still name its old cell, though it need not be in the grid any more. Kinds other than solid
// normal and colour car change nothing.
void LayerEditorBoard::convertNeighboursOnPop(Bubble* bubble) {
  if (bubble == nullptr || (!bubble->isSolidNormal() && !isKind(bubble, BubbleTypes::ColourCar))) return;
  const BubbleColors removedColour = bubble->color();
  // A crown has no colour to pass on, so a level colour is drawn each time this is called. Two
  // flowers beside the same crown can thus end up in different colours.
  const auto colourFor = [this, removedColour] {
    return removedColour == BubbleColors::Crown ? pickLevelColour() : removedColour;
  };
  for (const PlateIdx around : getNeighbours(PlateIdx{bubble->column, bubble->row})) {
    Bubble* near = getBubbleAt(around);
    if (near == nullptr) continue;
    if (auto* flower = as<ColourFlowerBubble>(near, BubbleTypes::ColourFlower)) {
      near->kind = static_cast<int>(BubbleTypes::Normal);
      playSound("bubble_change", false);
      flower->colour = colourFor();
      flower->revertToNormal();
      // Flower cells are noted for later handling; thawed ice is not added to the list.
      recolouredCells.push_back(around);
    } else if (auto* ice = as<IceBubble>(near, BubbleTypes::Ice)) {
      const BubbleColors colour = colourFor();
      ice->colour = colour;
      // Without a colour it stays an ice bubble.
      if (colour != BubbleColors::None) {
        playSound("bd_cli_lvalue", false);
        ice->revertToNormal();
        near->kind = static_cast<int>(BubbleTypes::Normal);
      }
    }
    // Checked after the conversions and not as an alternative to them, so a neighbour can change
    // kind and lose its cover in the same removal. Any positive cover state goes to 0 in one step.
    if (near->coverState > 0) {
      near->coverState = 0;
      near->refresh();
    }
    // Loosens the rope by one stage, from 2 to 1, and only if the removed bubble was not roped
    // itself.
    if (near->ropeState == 2 && bubble->ropeState < 1) {
      near->ropeState = 1;
      near->refresh();
      playSound("bd_pla_standard", false);
      playLayoutEffectOnce(effectsNode.get(), "begin/sql_spend.csb", near->getPosition(), kEffectFrames);
    }
  }
}

// Returns true only if a gem took off. Event tickets are handed out in both cases and do not
// affect the result.
bool LayerEditorBoard::collectGoalItem(Bubble* bubble) {
  if (bubble == nullptr) return false;
  bool flew = false;
  if (const NormalBubble* normal = bubble->asNormalBubble(); normal != nullptr && bubble->hasGem()) {
    flyGoalGem(access_, hudLink_, *normal, bubble->getPosition(), kEditorGemPath, true);
    flew = true;
  }
  giveEventCollectibles(bubble);
  return flew;
}

// Any normal bubble hands its tickets out, a faded one too, as on the play board: none is lost.
void LayerEditorBoard::giveEventCollectibles(Bubble* bubble) { handOutEventTickets(bubble); }

// --- Removal handlers -------------------------------------------------------------------------------

void LayerEditorBoard::releaseChain(Bubble* bubble) {
  // The shared rule decides whether and where the lock opens; only the sound and the effect are
  // supplied from here.
  releaseChainLock(access_, bubble, [this](engine::Vec2 at) {
    playSound("bd_bre_key", false);
    playLayoutEffectOnce(effectsNode.get(), "begin/sql_shepherd.csb", at, kEffectFrames);
  });
}

// One random draw, together with whether a special ball is already armed, chooses between a coin
// and a booster ball that flies to the cannon. If no booster bubble can be made, there is no
// prize.
void LayerEditorBoard::grantPopReward(engine::Vec2 at) {
  if (prizeIsCoin(randomInt(), LayerCannonSpecialBall::isArmed())) {
    flyCoinToHud(at);
    return;
  }
  Bubble* booster = Bubble::createRandomBoosterBubble();
  if (booster == nullptr) return;
  ENGINE_LOG_INFO("editor board: the prize is booster bubble kind %d", booster->kind);
  flyPrizeBallToCannon(effectsNode.get(), booster, at, bottomBubblePoses[0], bubbleScale,
                       LayerCannonSpecialBall::boosterIndex, [this](int index) {
                         // A ball the board gives costs nothing and cannot be cancelled.
                         useBooster(index, false);
                         if (hud && hud->cancelButton) hud->cancelButton->setVisible(false);
                       });
}

void LayerEditorBoard::flyCoinToHud(engine::Vec2 at) { ::flyCoinToHud(access_, hudLink_, at); }

// Puts a glowworm at the given point and lists it in glowworms. Nothing here removes it, so it
// stays on effectsNode until other code takes it away.
void LayerEditorBoard::spawnGlowworm(engine::Vec2 at) {
  playSound("bd_doo_ski", false);
  engine::SkeletonAnimation* glowworm =
      engine::SkeletonAnimation::createWithFile(kGlowwormSkeleton, kGlowwormAtlas, 1.0f);
  if (glowworm == nullptr) {
    ENGINE_LOG_WARN("editor board: no glowworm skeleton %s", kGlowwormSkeleton);
    return;
  }
  if (!effectsNode) return;
  effectsNode->addChild(glowworm);
  glowworms.emplace_back(glowworm);
  glowworm->setTimeScale(kGlowwormHitSpeed);
  glowworm->setPosition(at);
  glowworm->setScale(bubbleScale * kGlowwormScale);
  glowworm->setAnimation(0, "3_hit", false);
  // At double speed the quarter second covers half a second of the hit animation, then the idle
  // loop starts at normal speed. The action belongs to the glowworm itself, so the captured
  // pointer is used only while that node is running it.
  glowworm->runAction(
      engine::Sequence::create(engine::DelayTime::create(kGlowwormSettle), engine::CallFunc::create([glowworm] {
                                 glowworm->setTimeScale(1);
                                 glowworm->setAnimation(0, "animation", true);
                               })));
}

void LayerEditorBoard::flySparksToTargets(Bubble* bubble) {
  // Bubbles of another kind, and null, are ignored.
  if (auto* bottle = as<ColourBottleBubble>(bubble, BubbleTypes::ColourBottle)) ::flySparksToTargets(access_, bottle);
}

void LayerEditorBoard::paintAreaOneColour(PlateIdx cell) { ::paintAreaOneColour(access_, cell); }

void LayerEditorBoard::turnAreaToGlass(PlateIdx cell, BubbleColors colour) { ::turnAreaToGlass(access_, cell, colour); }

// Purely visual: it sends a fireball to each occupied cell of the cone but neither marks nor
// removes the bubbles there.
void LayerEditorBoard::playVolcanoEffect(Bubble* bubble) {
  auto* volcano = as<ConeBlasterBubble>(bubble, BubbleTypes::ConeBlaster);
  if (volcano == nullptr || !effectsNode) return;
  const engine::Vec2 at = volcano->getPosition();
  const bool big = volcano->variant == kBigConeStage;
  const int rows = big ? kBigConeRows : kConeRows;
  playSound("bd_aus_late", false);
  if (engine::Node* effect = playLayoutEffectOnce(effectsNode.get(), "begin/sql_represent.csb", at, kEffectFrames)) {
    effect->setScale(bubbleScale);
    // The layout holds a child for each size, and one of them is hidden according to the blaster's
    // stage.
    if (engine::Node* child = effect->getChildByName(getNameById(big ? kSlotBigConeChild : kSlotConeChild)))
      child->setVisible(false);
  }
  // An unmarked bubble has a negative delay, which would not do as a waiting time, so it counts as
  // 0.
  const float wait = std::max(0.0f, volcano->markDelay);
  for (const ConeCell& cone : coneCells(PlateIdx{volcano->column, volcano->row}, rows)) {
    const Bubble* target = getBubbleAt(cone.cell);
    if (target == nullptr) continue;
    // rowUp counts from 1 for the nearest row, so i is 0 there and the flight time below grows
    // with the distance.
    const int i = cone.rowUp - 1;
    engine::Node* fireball = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kFireball);
    // Without the picture the empty node still flies and is cleaned up as usual, which is why the
    // later step tests picture for null.
    if (sprite != nullptr) {
      fireball->addChild(sprite);
      sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, kFireballSpin)));
    }
    fireball->setPosition(at);
    // Keeps the fireball invisible until the wait is over and ScaleTo lets it grow.
    fireball->setScale(0);
    effectsNode->addChild(fireball);
    const engine::Vec2 to = cellToPosition(cone.cell);
    // The delayed steps run long after this function returns, so these references keep the ball
    // and its picture alive until the sequence is done.
    const engine::RefPtr<engine::Node> ball(fireball);
    const engine::RefPtr<engine::Sprite> picture(sprite);
    // The timing runs on a helper node of its own, not on the ball, so removing the ball does not
    // cut off the sequence. RemoveSelf then takes the helper away.
    engine::Node* carrier = engine::Node::create();
    addChild(carrier);
    // Flights last 0.3 s to the first row, 0.6 s to the second and 0.9 s to the third. The second
    // delay equals the longest flight, 0.9 s for 3 rows or 1.5 s for 5, so all fireballs burst
    // together once the farthest has arrived. With no wait, a small cone is finished after 0.9 +
    // 0.5 = 1.4 s.
    carrier->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([this, ball, to, i] {
          ball->runAction(engine::MoveTo::create(static_cast<float>(3 * i + 3) * kFireballRowStep, to));
          ball->runAction(engine::ScaleTo::create(kFireballGrow, bubbleScale));
        }),
        engine::DelayTime::create(static_cast<float>(rows * 3) * kFireballRowStep), engine::CallFunc::create([picture] {
          if (!picture) return;
          picture->setSpriteFrame(kFireballOut);
          picture->runAction(engine::FadeOut::create(kFireballFade));
        }),
        engine::DelayTime::create(kFireballFade), engine::CallFunc::create([ball] { ball->removeFromParent(); }),
        engine::RemoveSelf::create()));
  }
}
