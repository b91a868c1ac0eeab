#include "game/events/board/game_dream_dash.h"

#include "game/core/settings.h"

int GameDreamDash::getTickets() { return getIntSetting("dream_ticket", 0); }
