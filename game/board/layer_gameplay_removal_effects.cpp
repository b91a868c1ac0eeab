// What the player sees and hears when a bubble has gone, and what its going sets
// off: the neighbours' reactions, the goal, chains, shots and jars, the effect of
// its kind with the kind's consequence, the tail of its mark and its score.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/board/removal_effect_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/jar_charge_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/core/game_clock.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

namespace {

// The fill of a jar that is just full.
constexpr float kFullJar = 100;

// Points for a removed bubble: level set 1 pays flat, the others by the combo; group pops pay less.
constexpr int kKeywordGroupPoints = 20;
constexpr int kKeywordOtherPoints = 39;
constexpr int kComboPoints = 10;
constexpr int kGroupPointsBase = 10;
constexpr int kOtherPointsBase = 50;

// The plain pop: its timeline's first frames, the node gone after a second.
constexpr int kEffectFrames = 60;

// At most one "shots taken" sound in this many seconds, over the whole run.
constexpr int kShotsTakenSoundGap = 2;

// Mark types with effects of their own.
constexpr int kMarkTail14 = 14;
constexpr int kMarkTail8 = 8;
constexpr int kMarkCauldronBlast = 12;
constexpr int kMarkIceBall = 13;
// An id in the name table, not a path: getNameById turns it into the layout path when the tail is
// played.
constexpr int kMarkTail8Slot = 320;
constexpr int kMarkTail8Frames = 70;
constexpr float kBoardMiddleX = 360;

// Moves flying to the shots counter.
constexpr float kMoveWaitBase = 0.3f;
// The i-th move waits 0.3 + 0.1 * i seconds, so three moves leave at 0.3, 0.4 and 0.5 s and are
// seen as separate sprites instead of one.
constexpr float kMoveWaitStep = 0.1f;
constexpr float kCountdownSpriteScale = 0.7f;
constexpr float kExtraMoveLandingScale = 1.5f;

// Kind 43's slider: first frame held, then its end.

// Kind 51's jar effect.
constexpr float kJarEffectScale = 1.5f;
// Ids of child names inside the jar effect's layout: getNameById gives the name and getChildByName
// finds the node to show.
constexpr int kJarOneFillSlot = 327;
constexpr int kJarThreeFillSlot = 329;
constexpr BubbleColors kJarOneColour = BubbleColors::Red;
constexpr BubbleColors kJarThreeColour = BubbleColors::Green;

// Kind 60 frees one to five glowworms; kind 50 three.
constexpr int kNestElves = 3;
constexpr int kMostBunchElves = 5;

// Kind 62's glowworms hop, then fly to the next shooter bubble.
constexpr float kBottleElfHop = 0.15f;
constexpr float kBottleElfWait = 0.2f;
constexpr float kBottleElfFlight = 0.25f;
// Counted from the landing. The hop, wait and flight take 0.15 + 0.2 + 0.25 = 0.6 s, so the
// glowworm is removed about 1.07 s after it appears.
constexpr float kBottleElfLinger = 0.46666f;

// Kind 66's bee.
constexpr float kBeeLifetime = 1.8777801f;
// The flight's steps are tied to these times: growing, flying and shrinking take 0.77778 + 0.5 +
// 0.5 = 1.77778 s, a tenth of a second less than kBeeLifetime. Lengthening a step means
// lengthening the lifetime too, or the bee goes before it has finished.
constexpr float kBeeFlyAfter = 0.77778f;
constexpr float kBeeInAfter = 1.2777801f;
constexpr float kBeeGrow = 0.77778f;
constexpr float kBeeFlight = 0.5f;
constexpr float kBeeShrink = 0.5f;

// Kind 67's broom sweeps across from the middle.
constexpr float kBroomLifetime = 2.7f;
// Leaves 1.6 s of the broom's 2.7 s lifetime for the sweep itself.
constexpr float kBroomSweepAfter = 1.1f;

// Lets a table row have no sound: a null name plays nothing.
void maybePlay(const char* sound) {
  if (sound != nullptr) playSound(sound, false);
}

}  // namespace

