// The treasure-express tickets collected in play.
#include "game/shop/treasure_express_ticket.h"

int TreasureExpressTicket::levelTickets = 0;

void TreasureExpressTicket::addTicketsWithFly(const engine::Vec2& /*from*/, int count) { levelTickets += count; }
