// The boss figures' hits come with their own feature; until then the raccoon stays.
#include "game/board/layer_gameplay.h"

void LayerGameplay::moveBossToNext(float /*delay*/) {}
