// How a dropped bubble leaves the board, shared by the play board and the level
// editor's board: the nets and anchors that let go first, the score of a drop,
// the fall off the screen, the floater's balloon and the linked bubble's break.
#pragma once

#include <functional>

#include "engine/core/node.h"
#include "game/board/board_rules.h"
#include "game/bubbles/bubble.h"

class LinkedBubble;

// Rows 0 to rows - 1: a net or an anchor whose neighbour cells all hold empty
// bubbles (or that has none) lets go: the net comes off and the bubble refreshes;
// the anchor goes at once through removeNow.
void releaseLooseHolds(const GridView& view, int rows, const std::function<void(Bubble*)>& removeNow);

// A dropped bubble scores 30, and 40 more for every pass the board counts.
int dropScore(int passes);

// One jump from where the node is to below the screen (x, -100), `height` high
// (cut to whole points), in `seconds`; then the node goes.
void fallOffScreen(engine::Node* node, float seconds, float x, float height);
// The fall of a dropped bubble by three draws: sideways by side % 300 - 150,
// y / 5 + lift % 100 + 150 high, in 0.8 s + (time % 6) x 0.05 s.
void fallByDraws(engine::Node* node, int side, int lift, int time);

// The floater's balloon floats off from the bubble's place in its colour (colours
// 1 to 6; other colours show nothing and draw nothing), after (wait() % 6) x 0.1 s.
void popFloaterBalloon(engine::Node* effects, const Bubble& bubble, float scale, const std::function<int()>& wait);
// The linked bubble breaks where it is: its effect, and the bubble and its effect node go.
void breakLinkedBubble(engine::Node* effects, LinkedBubble* linked, float scale);
