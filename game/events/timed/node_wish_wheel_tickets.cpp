// The wish-wheel event's ticket counter on the play HUD.
#include "game/events/timed/node_wish_wheel_tickets.h"

int NodeWishWheelTickets::levelTickets = 0;

void NodeWishWheelTickets::flyTickets(const engine::Vec2& /*from*/, int count) { levelTickets += count; }
