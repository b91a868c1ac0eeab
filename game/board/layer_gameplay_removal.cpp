// The removal of marked bubbles: every mark becomes a delay, the bubbles pop in
// waves, and the removal that ends a shot schedules the drop and the turn's continuation.
#include <algorithm>
#include <cmath>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/board/removal_effect_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_level_quest.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

namespace {

// The drop waits half the removal time and this much more; the continuation as much again and this.
constexpr float kDropAfter = kRemovalDropAfter;
constexpr float kContinueAfter = kRemovalTurnAfter;
// How long a popped node stays hidden before it goes.
constexpr float kPoppedNodeLinger = 0.41666666f;

// Jar layout children that show the filled colour, for colours 1 to 4.
constexpr int kJarFillChildSlots[] = {327, 330, 329, 328};
constexpr int kJarChargeFill = 30;
constexpr int kPlainJarFill = 5;
constexpr float kJarFullEffectScale = 1.5f;

// The fly attachment flies off sideways.
constexpr float kFlyAwayStart = 0.2f;
constexpr float kFlyAwayTurn = 30;
constexpr float kFlyAwayGrowth = 1.1f;
constexpr float kFlyAwayTime = 0.9f;
constexpr float kFlyAwayReach = 500;
constexpr int kFlyAwaySpread = 700;
constexpr float kBoardMiddleX = 360;

// Bonus shots: the sprites start spread around the bubble and leave one after another.
constexpr int kShotSpriteSpread = 120;
constexpr float kShotSpriteWait = 0.3f;
constexpr float kShotSpriteWaitStep = 0.1f;
constexpr float kShotSpriteFlight = 0.7f;
constexpr int kPlusTwoShots = 2;

// The kind-65 shot grows, waits and flies into the cannon.
constexpr float kIceShotGrow = 0.23f;
constexpr float kIceShotWait = 0.1f;
constexpr float kIceShotFlight = 0.33f;

// Snow monster and octopus jump off the board.
constexpr float kJumperSeconds = 2;
// Jump times run from 0.8 to 1.05 seconds in steps of 0.05, well within kJumperSeconds, so a
// jumper lands before its node is removed.
constexpr int kJumperTimeSteps = 6;
constexpr float kJumperTimeStep = 0.05f;
constexpr float kJumperTimeBase = 0.8f;
constexpr int kJumperSpread = 300;
constexpr int kJumperHeightSpread = 100;
constexpr float kJumperHeightBase = 50;
constexpr float kJumperLandingY = -100;

constexpr float kDecorationSeconds = 1.5f;

// Level sets whose two-colour bubbles lose one colour at a time.
bool twoColourBubblesPeel(int levelSet) { return levelSet == 3 || levelSet == 4; }

// Passes null through, so it can wrap an effect call that may return no node.
engine::Node* scaled(engine::Node* node, float scale) {
  if (node != nullptr) node->setScale(scale);
  return node;
}

}  // namespace

// Works in two passes because missiles mark further bubbles, and those marks must be set before
// the second pass removes whatever is marked. Returns the time at which the last removal ends, in
// seconds. With finishTurn set it also schedules the drop and the next turn.
float LayerGameplay::removeMarkedBubbles(bool finishTurn) {
  // First pass: the missiles' targets and the quest's colour.
  int questCount = 0;
  const BubbleColors questColour = ItemLevelQuest::getTargetColor();
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      Bubble* bubble = bubbleAt(PlateIdx{c, r});
      // A markDelay below zero means unmarked, and zero is a valid mark for the first wave.
      if (bubble == nullptr || bubble->markDelay < 0) continue;
      if (bubble->kind == static_cast<int>(BubbleTypes::Missile)) markMissileTargets(PlateIdx{c, r}, bubble->markDelay);
      if (questColour != BubbleColors::None && bubble->color() == questColour) ++questCount;
    }
  // Taken after the first pass, once the missiles' marks are on the board.
  const float step = removalWaveStep();
  if (finishTurn) changedCells.clear();

  float removalTime = 0;
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      Bubble* bubble = bubbleAt(PlateIdx{c, r});
      if (bubble == nullptr || bubble->markDelay < 0) continue;
      const float delay = removalDelayOf(*bubble, step);
      // The longest end time counts, not the last one found, since the scan order says nothing
      // about the order of the waves.
      removalTime = std::max(removalTime, removalEndOf(*bubble, delay));
      // removeBubbleWithEffect reads its cell from the bubble, so the grid position is written
      // back first.
      bubble->column = c;
      bubble->row = r;
      removeBubbleWithEffect(bubble, delay);
    }

  if (finishTurn) {
    // The removal time is split around the drop. For 1.2 seconds the drop comes at 0.6 plus
    // kDropAfter, and the turn goes on at 1.2 plus both extra waits.
    const float half = removalTime * 0.5f;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(half + kDropAfter), engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
        engine::DelayTime::create(half + kContinueAfter), engine::CallFunc::create([this, questCount] {
          // After a win the turn must not continue, and neither the quest count nor the winged
          // bubbles are handled.
          if (goalReached) return;
          if (questCount > 0 && ItemLevelQuest::shouldAutoShow()) ItemLevelQuest::pendingCount += questCount;
          if (wingsMoveFlag)
            flyWingedBubbles();
          else
            checkBeforeNextTurn(true);
        })));
    ++comboCount;
    // Coins are paid for the first finishing removal counted for a shot. The combo has already
    // been raised by then, so it includes this removal.
    if (shotRemovalCount++ == 0) LayerLevelHud::changeCoins(comboCount);
  }
  return removalTime;
}

