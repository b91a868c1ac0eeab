// Least forms of the turn steps that later board features build in full: the
// winged bubbles, the defeat hits, the missiles and the landing specials. Each
// does just enough for a shot to pop, drop and come again.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "engine/system/log.h"

void LayerGameplay::flyWingedBubbles() { checkBeforeNextTurn(true); }

void LayerGameplay::hitMirrorBoss(float delay, int direction) {
  ENGINE_LOG_INFO("defeat creature: hit from side %d after %.2f s", direction, static_cast<double>(delay));
}

void LayerGameplay::hitMirrorBossBubble(Bubble* /*bubble*/, float /*delay*/) {}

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
