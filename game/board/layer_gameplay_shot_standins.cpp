// Temporary forms of the shooter's colour fix and the aim helpers' refresh,
// which the aim feature of the board builds. Each does nothing yet and goes when
// its feature arrives.
#include "game/board/layer_gameplay.h"

void LayerGameplay::updateShooterColours() {}

void LayerGameplay::refreshAimHelpers() {}
