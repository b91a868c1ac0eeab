/*
 * Hands the monkey run's ticket and progress functions to the shared row, which can then work
 * without knowing the event; the overrides only tell it which nodes to use.
 */
#include "game/minigames/layer_mini_game_win.h"

#include "game/bubbles/bubble_nodes.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/node_mini_game_ticket.h"

LayerMiniGameWin::LayerMiniGameWin()
    : TicketProgressRow({2920, 349, &LayerMonkeyRun::computeRaceProgress, &LayerMonkeyRun::hasEnoughTickets,
                         &LayerMonkeyRun::getTickets, &LayerMonkeyRun::addTickets, &NodeMiniGameTicket::levelTickets,
                         kMarkerDelay, true, "monkey run"}) {}

engine::Node* LayerMiniGameWin::partsRoot() { return childBySlot(root.get(), 1002); }

// The pointer sits one step deeper than the title, as slot 183 inside slot 746.
void LayerMiniGameWin::findParts(engine::Node* parts) {
  title = childBySlot(parts, 737);
  pointer = childBySlot(childBySlot(parts, 746), 183);
}
