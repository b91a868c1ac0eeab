// The play layer's side of the grid: the rotating board's turn, every node at
// its cell, and the gate that opens and closes the board for touches.
#include <cmath>

#include "engine/ui/widget.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

void LayerGameplay::update(float dt) {
  if (advanceRotation(dt)) refreshBoardPositions();
}

void LayerGameplay::refreshBoardPositions() {
  placeBubbles();
  if (boardFrame) boardFrame->setPosition(topLinePosition());
}

void LayerGameplay::setBoardTouchable(bool touchable) {
  if (touchGate) touchGate->setEnabled(!touchable);
}
