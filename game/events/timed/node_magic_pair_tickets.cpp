// The magic-pair event's ticket counter on the play HUD.
#include "game/events/timed/node_magic_pair_tickets.h"

int NodeMagicPairTickets::levelTickets = 0;

void NodeMagicPairTickets::flyTickets(const engine::Vec2& /*from*/, int count) { levelTickets += count; }
