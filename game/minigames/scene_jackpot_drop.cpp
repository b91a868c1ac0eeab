#include "game/minigames/scene_jackpot_drop.h"

#include <algorithm>

#include "game/core/settings.h"

namespace {

constexpr int kMostTickets = 5;

}  // namespace

int SceneJackpotDrop::getTickets() { return std::min(getIntSetting(kJackpotTicketsKey, 0), kMostTickets); }

void SceneJackpotDrop::addJackpotTickets(int n) { setIntSetting(kJackpotTicketsKey, getTickets() + n); }

void SceneJackpotDrop::addJackpotFreeDrops(int n) { setIntSetting(kJackpotFreeDropsKey, getIntSetting(kJackpotFreeDropsKey, 0) + n); }