// Works through layers from the outside in. Chain or dirt comes off first, then a protection may
// take the hit and end the method, then special kinds and two-colour bubbles have their own
// endings. What gets past these leaves the grid at once, while its node plays the exit after the
// delay.
void LayerGameplay::removeBubbleWithEffect(Bubble* bubble, float delay) {
  // Replacing the cell further down may drop the grid's reference, so this one keeps the bubble
  // alive to the end of the method.
  engine::RefPtr<Bubble> keep(bubble);
  const PlateIdx cell{bubble->column, bubble->row};

  if (LevelStore::mode == kModeDefeatCreature && defeatCursor.column >= 0) {
    if (cell == defeatCursor) {
      // A hit on the boss's own cell passes 2. A neighbour passes 1 when it lies in a column to
      // the right and 0 otherwise, and neighbours count once until defeatHitThisWave is reset.
      hitMirrorBoss(delay, 2);
    } else if (!defeatHitThisWave) {
      const std::vector<PlateIdx> around = getNeighbours(cell);
      if (std::find(around.begin(), around.end(), defeatCursor) != around.end()) {
        defeatHitThisWave = true;
        hitMirrorBoss(delay, cell.column > defeatCursor.column ? 1 : 0);
      }
    }
  }

  NormalBubble* normal = bubble->asNormalBubble();
  // Decided here because the tag and colours are still untouched. It needs a normal bubble marked
  // as part of a group, with a second colour, in a level set that peels.
  const bool losesOneColour = bubble->kind == static_cast<int>(BubbleTypes::Normal) && normal != nullptr &&
                              bubble->markType == MarkGroup && normal->secondColour != BubbleColors::None &&
                              twoColourBubblesPeel(LevelStore::levelSet);
  // Cleared at once, so a bubble that survives behind a protection is not removed again by the
  // next pass.
  bubble->markDelay = kUnmarked;

  // The step runs as an action of the bubble itself, so its raw pointer is valid when the step is
  // called. If the bubble's actions are stopped, the step is dropped.
  auto after = [bubble, delay](std::function<void()> step) {
    bubble->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step))));
  };

  // Chains and dirt come off on top of whatever follows.
  if (bubble->chain) {
    // A chained bubble keeps its dirt this time, because dirt is tried only when there is no
    // chain.
    breakChainAfter(bubble, delay);
  } else if (bubble->hasAttachment(BubbleAttachment::Dirt)) {
    after([bubble] {
      // Cleared a second time because the bubble may have been marked again during the delay.
      bubble->markDelay = kUnmarked;
      bubble->setAttachment(BubbleAttachment::Dirt, false);
      bubble->refresh();
    });
  }

  // Protections take the removal instead of the bubble.
  if (bubble->hasAttachment(BubbleAttachment::BeeCell)) {
    // One layer goes per removal. A bubble with both a BeeCell and a BeeCellCore loses the first
    // now and the core next time, and stays in the grid throughout.
    after([this, bubble] {
      bubble->setAttachment(BubbleAttachment::BeeCell, false);
      bubble->refresh();
      playSkeletonEffect("att_online/att_cil/bee.skel", "att_online/att_cil/bee.atlas", "blast", kDecorationSeconds,
                         bubble->getPosition());
    });
    return;
  }
  if (bubble->hasAttachment(BubbleAttachment::BeeCellCore)) {
    after([this, bubble] {
      playSound("bd_pub_sock", false);
      bubble->setAttachment(BubbleAttachment::BeeCellCore, false);
      bubble->refresh();
      playSkeletonEffect("att_online/att_cil/bee.skel", "att_online/att_cil/bee.atlas", "blast_dark",
                         kDecorationSeconds, bubble->getPosition());
    });
    return;
  }
  if (bubble->ropeState == kRopeStateSecond) {
    after([this, bubble] {
      playSound("bd_pla_standard", false);
      bubble->markDelay = kUnmarked;
      // The rope loosens by one state. In the first state this branch no longer applies, so the
      // rope does not stop the next removal.
      bubble->ropeState = kRopeStateFirst;
      playLayoutEffect(effectLayer.get(), "begin/sql_spend.csb", bubble->getPosition(), 60);
      bubble->refresh();
    });
    return;
  }

  switch (static_cast<BubbleTypes>(bubble->kind)) {
    // Boss parts stay in the grid, and nothing further happens to them here.
    case BubbleTypes::MirrorBossPart: return;
    case BubbleTypes::MirrorBoss: hitMirrorBossBubble(bubble, delay); return;
    case BubbleTypes::Gift: openGift(cell, bubble); return;
    default: break;
  }

  if (losesOneColour) {
    // The tag holds the colour that was matched. With colours 1 and 2, a match on 1 leaves 2, and
    // a match on 2 leaves 1. The colours change now, but the look follows after the delay.
    const auto matched = static_cast<BubbleColors>(bubble->getTag());
    if (matched != normal->secondColour) normal->colour = normal->secondColour;
    normal->secondColour = BubbleColors::None;
    after([this, bubble, matched] {
      bubble->refresh();
      playSound("bd_exa_canadian", false);
      scaled(playLayoutEffect(effectLayer.get(), Bubble::getRemoveEffectPath(matched), bubble->getPosition(), 33),
             bubbleScale);
    });
    return;
  }

  // The creatures riding the bubble jump off the board.
  auto jumpOff = [this, bubble](BubbleAttachment id, const char* file, const char* animation) {
    // Creatures leave as soon as the method runs, without waiting for the bubble's delay.
    bubble->setAttachment(id, false);
    bubble->refresh();
    const engine::Vec2 at = bubble->getPosition();
    engine::SkeletonAnimation* jumper =
        playSkeletonEffect(std::string(file) + ".skel", std::string(file) + ".atlas", animation, kJumperSeconds, at);
    const float time = static_cast<float>(randomInt() % kJumperTimeSteps) * kJumperTimeStep + kJumperTimeBase;
    const float x = at.x + static_cast<float>(randomInt() % kJumperSpread - kJumperSpread / 2);
    // The jump grows with the bubble's height on the board. At y 600 it is 120 + 50 plus a random
    // 0 to 99, so 170 to 269 for a non-negative random number.
    const int height =
        static_cast<int>(at.y / 5 + static_cast<float>(randomInt() % kJumperHeightSpread) + kJumperHeightBase);
    if (jumper != nullptr)
      jumper->runAction(engine::JumpTo::create(time, engine::Vec2(x, kJumperLandingY), static_cast<float>(height), 1));
  };
  if (bubble->hasAttachment(BubbleAttachment::SnowMonster))
    jumpOff(BubbleAttachment::SnowMonster, "att_online/att_audio/SnowMonster", "snow_monster");
  if (bubble->hasAttachment(BubbleAttachment::Octopus))
    jumpOff(BubbleAttachment::Octopus, "att_online/att_audio/octopus", "octopus");
  if (bubble->hasAttachment(BubbleAttachment::Helmet)) {
    // Helmet and beetles add an effect but do not stop the removal, unlike the protections above.
    playSound("bd_unc_way", false);
    playSkeletonEffect("att_online/att_worried/casque.skel", "att_online/att_worried/casque.atlas", "blast1", 0.5f,
                       bubble->getPosition());
  }
  if (bubble->hasAttachment(BubbleAttachment::GoldenBeetles)) {
    playSound("bd_unc_way", false);
    scaled(playLayoutEffect(effectLayer.get(), "begin/sql_com.csb", bubble->getPosition(), 33), bubbleScale);
  }

  // The cell is empty at once; the old node plays its exit from where it is.
  if (Bubble* empty = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
    // The empty bubble takes the cell before the old one has popped, so board checks made during
    // the delay already find the cell free.
    bubbleLayer->addChild(empty);
    setBubbleAt(cell, empty, false);
  }
  // The hidden node lingers after its effect has started and removes itself last, which ends its
  // actions.
  bubble->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create(),
                               engine::CallFunc::create([this, cell, bubble] { playRemovalEffect(cell, bubble); }),
                               engine::DelayTime::create(kPoppedNodeLinger), engine::RemoveSelf::create()));
}

