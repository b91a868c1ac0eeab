// Temporary forms of steps that the match, goal and aim features of the board
// build: the drop, the goal items and the shooter's display. Each does the least
// the shot needs and goes when its feature arrives.
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

bool LayerGameplay::collectGoalItem(Bubble* /*bubble*/) { return false; }

void LayerGameplay::dropUnconnectedBubbles() {}

void LayerGameplay::refreshShooterColours(int /*rows*/) {}

void LayerGameplay::updateShooterDisplay() {}
