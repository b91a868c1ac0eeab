// The refill after a plus-5 bubble, in the least form the landing asks of it: a
// temporary node that removes itself.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"

void LayerGameplay::refillAfterPlus5() {
  createTempNode()->runAction(engine::RemoveSelf::create());
}
