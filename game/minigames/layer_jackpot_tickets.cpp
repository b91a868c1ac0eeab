#include "game/minigames/layer_jackpot_tickets.h"

#include "game/core/settings.h"
#include "game/minigames/scene_jackpot_drop.h"

void LayerJackpotTickets::update(float dt) {
  engine::Layer::update(dt);
  // The row shows the stored tickets uncapped, as the event's own screen does.
  shownTickets = getIntSetting(kJackpotTicketsKey, 0);
  shownFreeDrops = getIntSetting(kJackpotFreeDropsKey, 0);
}
