// The refill after a plus-5 bubble: a temporary node whose delayed step removes
// it from the scene.
#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"

void LayerGameplay::refillAfterPlus5() { createTempNode()->runAction(engine::RemoveSelf::create()); }
