#include "game/events/board/game_dream_dash.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/notification_center.h"
#include "game/core/settings.h"

namespace {

constexpr const char* kDiceKey = "dice_count";
constexpr int kStartingDice = 3;

}  // namespace

int GameDreamDash::getDiceCount() { return getIntSetting(kDiceKey, kStartingDice); }

void GameDreamDash::setDiceCount(int n) { setIntSetting(kDiceKey, n); }

void GameDreamDash::addDice(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(getDiceCount()) + n;
  setDiceCount(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  engine::NotificationCenter::getInstance()->postNotification(kNotificationDiceAdded);
}

int GameDreamDash::getTickets() { return getIntSetting("dream_ticket", 0); }
