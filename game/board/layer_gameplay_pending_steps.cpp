// Least forms of the board steps that the aim preview and the shooter call and
// that come with their own features: the crown colours.
#include "game/board/layer_gameplay.h"

void LayerGameplay::updateCrownColours(int /*rows*/) {}