// Returns true only when a fillBooster bubble filled the jar; smaller charges return false. The
// fly at the end is handled for any kind of bubble, with or without a jar.
bool LayerGameplay::feedColourJar(Bubble* bubble) {
  bool filledJar = false;
  NormalBubble* normal = bubble->asNormalBubble();
  const engine::Vec2 at = bubble->getPosition();
  if (bubble->kind == static_cast<int>(BubbleTypes::Normal) && normal != nullptr && colourJar) {
    if (normal->fillBooster) {
      if (colourJar->fillBallFull(normal->colour, at)) {
        playSound("bd_def_yourselves", false);
        engine::Node* effect = scaled(playLayoutEffect(effectLayer.get(), "begin/sql_generating.csb", at, 60),
                                      bubbleScale * kJarFullEffectScale);
        const int colour = static_cast<int>(normal->colour);
        // Colours outside 1 to 4 have no entry in the slot table and would read past it. Colour 3
        // uses index 2, which is slot 329.
        if (effect != nullptr && colour >= 1 && colour <= 4)
          if (engine::Node* child = effect->getChildByName(getNameById(kJarFillChildSlots[colour - 1])))
            child->setVisible(true);
        filledJar = true;
      }
    } else if (bubble->jarChargeMarker >= 0) {
      // A charged bubble adds 30 where a plain match adds 5, and the sound plays only if the jar
      // accepts the fill.
      if (colourJar->fillBall(normal->colour, at, kJarChargeFill)) playSound("bd_pos_transitive", false);
    } else if (bubble->matchesColour(BubbleColors::Blue, false, true)) {
      colourJar->fillBall(normal->colour, at, kPlainJarFill);
    }
  }
  if (bubble->hasAttachment(BubbleAttachment::Fly)) {
    // The riding fly is hidden because a separate copy on the effect layer flies away in its
    // place.
    if (bubble->flyAnimation) bubble->flyAnimation->setVisible(false);
    playSound("bd_imp_geography", false);
    auto* fly = engine::SkeletonAnimation::createWithFile("att_online/att_fractal/TopFly.skel",
                                                          "att_online/att_fractal/TopFly.atlas", 1.0f);
    if (fly != nullptr && effectLayer) {
      fly->setAnimation(0, "fly_away", true);
      fly->setScale(bubbleScale);
      fly->setPosition(at);
      effectLayer->addChild(fly);
      // The fly leaves by the nearer side. From x 200 it heads for -300, and from exactly 360 it
      // goes right to 860.
      const bool left = at.x < kBoardMiddleX;
      const engine::Vec2 end(left ? at.x - kFlyAwayReach : at.x + kFlyAwayReach,
                             at.y + static_cast<float>(engine::Random::next() % kFlyAwaySpread - kFlyAwaySpread / 2));
      // It waits 0.2 seconds, turns and grows for 0.2, then flies for 0.9, so it is gone after 1.3
      // seconds.
      fly->runAction(engine::Sequence::create(
          engine::DelayTime::create(kFlyAwayStart),
          engine::Spawn::create(engine::RotateTo::create(kFlyAwayStart, left ? -kFlyAwayTurn : kFlyAwayTurn),
                                engine::ScaleTo::create(kFlyAwayStart, bubbleScale * kFlyAwayGrowth)),
          engine::EaseSineIn::create(engine::MoveTo::create(kFlyAwayTime, end)), engine::RemoveSelf::create()));
    }
    scaled(playLayoutEffect(effectLayer.get(), "begin/sql_library.csb", at, 60), bubbleScale);
  }
  return filledJar;
}

