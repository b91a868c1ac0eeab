// Least forms of the turn steps that later board features build in full: the
// landing specials. Each does just enough for a shot to pop, drop and come again.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"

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
