// Least forms of the steps that the turn end calls and later board features
// build: the fairies. It keeps the turn going and the board whole.
#include "game/board/layer_gameplay.h"

void LayerGameplay::flyFairiesToShooter(float /*delay*/) { pendingFairies.clear(); }
