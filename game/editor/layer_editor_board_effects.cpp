// The editor board's removal effects: what takes a hit instead of the bubble,
// the gift, and what a bubble's going sets off once its delay has run (the
// neighbours, the tokens it carried, the effect of its kind on the table the
// play board shares, the bottom-rows tail and the score).
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/board/removal_effect_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

namespace {

// In this level mode each solid normal bubble that goes lowers the target count on the HUD by one.
constexpr int kClearBoardMode = 0;
// The node of a bubble that went stays this long after its removal played.
constexpr float kGoneNodeLinger = 0.41666666f;
constexpr int kEffectFrames = 60;
// The score: 10 a combo step, and 10 for a group member or 50 for anything else.
constexpr int kComboPoints = 10;
constexpr int kGroupPoints = 10;
constexpr int kAreaPoints = 50;
// The bottom-rows ball's sweep, turned by the bubble's heading.
constexpr int kSweepSlot = 320;
// Seventy frames at 60 a second last the 1.1666666 s after which the node is removed, so the two
// values belong together.
constexpr int kSweepFrames = 70;
constexpr float kSweepSeconds = 1.1666666f;
// Shots flying to the counter.
constexpr float kSpreadWaitBase = 0.3f;
// Added for each further shot so that they leave one after another: the third countdown shot waits
// 0.3 + 2 * 0.1 = 0.5 s.
constexpr float kCountdownWaitStep = 0.1f;
constexpr float kPlusTwoWaitStep = 0.1f;
constexpr float kMinusTwoWaitStep = 0.2f;
constexpr float kSpreadSpriteScale = 0.7f;
constexpr float kCountdownLandingScale = 1.5f;
constexpr const char* kPlusShot = "begin/moscow/cake/take_waste.png";
constexpr const char* kMinusShot = "begin/moscow/cake/take_computer.png";
// The minus-two sound plays at most once in this many seconds.
constexpr int kFewerShotsSoundGap = 2;
// The colour-charge jar.
constexpr int kChargeFill = 30;
constexpr int kPlainFill = 5;
constexpr float kJarFullEffectScale = 1.5f;
// Indexed by colour number minus one, and the slots are not in rising order: colour 2 uses 330 and
// colour 4 uses 328.
constexpr int kJarFillChildSlots[] = {327, 330, 329, 328};

// Passes null through, so it can be wrapped straight around a call that may give no effect node.
engine::Node* scaled(engine::Node* node, float scale) {
  if (node != nullptr) node->setScale(scale);
  return node;
}

// A name-table layout played from frame 0 to the last one and removed after the seconds.
engine::Node* playSlotEffect(engine::Node* parent, int slot, int lastFrame, float seconds, engine::Vec2 at,
                             float scale) {
  // Null comes back when there is no parent or the layout cannot be created, so callers test the
  // result before turning or mirroring the effect.
  if (parent == nullptr) return nullptr;
  const std::string path = getNameById(slot);
  engine::Node* effect = engine::LayoutReader::createNode(path);
  if (effect == nullptr) {
    ENGINE_LOG_WARN("editor board: no removal effect %s", path.c_str());
    return nullptr;
  }
  parent->addChild(effect);
  effect->setPosition(at);
  effect->setScale(scale);
  // A layout without a timeline is still shown, just without movement.
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(path)) {
    timeline->runOn(effect);
    timeline->play(0, lastFrame, false);
  }
  // The node goes after the given seconds, not when the timeline ends, so too short a time would
  // cut the animation off.
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
  return effect;
}

}  // namespace

// Static, so the limit on this sound is shared by all editor boards and not counted for each one.
std::int32_t LayerEditorBoard::lastFewerShotsSoundTime = 0;

