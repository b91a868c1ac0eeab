// Least forms of the steps that the turn end calls and later board features
// build: the objects' rotations and turn, the glowworms' flight, the beams, the
// fairies, the follow-up matches, the shooter's colour fix, the drops and the
// level-end bonus. Each keeps the turn going and the board whole.
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"

bool LayerGameplay::rotateBoardObjects() { return false; }

void LayerGameplay::runObjectTurn() {}

void LayerGameplay::launchElves() {
  pendingElves.clear();
  runTurnEnd();
}

void LayerGameplay::updateBeams() {}

void LayerGameplay::flyFairiesToShooter(float /*delay*/) { pendingFairies.clear(); }

bool LayerGameplay::popGroupsAtChangedCells() {
  changedCells.clear();
  return false;
}

void LayerGameplay::replaceImpossibleColours() {}

void LayerGameplay::animateDroppedBubbles(Bubble* bubble) {
  const PlateIdx cell{bubble->column, bubble->row};
  EmptyBubble* placeholder = EmptyBubble::create();
  bubbleLayer->addChild(placeholder);
  setBubbleAt(cell, placeholder, true);
}

void LayerGameplay::dropAllBubbles() { ENGINE_LOG_INFO("board: every bubble falls off"); }

void LayerGameplay::popRemainingBubbles(int shotsLeft) {
  ENGINE_LOG_INFO("board: level won with %d shots left", shotsLeft);
}
