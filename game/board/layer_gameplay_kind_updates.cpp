// The per-turn updates of the board's kinds. Until the beams are built there are
// no reserved cells to refresh.
#include "game/board/layer_gameplay.h"

void LayerGameplay::refreshReservedCells() {}
