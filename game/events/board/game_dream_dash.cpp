#include "game/events/board/game_dream_dash.h"

#include "game/core/settings.h"

namespace {

constexpr const char* kDiceKey = "dice_count";
constexpr int kStartingDice = 3;

}  // namespace

int GameDreamDash::getDreamDashDice() { return getIntSetting(kDiceKey, kStartingDice); }

void GameDreamDash::setDiceCount(int n) { setIntSetting(kDiceKey, n); }

int GameDreamDash::getTickets() { return getIntSetting("dream_ticket", 0); }
