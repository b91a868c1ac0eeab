/*
 * Hands the event's static ticket and progress functions to the shared row, which does the work
 * through them.
 */
#include "game/events/timed/layer_magic_pair_win.h"

#include "game/bubbles/bubble_nodes.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/node_magic_pair_tickets.h"

LayerMagicPairWin::LayerMagicPairWin()
    : TicketProgressRow({1877, 499, &LayerMagicPair::computeStageProgress, &LayerMagicPair::hasEnoughTickets,
                         &LayerMagicPair::getTickets, &LayerMagicPair::addTickets, &NodeMagicPairTickets::levelTickets,
                         kStartDelay, false, "magic pair"}) {}

void LayerMagicPairWin::findParts(engine::Node* parts) {
  title = childBySlot(parts, 395);
  // The pointer is a child of the bar, so without a bar it keeps its earlier value.
  if (bar) pointer = bar->getChildByName("Node_pointer");
}
