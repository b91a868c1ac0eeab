#include "game/home/item_coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/notification_center.h"
#include "game/core/settings.h"

int ItemCoins::getCoins() { return getIntSetting(kCoinsKey, kStartingCoins); }

void ItemCoins::addCoins(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(getCoins()) + n;
  setIntSetting(kCoinsKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsChanged);
}