// Static, so the gap holds across all boards and is not reset when a new one is made.
std::int32_t LayerGameplay::lastShotsTakenSound = 0;
// Tells "never played" from a stamp of 0, so the first sound is not held back when the clock
// itself reads close to zero.
bool LayerGameplay::shotsTakenSoundPlayed = false;

void LayerGameplay::playShotsTakenSound() {
  const std::int32_t now = getNowSecs();
  // Works in whole seconds: after a sound at 100, requests at 100 and 101 are dropped and one at
  // 102 plays. A dropped request leaves the stamp alone, so a steady run of requests cannot keep
  // the sound muted.
  if (shotsTakenSoundPlayed && now - lastShotsTakenSound < kShotsTakenSoundGap) return;
  shotsTakenSoundPlayed = true;
  lastShotsTakenSound = now;
  playSound("bd_sci_associative", false);
}

// The length is in frames here, while playTimelineEffect takes seconds. The result may be null, so
// callers that turn the effect or look for its children check it first.
engine::Node* LayerGameplay::playRemovalLayout(const std::string& path, engine::Vec2 at, int frames, float scale) {
  engine::Node* effect = playLayoutEffect(effectLayer.get(), path, at, frames);
  if (effect != nullptr) effect->setScale(scale);
  return effect;
}

// Returns null when there is no effect layer or the layout cannot be created. The node belongs to
// the effect layer and removes itself after `seconds`, so a caller may adjust it at once but must
// not keep the pointer.
engine::Node* LayerGameplay::playTimelineEffect(int slot, int lastFrame, float seconds, engine::Vec2 at) {
  if (!effectLayer) return nullptr;
  const std::string path = getNameById(slot);
  engine::Node* effect = engine::LayoutReader::createNode(path);
  if (effect == nullptr) return nullptr;
  effectLayer->addChild(effect);
  effect->setPosition(at);
  effect->setScale(bubbleScale);
  // A layout without a timeline still shows, as a still picture, and is removed on time all the
  // same.
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(path)) {
    timeline->runOn(effect);
    timeline->play(0, lastFrame, false);
  }
  // The removal runs on its own clock and does not wait for the timeline, so `seconds` has to
  // cover the frames up to lastFrame or the animation is cut short.
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
  return effect;
}

engine::Vec2 LayerGameplay::shotsCounterTarget(engine::Vec2 fallback) const {
  return hudLink_.shotsCountWorldPosition(fallback);
}

// Only the show of a move travelling: the callers in playKindRemoval have already changed
// shotsLeft when they call this. The callback holds a plain `this`, so it must not run once the
// board is gone.
void LayerGameplay::flyMoveToShotsCounter(engine::Vec2 from, const std::string& frame, float spriteScale, float wait,
                                          const std::string& landing, float landingScale) {
  flyShotToCounter(ShotCounterFlight{this, &hudLink_, [this] { updateShooterDisplay(); }}, from, frame, spriteScale,
                   wait, landing, landingScale);
}

// The glowworm is handed over on landing, not on departure, so the next bubble gains nothing until
// about 0.6 s after the pop.
void LayerGameplay::flyBottleElfToShooter(engine::Vec2 from) {
  engine::Vec2 hop;
  engine::SkeletonAnimation* elf = createHoppingElf(this, from, hop);
  if (elf == nullptr) return;
  // The place is fixed at departure, but the bubble is looked up again on landing. If the
  // shooter's bubbles change during the flight, the one then at index 1 receives the glowworm.
  const engine::Vec2 slot1 = shooterSlot(1);
  elf->runAction(engine::Sequence::create(
      engine::MoveBy::create(kBottleElfHop, hop), engine::CallFunc::create([elf] { settleElf(elf); }),
      engine::DelayTime::create(kBottleElfWait), engine::MoveTo::create(kBottleElfFlight, slot1),
      engine::CallFunc::create([this, elf] {
        // The queue may be short or its second place empty by now; the glowworm then plays its
        // last animation and sound without joining a bubble.
        if (shooterBubbles.size() > 1 && shooterBubbles[1]) {
          Bubble* next = shooterBubbles[1].get();
          next->setAttachment(BubbleAttachment::Glowworms, true);
          // The attachment is only a flag, so the count is what lets several glowworms gather on
          // one bubble. playRemovalEffect later releases as many as this count says when the
          // bubble pops.
          ++next->glowwormCount;
          next->refresh();
        }
        elf->setAnimation(0, "4_last", true);
        playSound("bd_lon_icecream", false);
      }),
      engine::DelayTime::create(kBottleElfLinger), engine::RemoveSelf::create()));
}