// Takes one hit on a bubble. Chain, dirt, rope and gift are tried in this order and the first that
// applies uses up the hit: a chained bubble under dirt loses its chain first and keeps the dirt
// for another hit. With none of them the bubble itself goes.
void LayerEditorBoard::removeBubbleWithEffect(Bubble* bubble, float delay) {
  if (bubble == nullptr) return;
  // Keeps the bubble alive to the end of this method, even when its place in the grid is given to
  // another.
  const engine::RefPtr<Bubble> keep(bubble);
  const PlateIdx cell{bubble->column, bubble->row};
  // The step runs as an action on the bubble itself, so it depends on that node staying on the
  // board until the delay is over.
  const auto after = [bubble, delay](std::function<void()> step) {
    bubble->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
  };
  // The chain takes one removal.
  if (bubble->chain) {
    breakChainAfter(bubble, delay);
    return;
  }
  // The dirt cover comes off at once.
  if (bubble->hasAttachment(BubbleAttachment::Dirt)) {
    // The bubble stays, so its delay must be cleared. Otherwise the areas would go on treating it
    // as already taken.
    bubble->markDelay = kUnmarked;
    bubble->setAttachment(BubbleAttachment::Dirt, false);
    bubble->refresh();
    return;
  }
  // A tied bubble is only roped afterwards.
  if (bubble->ropeState == 2) {
    after([this, bubble] {
      playSound("bd_pla_standard", false);
      // Cleared only when the delay has run out, so until then other areas still see the bubble as
      // taken. With ropeState at 1 the next hit passes this case and goes on to the later ones.
      bubble->markDelay = kUnmarked;
      bubble->ropeState = 1;
      playLayoutEffectOnce(effectsNode.get(), "begin/sql_spend.csb", bubble->getPosition(), kEffectFrames);
      bubble->refresh();
    });
    return;
  }
  // The gift is swapped for its booster at once, without waiting for the delay. The method returns
  // before the removal sequence, so playRemovalEffect is not run from here and no score is added.
  if (isKind(bubble, BubbleTypes::Gift)) {
    Bubble* booster = openGiftBubble(effectsNode.get(), bubble->getPosition(), bubbleScale, randomInt());
    if (booster == nullptr) return;
    if (boardNode) boardNode->addChild(booster);
    setBubbleAt(cell, booster, true);
    return;
  }
  // The cell gets its placeholder now, while the old bubble stays visible until the delay is over.
  // From here on a lookup by cell no longer finds the bubble that is going.
  if (Bubble* placeholder = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
    if (boardNode) boardNode->addChild(placeholder);
    setBubbleAt(cell, placeholder, false);
  }
  // Hiding comes before the effect on purpose: playRemovalEffect shows a bubble of the bottom-rows
  // sweep again, and a later hide would undo that. The linger then gives it time on screen before
  // the node is removed.
  bubble->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create(),
                               engine::CallFunc::create([this, cell, bubble] { playRemovalEffect(cell, bubble); }),
                               engine::DelayTime::create(kGoneNodeLinger), engine::RemoveSelf::create()));
}

