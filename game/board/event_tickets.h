// Event tickets on the board at a level's start: while a timed event runs, up to
// five plain normal bubbles carry its tickets. Both boards place them this way,
// each with its own bubble pick and random source.
#pragma once

#include <functional>

class Bubble;

// For the merge event, the magic pair, the wish wheel and the treasure-express
// sale, in this order, while each runs: up to 30 picks, stopping after 5 plain
// normal bubbles got a ticket count from one draw (1..4 merge tickets, 0..6 of the others).
void placeRunningEventTickets(const std::function<Bubble*()>& pick, const std::function<int()>& draw);
