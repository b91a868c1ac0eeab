// Least forms of the steps that the turn end calls and later board features
// build: the objects' rotations and turn and the fairies. Each keeps the turn
// going and the board whole.
#include "game/board/layer_gameplay.h"

bool LayerGameplay::rotateBoardObjects() { return false; }

void LayerGameplay::runObjectTurn() {}

void LayerGameplay::flyFairiesToShooter(float /*delay*/) { pendingFairies.clear(); }
