/*
 * Defines the level's ticket count, which starts at 0 with the program.
 */
#include "game/events/timed/node_mini_game_ticket.h"

int NodeMiniGameTicket::levelTickets = 0;