// Works in two independent stages. The kind's row gives at most one visual, tried as layout, then
// timeline, then skeleton; after that the kind's step applies the consequence, even when no visual
// was found or created. The casts guard the steps: a bubble whose class does not fit its kind
// number skips that step instead of being misread.
void LayerGameplay::playKindRemoval(PlateIdx cell, Bubble* bubble) {
  const engine::Vec2 at = bubble->getPosition();
  const int kind = bubble->kind;
  if (kind == static_cast<int>(BubbleTypes::Cracking))
    if (auto* cracking = dynamic_cast<CrackingBubble*>(bubble); cracking != nullptr && cracking->crackNode) {
      cracking->crackNode->removeFromParent();
      cracking->crackNode = nullptr;
    }
  const KindRemovalEffect effect = kindRemovalEffect(kind, RemovalBoard::Play);
  if (const RemovalLayoutRow* row = effect.layout) {
    // The row decides whether its sound is requested before or after the layout is created; the
    // two checks exclude each other, so it plays once at most.
    if (!row->soundAfter) maybePlay(row->sound);
    // A path written in the row wins; the name-table slot is used only when the row has none.
    playRemovalLayout(row->layout != nullptr ? row->layout : getNameById(row->slot), at, row->frames, bubbleScale);
    if (row->soundAfter) maybePlay(row->sound);
  } else if (const RemovalTimelineRow* timeline = effect.timeline) {
    playSound(timeline->sound, false);
    engine::Node* node = playTimelineEffect(timeline->slot, timeline->lastFrame, timeline->seconds, at);
    // Bubbles in odd rows get the mirrored picture. playTimelineEffect has already set an even
    // scale, so negating x alone flips it without changing its size.
    if (node != nullptr && kind == static_cast<int>(BubbleTypes::Prop) && (cell.row & 1) != 0)
      node->setScaleX(-bubbleScale);
    if (node != nullptr && kind == static_cast<int>(BubbleTypes::Arrow))
      if (auto* arrow = dynamic_cast<ArrowBubble*>(bubble)) node->setRotation(static_cast<float>(arrow->angle));
  } else if (const RemovalSkeletonRow* skeleton = effect.skeleton) {
    playSound(skeleton->sound, false);
    // The row holds the name without an extension, so the skeleton and its atlas must share a base
    // name.
    const std::string file = skeleton->file;
    if (engine::SkeletonAnimation* node =
            playSkeletonEffect(file + ".skel", file + ".atlas", skeleton->animation, skeleton->seconds, at))
      node->setTimeScale(skeleton->timeScale);
  }

  switch (effect.step) {
    case KindRemovalStep::BottleTargets:
      if (auto* bottle = dynamic_cast<ColourBottleBubble*>(bubble)) burstLinkedBubbles(bottle);
      break;
    case KindRemovalStep::FlipShot:
      if (auto* flip = dynamic_cast<FlipBubble*>(bubble)) {
        // Zero counts as minus: only a direction above 0 gives a shot.
        const bool plus = flip->direction > 0;
        playSound(plus ? "bd_uni_third" : "bd_pas_suspend", false);
        playRemovalLayout(plus ? "begin/sql_place.csb" : "begin/sql_rule.csb", at, kEffectFrames, bubbleScale);
        // The count changes at once, ahead of the flying sprite, and stops at zero: with 3 left it
        // becomes 4 or 2, with none left a minus keeps it at 0.
        if (shotsCounter) shotsCounter->shotsLeft = std::max(0, shotsCounter->shotsLeft + (plus ? 1 : -1));
        flyMoveToShotsCounter(at, plus ? "begin/moscow/cake/take_waste.png" : "begin/moscow/cake/take_computer.png", 1,
                              0, plus ? "begin/sql_symbol.csb" : "begin/sql_difference.csb", 1);
      }
      break;
    case KindRemovalStep::CountdownShots:
      if (auto* countdown = dynamic_cast<CountdownBubble*>(bubble)) {
        // What is left on the countdown becomes extra shots: a count of 2 adds two shots at once
        // and sends two sprites. A count of zero or below gives no shots, sound or sprites.
        const int moves = std::max(0, countdown->count);
        if (shotsCounter) shotsCounter->shotsLeft += moves;
        if (moves > 0) playSound("bd_uni_third", false);
        for (int i = 0; i < moves; ++i) {
          playRemovalLayout("begin/sql_place.csb", at, kEffectFrames, bubbleScale);
          flyMoveToShotsCounter(at, "begin/moscow/cake/take_waste.png", kCountdownSpriteScale,
                                kMoveWaitBase + kMoveWaitStep * static_cast<float>(i), "begin/sql_difference.csb",
                                kExtraMoveLandingScale * bubbleScale);
        }
      }
      break;
    case KindRemovalStep::JarDrain:
      // An armed drain empties every colour jar.
      if (auto* drain = dynamic_cast<JarDrainBubble*>(bubble); drain != nullptr && drain->popEffect && colourJar)
        colourJar->emptyAllJars();
      break;
    case KindRemovalStep::PopAssist:
      // outOfMoves doubles as a latch: while it is set, another armed bubble of this kind shows
      // and changes nothing.
      if (auto* assist = dynamic_cast<PopAssistBubble*>(bubble);
          assist != nullptr && assist->popEffect && !outOfMoves) {
        outOfMoves = true;
        playSound("bd_mir_garden", false);
        playRemovalLayout("begin/sql_borrow.csb", at, 180, bubbleScale);
      }
      break;
    case KindRemovalStep::SmokeCloud:
      if (auto* smoke = dynamic_cast<SmokeBubble*>(bubble); smoke != nullptr && smoke->cloud) {
        smoke->cloud->removeFromParent();
        smoke->cloud = nullptr;
      }
      break;
    case KindRemovalStep::LiveCounterNeighbours:
      // A null neighbour needs no check of its own, because dynamic_cast on a null pointer gives
      // null.
      for (Bubble* neighbour : getNeighbourBubbles(cell))
        if (auto* counter = dynamic_cast<LiveCounterBubble*>(neighbour); counter != nullptr && counter->live > 0) {
          counter->live = 0;
          counter->refresh();
        }
      break;
    case KindRemovalStep::LinkedEffect: releaseLinkedEffect(bubble); break;
    case KindRemovalStep::LineBlasterBeam:
      if (auto* blaster = dynamic_cast<LineBlasterBubble*>(bubble))
        playLineBlasterBeam(effectLayer.get(), blaster, bubbleScale);
      break;
    case KindRemovalStep::ConeBlaster:
      if (auto* cone = dynamic_cast<ConeBlasterBubble*>(bubble)) playShelfEffect(cone);
      break;
    case KindRemovalStep::PaintSplash:
      playSound("bd_cen_air", false);
      openPaintSplash(at);
      break;
    case KindRemovalStep::Surprise: openEgg(at); break;
    case KindRemovalStep::ColourBurst: paintAreaOneColour(cell); break;
    case KindRemovalStep::Bubblifier: bubblifyArea(cell); break;
    case KindRemovalStep::Missile:
      if (auto* fireworks = dynamic_cast<MissileBubble*>(bubble)) launchFireworks(fireworks);
      break;
    case KindRemovalStep::GlowwormNest:
      for (int i = 0; i < kNestElves; ++i) releaseElf(at);
      break;
    case KindRemovalStep::JarCharge:
      if (auto* charge = dynamic_cast<JarChargeBubble*>(bubble)) {
        // Variant 0 charges the red jar; any other value charges the green one.
        const bool first = charge->variant == 0;
        // The jar's pop shows whatever the jar's fill: a jar already full still shows the charge arriving.
        if (colourJar) {
          const BubbleColors colour = first ? kJarOneColour : kJarThreeColour;
          // A jar filled to exactly 100 takes the charge again: it drops to 99 first.
          const int jar = NodeColorChargeJar::jarIndex(colour);
          // The index is tested before the cast, since a negative one would turn into a huge array
          // position. The comparison is exact, so a jar at any other fill is left as it is.
          if (jar >= 0 && colourJar->jars[static_cast<std::size_t>(jar)].fill == kFullJar)
            colourJar->jars[static_cast<std::size_t>(jar)].fill = kFullJar - 1;
          colourJar->fillBallFull(colour, at);
        }
        playSound("bd_def_yourselves", false);
        if (engine::Node* effect =
                playRemovalLayout("begin/sql_generating.csb", at, kEffectFrames, kJarEffectScale * bubbleScale))
          if (engine::Node* child = effect->getChildByName(getNameById(first ? kJarOneFillSlot : kJarThreeFillSlot)))
            child->setVisible(true);
      }
      break;
    case KindRemovalStep::FairyBunch:
      // One glowworm is certain; up to four more follow, with a fresh draw before each. Given even
      // draws the chances of going on are 4/5, 3/5, 2/5 and 1/5, and the first failure ends the
      // run, so all five come in 24 of 625 pops.
      releaseElf(at);
      for (int released = 0; released < kMostBunchElves - 1 && engine::Random::next() % kMostBunchElves > released;
           ++released)
        releaseElf(at);
      break;
    case KindRemovalStep::BottleElves:
      playSound("bd_doo_ski", false);
      flyBottleElfToShooter(at);
      break;
    case KindRemovalStep::IceBallShot: sendIceBallShotToShooter(at); break;
    case KindRemovalStep::BeeFlight:
      if (auto* bee = dynamic_cast<BeeBubble*>(bubble)) playBeeFlight(bee);
      break;
    case KindRemovalStep::BroomSweep: playBroomSweep(at); break;
    case KindRemovalStep::PlainPop: playDefaultPop(bubble); break;
    default: break;
  }
}

