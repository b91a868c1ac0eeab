// Temporary forms of the shooter's colour refreshes and the aim helpers' refresh,
// which the aim feature of the board builds. Each does nothing yet and goes when
// its feature arrives.
#include "game/board/layer_gameplay.h"

void LayerGameplay::refreshShooterColours(int /*rows*/) {}

void LayerGameplay::updateShooterColours() {}

void LayerGameplay::refreshAimHelpers() {}
