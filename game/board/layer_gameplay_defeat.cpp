// The defeat creature's steps. Until they are built its cursor stays at no cell.
#include "game/board/layer_gameplay.h"

void LayerGameplay::moveDefeatCursor(float /*delay*/) {}