void LayerGameplay::playBeeFlight(BeeBubble* bee) {
  engine::SkeletonAnimation* effect = playSkeletonEffect("att_online/att_cil/bee.skel", "att_online/att_cil/bee.atlas",
                                                         "out", kBeeLifetime, bee->getPosition());
  if (effect == nullptr) return;
  if (bee->target) {
    playSound("bd_eul_else", false);
    effect->addAnimation(0, "fly", true, kBeeFlyAfter);
    effect->addAnimation(0, "in", false, kBeeInAfter);
    // The target's position is read while the sequence is built, so the bee flies to where the
    // target was at the start and does not follow it.
    effect->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kBeeGrow, 2 * bubbleScale),
                                 engine::MoveTo::create(kBeeFlight, bee->target->getPosition()),
                                 engine::CallFunc::create([] { playSound("bd_mai_classification", false); }),
                                 engine::ScaleTo::create(kBeeShrink, bubbleScale),
                                 engine::CallFunc::create([] { playSound("bd_bit_hat", false); })));
  } else {
    // With no target the bee grows and shrinks where it is, without the flight or its sounds.
    effect->addAnimation(0, "in", false, kBeeInAfter);
    effect->runAction(engine::Sequence::create(engine::ScaleTo::create(kBeeGrow, 2 * bubbleScale),
                                               engine::ScaleTo::create(kBeeShrink, bubbleScale)));
  }
}

