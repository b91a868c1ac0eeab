// Least forms of the turn steps that later board features build in full: the
// removal effect by kind, the turn end and the missiles.
// Each does just enough for a shot to pop, drop and come again.
#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"

namespace {
// Points for a popped bubble: level set 1 pays flat, the others by the combo.
constexpr int kKeywordGroupPoints = 20;
constexpr int kKeywordOtherPoints = 39;
constexpr int kComboPoints = 10;
constexpr int kGroupPointsBase = 10;
constexpr int kOtherPointsBase = 50;
constexpr int kPopEffectFrames = 33;
}  // namespace

void LayerGameplay::playRemovalEffect(PlateIdx cell, Bubble* bubble) {
  knockOffNeighbourCovers(cell);
  if (LevelStore::mode == 0 && bubble->isSolidNormal() && hud) hud->changeTargetCount(-1);
  collectGoalItem(bubble);
  giveBonusShots(bubble);
  feedColourJar(bubble);
  playSound("bd_exa_canadian", false);
  if (engine::Node* pop = bubble->createRemoveEffect(); pop != nullptr && effectLayer) {
    pop->setPosition(bubble->getPosition());
    pop->setScale(bubbleScale);
    effectLayer->addChild(pop);
    if (engine::Timeline* timeline = bubble->createRemoveEffectTimeline()) {
      timeline->runOn(pop);
      timeline->gotoFrameAndPlay(0, kPopEffectFrames, false);
    }
    pop->runAction(engine::Sequence::create(engine::DelayTime::create(kPopEffectFrames / 60.0f), engine::RemoveSelf::create()));
  }
  if (bubble->kind == static_cast<int>(BubbleTypes::IceBall)) sendIceBallShotToShooter(bubble->getPosition());
  const bool group = bubble->markType == MarkGroup;
  if (LevelStore::levelSet == kLevelSetKeyword)
    ItemStarMeter::addScore(group ? kKeywordGroupPoints : kKeywordOtherPoints);
  else
    ItemStarMeter::addScore(comboCount * kComboPoints + (group ? kGroupPointsBase : kOtherPointsBase));
}

void LayerGameplay::markMissileTargets(PlateIdx /*cell*/, float /*delay*/) {}

void LayerGameplay::markKind65Area(PlateIdx /*cell*/, float /*delay*/) {}

int LayerGameplay::tickCounterBubbles() { return landingCheckAnswers.counters; }

void LayerGameplay::fireCannons() {}

bool LayerGameplay::checkContinueBubbles() { return landingCheckAnswers.continueBubbles; }

void LayerGameplay::pushNeighboursAway(PlateIdx /*cell*/) {}

int LayerGameplay::checkBlackHoleOrManEater(Bubble* /*shot*/, PlateIdx /*cell*/, bool /*fromShot*/) {
  return landingCheckAnswers.blackHoleOrManEater;
}

void LayerGameplay::villainAddBubbles() {}

bool LayerGameplay::touchesMatchingObject(PlateIdx /*cell*/, BubbleColors /*colour*/) {
  return landingCheckAnswers.matchingObject;
}

void LayerGameplay::refillAfterPlus5() {
  createTempNode()->runAction(engine::RemoveSelf::create());
}
