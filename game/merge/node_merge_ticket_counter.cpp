// The merge game's ticket counter on the play HUD.
#include "game/merge/node_merge_ticket_counter.h"

int NodeMergeTicketCounter::levelTickets = 0;

void NodeMergeTicketCounter::flyTickets(const engine::Vec2& /*from*/, int count) { levelTickets += count; }