void LayerGameplay::playBroomSweep(engine::Vec2 at) {
  playRemovalLayout("begin/data_assembly.csb", at, 33, bubbleScale);
  // The counted reference is copied into the callback below, so the broom object stays valid there
  // even if its node has already left the scene. It is null when the effect could not be created.
  engine::RefPtr<engine::SkeletonAnimation> broom(playSkeletonEffect(
      "att_online/att_wait/broom.skel", "att_online/att_wait/broom.atlas", "ani_1", kBroomLifetime, at));
  playSound("bd_cro_nurse", false);
  // The delayed step runs on a node of its own, not on the broom, so the sweep's sound still plays
  // when there is no broom.
  engine::Node* carrier = createTempNode();
  carrier->runAction(engine::Sequence::create(engine::DelayTime::create(kBroomSweepAfter),
                                              engine::CallFunc::create([broom] {
                                                playSound("bd_ban_competition", false);
                                                if (!broom) return;
                                                // Only x moves to the middle; the broom keeps the
                                                // height of the popped bubble.
                                                broom->setPositionX(kBoardMiddleX);
                                                broom->setAnimation(0, "ani_2", false);
                                              }),
                                              engine::RemoveSelf::create()));
}

void LayerGameplay::playDefaultPop(Bubble* bubble) {
  const engine::Vec2 at = bubble->getPosition();
  // This mark replaces the ordinary pop altogether, hence the early return. The cauldron mark
  // below only adds its blast, and the ordinary pop and sound follow.
  if (bubble->markType == kMarkIceBall) {
    playSkeletonEffect("att_online/att_load/ice_ball.skel", "att_online/att_load/ice_ball.atlas", "change", 2, at);
    playSound("bd_cli_lvalue", false);
    return;
  }
  if (bubble->markType == kMarkCauldronBlast)
    playSkeletonEffect("att_online/att_thick/cauldron.skel", "att_online/att_thick/cauldron.atlas", "blast", 2, at);
  playSound("bd_exa_canadian", false);
  playBubblePop(effectLayer.get(), bubble, bubbleScale);
}

