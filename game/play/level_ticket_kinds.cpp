/*
 * Ties four timed events to the board's ticket registry. Each entry joins an event's seconds-left
 * function, the bubble member that holds its tickets, two numbers for the draw, and the function
 * that flies the tickets.
 */
#include "game/play/level_ticket_kinds.h"

#include "game/board/event_tickets.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/treasure_express_ticket.h"

void registerLevelTicketKinds() {
  // 1..4 merge tickets, 0..6 of the others.
  registerTicketKind(
      {&SceneMerge::getSecondsLeft, &NormalBubble::mergeTickets, 4, 1, &NodeMergeTicketCounter::flyTickets});
  // The two numbers are how many values there are and the lowest: 7 and 0 give 0..6, as 4 and 1
  // give 1..4.
  registerTicketKind(
      {&LayerMagicPair::getSecondsLeft, &NormalBubble::magicPairTickets, 7, 0, &NodeMagicPairTickets::flyTickets});
  registerTicketKind(
      {&LayerWishWheel::getSecondsLeft, &NormalBubble::wishWheelTickets, 7, 0, &NodeWishWheelTickets::flyTickets});
  registerTicketKind({&LayerTreasureExpressSale::getSecondsLeft, &NormalBubble::treasureExpressTickets, 7, 0,
                      &TreasureExpressTicket::addTicketsWithFly});
}
