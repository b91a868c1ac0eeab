// Temporary form of the shooter colours' refresh for the rows in play; it goes
// when the shooter's colour feature brings its own.
#include "game/board/layer_gameplay.h"

void LayerGameplay::refreshShooterColours(int /*rows*/) {}
