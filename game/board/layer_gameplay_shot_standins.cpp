// Temporary forms of the shooter's colour refreshes and the aim helpers' refresh,
// which the aim feature of the board builds. They do nothing yet (the colour
// refresh says over how many rows it would run) and go when their feature arrives.
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"

void LayerGameplay::refreshShooterColours(int rows) { ENGINE_LOG_INFO("shooter colours over %d rows", rows); }

void LayerGameplay::updateShooterColours() {}

void LayerGameplay::refreshAimHelpers() {}