// Returns false and does nothing for a bubble without bonus shots.
bool LayerGameplay::giveBonusShots(Bubble* bubble) {
  if (!bubble->plusTwo && bubble->movesChange < 1) return false;
  playSound("bd_uni_third", false);
  const engine::Vec2 at = bubble->getPosition();
  scaled(playLayoutEffect(effectLayer.get(), "begin/sql_candidate.csb", at, 60), bubbleScale);
  // A plusTwo bubble with a movesChange of 3 gives 5 shots. A negative movesChange counts as 0
  // there, so it still gives 2.
  const int shots = bubble->plusTwo ? std::max(bubble->movesChange, 0) + kPlusTwoShots : bubble->movesChange;
  const engine::Vec2 end = shotsCounterTarget(at);
  for (int i = 0; i < shots; ++i) {
    // The shot counts from launch. On arrival changeShotsLeft is called with 0, so the same shot
    // is not added twice.
    if (shotsCounter) shotsCounter->shotsLeft += 1;
    const engine::Vec2 start = at + randomSpread(kShotSpriteSpread);
    const engine::BezierConfig curve{start + (start - end) / 7, getCurveControlPointRight(start, end, 0.15f, 0.7f),
                                     end};
    // The sprites leave one after another, after 0.3, 0.4, 0.5 seconds and so on.
    const float wait = static_cast<float>(i) * kShotSpriteWaitStep + kShotSpriteWait;
    // Builds a new action per call, because the sprite and its trail cannot share one running
    // action. The curve is captured by reference, so this must not be kept beyond the current loop
    // round.
    auto flight = [&curve, wait] {
      return engine::Sequence::create(engine::DelayTime::create(wait),
                                      engine::EaseCubicIn::create(engine::BezierTo::create(kShotSpriteFlight, curve)));
    };
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("begin/moscow/cake/take_waste.png");
    // A blank sprite stands in for a missing picture, so the flight and the counter step still
    // run.
    if (sprite == nullptr) sprite = engine::Sprite::create();
    sprite->setPosition(start);
    addChild(sprite);
    sprite->runAction(engine::Sequence::create(flight(), engine::CallFunc::create([this] {
                                                 if (shotsCounter) shotsCounter->changeShotsLeft(0, false);
                                               }),
                                               engine::RemoveSelf::create()));
    playMotionStreak(this, start, flight());
  }
  return true;
}