// Runs when the delay is over. The grid already holds the placeholder, so cell is used to reach
// the neighbours, while kind, mark and tokens are read from the bubble passed in.
void LayerEditorBoard::playRemovalEffect(PlateIdx cell, Bubble* bubble) {
  // Holds the bubble through the many calls below, some of which get it as an argument.
  const engine::RefPtr<Bubble> keep(bubble);
  const engine::Vec2 at = bubble->getPosition();
  clearNeighbourAttachment2(cell);
  thawNeighboursAndOpenGifts(cell);
  releaseRopeGroup(bubble);
  convertNeighboursOnPop(bubble);
  if (bubble->hasCode()) spawnGlowworm(at);
  if (levelMode == kClearBoardMode && bubble->isSolidNormal() && hud) hud->changeTargetCount(-1);
  collectGoalItem(bubble);
  releaseChain(bubble);
  // The shots and their flight are not limited, just the sound. If it played at second 100, a
  // removal at 101 is silent and one at 102 is heard again.
  if (takeTwoShots(bubble)) {
    const std::int32_t now = getNowSecs();
    if (now - lastFewerShotsSoundTime >= kFewerShotsSoundGap) {
      lastFewerShotsSoundTime = now;
      playSound("bd_sci_associative", false);
    }
  }
  // Comes after the loss, and the order matters because the count stops at zero. With one shot
  // left, taking two and then adding two gives 2; the other way round would give 1.
  grantExtraShots(bubble);
  feedColourJar(bubble);
  // A negative angle means there is no shield, so 0 is a valid shield direction.
  if (bubble->shieldAngle >= 0)
    scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_declaration.csb", at, kEffectFrames), bubbleScale);

  const int kind = bubble->kind;
  if (isKind(bubble, BubbleTypes::Cracking))
    if (auto* cracking = dynamic_cast<CrackingBubble*>(bubble); cracking != nullptr && cracking->crackNode) {
      // The crack picture is detached and the pointer cleared, so nothing later works on a node
      // that has left its parent.
      cracking->crackNode->removeFromParent();
      cracking->crackNode = nullptr;
    }
  // The table can give a layout or a timeline to play and, apart from that, a step for the switch
  // below. If a row has both pictures, the layout wins.
  const KindRemovalEffect removal = kindRemovalEffect(kind, RemovalBoard::Editor);
  if (const RemovalLayoutRow* row = removal.layout) {
    if (!row->soundAfter && row->sound != nullptr) playSound(row->sound, false);
    // A row may name its layout directly; without a name the slot number is looked up in the name
    // table.
    scaled(playLayoutEffectOnce(effectsNode.get(), row->layout != nullptr ? row->layout : getNameById(row->slot), at,
                                row->frames),
           bubbleScale);
    if (row->soundAfter && row->sound != nullptr) playSound(row->sound, false);
  } else if (const RemovalTimelineRow* timeline = removal.timeline) {
    playSound(timeline->sound, false);
    engine::Node* effect =
        playSlotEffect(effectsNode.get(), timeline->slot, timeline->lastFrame, timeline->seconds, at, bubbleScale);
    // On odd rows the picture is mirrored. This must follow playSlotEffect, which sets both scales
    // and would undo the negative one.
    if (effect != nullptr && isKind(bubble, BubbleTypes::Prop) && (cell.row & 1) != 0) effect->setScaleX(-bubbleScale);
    // The picture is turned by the same angle that markArrowPath followed, so it points along the
    // cells that were marked.
    if (auto* arrow = dynamic_cast<ArrowBubble*>(bubble); effect != nullptr && arrow != nullptr)
      effect->setRotation(static_cast<float>(arrow->angle));
  }
  switch (removal.step) {
    case KindRemovalStep::FlipShot:
      if (auto* flip = dynamic_cast<FlipBubble*>(bubble)) {
        const bool plus = flip->direction == 1;
        playSound(plus ? "bd_uni_third" : "bd_pas_suspend", false);
        scaled(playLayoutEffectOnce(effectsNode.get(), plus ? "begin/sql_place.csb" : "begin/sql_rule.csb", at,
                                    kEffectFrames),
               bubbleScale);
        // The count changes at once and stops at zero; the flying picture is started separately
        // and carries a callback that updates the shooter display.
        if (shotsCounter) shotsCounter->shotsLeft = std::max(0, shotsCounter->shotsLeft + (plus ? 1 : -1));
        flyShotToCounter(ShotCounterFlight{this, &hudLink_, [this] { updateShooterDisplay(); }}, at,
                         plus ? kPlusShot : kMinusShot, 1, 0,
                         plus ? "begin/sql_symbol.csb" : "begin/sql_difference.csb", 1);
      }
      break;
    case KindRemovalStep::CountdownShots:
      if (auto* countdown = dynamic_cast<CountdownBubble*>(bubble)) {
        // A negative count is treated as 0: the sound still plays, but no shots are added and none
        // fly.
        const int shots = std::max(0, countdown->count);
        // The full number is added before the flights begin, so the count does not depend on the
        // animation.
        if (shotsCounter) shotsCounter->shotsLeft += shots;
        playSound("bd_uni_third", false);
        for (int i = 0; i < shots; ++i) {
          scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_place.csb", at, kEffectFrames), bubbleScale);
          flyShotToCounter(ShotCounterFlight{this, &hudLink_, [this] { updateShooterDisplay(); }}, at, kPlusShot,
                           kSpreadSpriteScale, kSpreadWaitBase + kCountdownWaitStep * static_cast<float>(i),
                           "begin/sql_symbol.csb", kCountdownLandingScale * bubbleScale);
        }
      }
      break;
    case KindRemovalStep::PopAssist:
      // The first armed one of a turn brings the continue offer.
      if (auto* assist = dynamic_cast<PopAssistBubble*>(bubble);
          assist != nullptr && assist->popEffect && !continueOfferPending) {
        // Set before the effect, so a second bubble of this kind finds the offer pending and does
        // nothing. Bubbles taken by a cone or the bottom-rows sweep do not get here, as their
        // popEffect was cleared.
        continueOfferPending = true;
        playSound("bd_mir_garden", false);
        scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_borrow.csb", at, 180), bubbleScale);
      }
      break;
    case KindRemovalStep::JarDrain:
      // Drains taken by a cone or the bottom-rows sweep had popEffect cleared when they were
      // marked, and so leave the jars as they are.
      if (auto* drain = dynamic_cast<JarDrainBubble*>(bubble); drain != nullptr && drain->popEffect) {
        playSound("bd_bur_sequential", false);
        scaled(playLayoutEffectOnce(effectsNode.get(), "begin/data_someone.csb", at, 35), bubbleScale);
        if (colourJar) colourJar->emptyAllJars();
      }
      break;
    case KindRemovalStep::LiveCounterNeighbours:
      for (Bubble* neighbour : getNeighbourBubbles(cell))
        if (neighbour->coverState > 0) {
          // The cover goes in a single step, whatever its state was: 3 becomes 0 just as 1 does.
          neighbour->coverState = 0;
          neighbour->refresh();
        }
      break;
    case KindRemovalStep::LinkedEffect: releaseLinkedEffect(bubble); break;
    case KindRemovalStep::LineBlasterBeam:
      if (auto* blaster = dynamic_cast<LineBlasterBubble*>(bubble))
        playLineBlasterBeam(effectsNode.get(), blaster, bubbleScale);
      break;
    case KindRemovalStep::Surprise: grantPopReward(at); break;
    case KindRemovalStep::BottleTargets: flySparksToTargets(bubble); break;
    case KindRemovalStep::ColourBurst: paintAreaOneColour(cell); break;
    case KindRemovalStep::PaintGlass:
      if (const auto* paint = dynamic_cast<const PaintBubble*>(bubble)) turnAreaToGlass(cell, paint->colour);
      break;
    case KindRemovalStep::ConeBlaster: playVolcanoEffect(bubble); break;
    case KindRemovalStep::PlainPop:
      playSound("bd_exa_canadian", false);
      playBubblePop(effectsNode.get(), bubble, bubbleScale);
      break;
    default: break;
  }

  if (bubble->markType == MarkSpecialBallArea) {
    // The removal sequence hid the bubble just before this call. It is shown again and stays for
    // the linger time while the sweep layout plays over it.
    bubble->setVisible(true);
    if (engine::Node* sweep =
            playSlotEffect(effectsNode.get(), kSweepSlot, kSweepFrames, kSweepSeconds, at, bubbleScale))
      sweep->setRotation(static_cast<float>(bubble->getTag()));
  }
  if (bubble->hasAttachment(BubbleAttachment::Net)) {
    bubble->setAttachment(BubbleAttachment::Net, false);
    bubble->refresh();
  }
  // An empty cell reached by an area makes its neighbours react but scores nothing.
  if (bubble->isEmpty()) return;
  // With dropCount at 2, a bubble of the matched group scores 10 * 2 + 10 = 30, and one taken by
  // an area 10 * 2 + 50 = 70.
  ItemStarMeter::addScore(kComboPoints * dropCount + (bubble->markType == MarkGroup ? kGroupPoints : kAreaPoints));
}

