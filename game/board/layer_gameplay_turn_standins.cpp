// Least forms of the turn steps that later board features build in full: the
// matching-object check and the refill after a plus-5 bubble.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"

bool LayerGameplay::touchesMatchingObject(PlateIdx /*cell*/, BubbleColors /*colour*/) { return matchingObjectAnswer; }

void LayerGameplay::refillAfterPlus5() {
  createTempNode()->runAction(engine::RemoveSelf::create());
}