// The flying node is the shot itself. After 0.23 + 0.1 + 0.33 = 0.66 seconds it joins the queue,
// which is why no RemoveSelf follows.
void LayerGameplay::sendIceBallShotToShooter(engine::Vec2 position) {
  IceBallShotBubble* shot = IceBallShotBubble::create();
  if (shot == nullptr) return;
  addChild(shot);
  shot->setPosition(position);
  shot->setScale(0);
  shot->refresh();
  const engine::Vec2 slot0 = bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses[0];
  shot->runAction(engine::Sequence::create(engine::ScaleTo::create(kIceShotGrow, bubbleScale),
                                           engine::DelayTime::create(kIceShotWait),
                                           engine::MoveTo::create(kIceShotFlight, slot0),
                                           engine::CallFunc::create([this, shot] { putBubbleInCannon(shot); })));
}

// The returned node belongs to the effect layer and removes itself after the given seconds, so
// callers may add actions but must not keep the pointer. Null means there is no effect layer or
// the skeleton could not be created.
engine::SkeletonAnimation* LayerGameplay::playSkeletonEffect(const std::string& skeleton, const std::string& atlas,
                                                             const std::string& animation, float seconds,
                                                             engine::Vec2 position) {
  if (!effectLayer) return nullptr;
  engine::SkeletonAnimation* effect = engine::SkeletonAnimation::createWithFile(skeleton, atlas, 1.0f);
  if (effect == nullptr) return nullptr;
  effect->setAnimation(0, animation, false);
  effect->setPosition(position);
  effect->setScale(bubbleScale);
  effectLayer->addChild(effect);
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
  return effect;
}

// The action is a pattern: the streak and the particle systems run their own clones, since one
// action cannot drive several nodes. The passed action itself is never run here.
void LayerGameplay::playMotionStreak(engine::Node* parent, engine::Vec2 start, engine::FiniteTimeAction* action) {
  if (parent == nullptr || action == nullptr) return;
  // Holds the pattern until the last clone is made and lets it go on return.
  engine::RefPtr<engine::FiniteTimeAction> keep(action);
  if (engine::MotionStreak* streak =
          engine::MotionStreak::create(0.3f, 5, 50, engine::Color3B{255, 255, 255}, "begin/placement/appe_year.png")) {
    streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    streak->setPosition(start);
    parent->addChild(streak);
    streak->runAction(action->clone());
  }
  for (const char* file : {"begin/client_server/beau_scientist.plist", "begin/client_server/beau_frustrated.plist"}) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    // A particle file that fails to load is skipped, and the other one still plays.
    if (particles == nullptr) continue;
    particles->setPosition(start);
    parent->addChild(particles);
    particles->runAction(action->clone());
  }
}