// The result says whether the bubble carried the token, not whether shots were really lost. The
// caller uses it to decide on the sound.
bool LayerEditorBoard::takeTwoShots(Bubble* bubble) {
  if (bubble == nullptr || !bubble->minusTwo) return false;
  const engine::Vec2 at = bubble->getPosition();
  scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_pennypence.csb", at, kEffectFrames), bubbleScale);
  for (int i = 0; i < 2; ++i) {
    // Held at zero on each step. With one shot left the count goes to 0 and stays there, yet both
    // pictures still fly.
    if (shotsCounter) shotsCounter->shotsLeft = std::max(0, shotsCounter->shotsLeft - 1);
    flyShotToCounter(ShotCounterFlight{this, &hudLink_, [this] { updateShooterDisplay(); }}, at, kMinusShot,
                     kSpreadSpriteScale, kSpreadWaitBase + kMinusTwoWaitStep * static_cast<float>(i),
                     "begin/sql_difference.csb", 1);
  }
  return true;
}

// The counterpart of takeTwoShots, but it plays its own sound on each call, with no time limit
// between them.
bool LayerEditorBoard::grantExtraShots(Bubble* bubble) {
  if (bubble == nullptr || !bubble->plusTwo) return false;
  const engine::Vec2 at = bubble->getPosition();
  playSound("bd_uni_third", false);
  scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_candidate.csb", at, kEffectFrames), bubbleScale);
  for (int k = 0; k < 2; ++k) {
    if (shotsCounter) shotsCounter->shotsLeft = std::max(0, shotsCounter->shotsLeft + 1);
    // The two flights start 0.3 s and 0.4 s from now, while the count has already been raised.
    flyShotToCounter(ShotCounterFlight{this, &hudLink_, [this] { updateShooterDisplay(); }}, at, kPlusShot,
                     kSpreadSpriteScale, kSpreadWaitBase + kPlusTwoWaitStep * static_cast<float>(k),
                     "begin/sql_symbol.csb", 1);
  }
  return true;
}