// Runs the whole aftermath of one bubble in a fixed order: neighbours and carried things first,
// then the kind's own effect, then the mark's tail and the score. The bubble must not be null, and
// its position, markType and attachments must still be those it popped with.
// removeBubbleWithEffect resets only markDelay, so the mark's type survives it.
void LayerGameplay::playRemovalEffect(PlateIdx cell, Bubble* bubble) {
  // Holds the bubble until the end: the calls below may drop other references to it, and its
  // fields are read right up to the score.
  engine::RefPtr<Bubble> keep(bubble);
  const engine::Vec2 at = bubble->getPosition();

  // The neighbours and what the bubble carried.
  knockOffNeighbourCovers(cell);
  crackNeighbourIce(cell);
  loosenNeighbourRopes(bubble);
  reactToNeighbourPop(bubble);
  if (bubble->hasAttachment(BubbleAttachment::Glowworms))
    for (int i = 0; i < bubble->glowwormCount; ++i) releaseElf(at);
  // Progress is counted here only in mode 0, and only for solid normal bubbles.
  if (LevelStore::mode == 0 && bubble->isSolidNormal() && hud) hud->changeTargetCount(-1);
  collectGoalItem(bubble);
  releaseChainsFrom(bubble);
  // The shots are taken for every bubble that costs them; only the sound is limited, so several
  // such bubbles in quick succession are heard once.
  if (takeShotsForBubble(bubble)) playShotsTakenSound();
  giveBonusShots(bubble);
  feedColourJar(bubble);

  // The rotating shield's direction overlay.
  if (bubble->shieldAngle >= 0) playRemovalLayout("begin/sql_declaration.csb", at, kEffectFrames, bubbleScale);

  playKindRemoval(cell, bubble);

  // The tail of the mark.
  if (bubble->markType == kMarkTail14) playRemovalLayout("begin/data_assembly.csb", at, 33, bubbleScale);
  // The tail turns by the side of the board: x = 200 gives -90 degrees and x = 500 gives 90;
  // exactly 360 counts as the right side.
  if (bubble->markType == kMarkTail8)
    if (engine::Node* tail = playRemovalLayout(getNameById(kMarkTail8Slot), at, kMarkTail8Frames, bubbleScale))
      tail->setRotation(at.x < kBoardMiddleX ? -90.0f : 90.0f);
  // The net comes off only now, so the steps above still see the bubble as netted.
  if (bubble->hasAttachment(BubbleAttachment::Net)) {
    bubble->setAttachment(BubbleAttachment::Net, false);
    bubble->refresh();
  }

  const bool group = bubble->markType == MarkGroup;
  // On level set 1 the combo plays no part: 20 for a group pop, 39 otherwise. Elsewhere, at a
  // combo of 3, a group pop earns 3 * 10 + 10 = 40 and any other 3 * 10 + 50 = 80.
  // removeMarkedBubbles raises the combo once per call that removes something, not once per
  // bubble.
  if (LevelStore::levelSet == kLevelSetKeyword)
    ItemStarMeter::addScore(group ? kKeywordGroupPoints : kKeywordOtherPoints);
  else
    ItemStarMeter::addScore(comboCount * kComboPoints + (group ? kGroupPointsBase : kOtherPointsBase));
}