// Needs a bubble of kind Normal and a jar. True is returned just for a fill booster that filled
// its ball; an ordinary charge returns false even though the jar was fed.
bool LayerEditorBoard::feedColourJar(Bubble* bubble) {
  NormalBubble* normal = bubble != nullptr ? bubble->asNormalBubble() : nullptr;
  if (normal == nullptr || !isKind(bubble, BubbleTypes::Normal) || !colourJar) return false;
  const engine::Vec2 at = bubble->getPosition();
  if (normal->fillBooster) {
    // If the jar refuses the full fill, the method ends here: no effect is shown, and the smaller
    // charges below are not tried instead.
    if (!colourJar->fillBallFull(normal->colour, at)) return false;
    playSound("bd_def_yourselves", false);
    engine::Node* effect =
        scaled(playLayoutEffectOnce(effectsNode.get(), "begin/sql_generating.csb", at, kEffectFrames),
               bubbleScale * kJarFullEffectScale);
    const int colour = static_cast<int>(normal->colour);
    // The range test guards the table index, which is colour minus one. Colour 3 reads entry 2,
    // slot 329, and shows the child of that name; colours outside 1 to 4 show none.
    if (effect != nullptr && colour >= 1 && colour <= 4)
      if (engine::Node* child = effect->getChildByName(getNameById(kJarFillChildSlots[colour - 1])))
        child->setVisible(true);
    return true;
  }
  // A bubble that carries a walker (its jar charge marker) charges the jar.
  if (bubble->jarChargeMarker >= 0) {
    // A marker of 0 or more charges 30 and plays the sound if the jar reports success. This case
    // comes first, so such a bubble does not also add the 5 of the plain case.
    if (colourJar->fillBall(normal->colour, at, kChargeFill)) playSound("bd_pos_transitive", false);
  } else if (bubble->matchesColour(BubbleColors::Blue, false, true)) {
    // The plain charge is silent. A normal bubble that has no marker and fails the colour test
    // adds nothing.
    colourJar->fillBall(normal->colour, at, kPlainFill);
  }
  return false;
}
