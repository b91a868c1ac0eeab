// The item store's counts, timers, unlock levels and prices. Nothing is cached:
// every call reads or writes its key, so other screens' changes are seen at once.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/notification_center.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kCountKey = "booster_count";
// The key is spelled so in every player's store.
constexpr const char* kTimerKey = "unlimitied_booster_end_time";
constexpr const char* kCountChanged = "booster_count_change";
constexpr const char* kRefreshLevelChest = "refresh_level_chest";
constexpr const char* kRefreshStarChest = "refresh_star_chest";

constexpr int kDefaultCount = 3;
constexpr GameItem kFirstPerk = 33;
constexpr GameItem kLastPerk = 37;
constexpr GameItem kLevelChestPerk = 35;
constexpr GameItem kStarChestPerk = 36;
constexpr GameItem kAllPerks = 37;
// Boosters 3..6 have their unlimited-use timers at 7..10.
constexpr GameItem kFirstTimedBooster = 3;
constexpr GameItem kLastTimedBooster = 6;
constexpr GameItem kTimerOffset = 4;
constexpr GameItem kFirstTimer = 7;
constexpr GameItem kLastTimer = 10;
constexpr GameItem kCoinBonusTimer = 18;
constexpr GameItem kThousandsAmount = 22;
constexpr int kSecondsPerMinute = 60;

struct Unlock {
  GameItem id;
  int level;
};
constexpr std::array<Unlock, 10> kUnlockLevels{{{0, 13},
                                                {1, 15},
                                                {2, 21},
                                                {3, 11},
                                                {4, 12},
                                                {5, 15},
                                                {6, 18},
                                                {11, 23},
                                                {12, 5},
                                                {42, 16}}};
// Boosters free on the level that introduces them.
constexpr std::array<GameItem, 4> kFreeOnUnlockLevel{0, 2, 11, 42};

// Prices by the first level of each band.
constexpr std::array<int, 8> kPriceBandStarts{1, 14, 66, 105, 200, 625, 999, 1500};
struct PriceRow {
  std::array<GameItem, 2> ids;
  std::array<int, 8> prices;
};
constexpr std::array<PriceRow, 7> kPrices{{
    {{0, 0}, {1500, 3000, 4500, 6000, 6000, 6000, 6000, 12000}},
    {{2, 42}, {2000, 3500, 5000, 7000, 7000, 7000, 7000, 13000}},
    {{3, 3}, {500, 500, 800, 1000, 1500, 2000, 2500, 2500}},
    {{4, 4}, {800, 800, 1200, 1500, 2000, 3000, 3500, 3500}},
    {{5, 6}, {1000, 1000, 1500, 2500, 2500, 3000, 4000, 4000}},
    {{11, 11}, {2500, 5000, 8000, 10000, 10000, 10000, 10000, 20000}},
    {{12, 12}, {7000, 7000, 7000, 7000, 7000, 7000, 7000, 7000}},
}};

std::string countKey(GameItem id) { return kCountKey + std::to_string(id); }
std::string timerKey(GameItem id) { return kTimerKey + std::to_string(id); }

bool isPerk(GameItem id) { return id >= kFirstPerk && id <= kLastPerk; }

GameItem timerOf(GameItem id) {
  return id >= kFirstTimedBooster && id <= kLastTimedBooster ? id + kTimerOffset : id;
}

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

void addPlainCount(GameItem id, int n) {
  const std::int64_t sum = static_cast<std::int64_t>(ItemStore::getCount(id)) + n;
  setIntSetting(countKey(id).c_str(), static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  if (id == kLevelChestPerk) post(kRefreshLevelChest);
  if (id == kStarChestPerk) {
    post(kRefreshStarChest);
    return;
  }
  post(kCountChanged);
}

}  // namespace

int ItemStore::getCount(GameItem id) {
  if (id == kCoins) return ItemCoins::getCoins();
  return getIntSetting(countKey(id).c_str(), isPerk(id) ? 0 : kDefaultCount);
}

void ItemStore::addItem(GameItem id, int n) {
  if (id == kCoins) {
    ItemCoins::addCoins(n);
    return;
  }
  if (id == kThousandsAmount) return;
  if (id >= kFirstTimer && id <= kLastTimer) {
    addUnlimitedTime(id, n * kSecondsPerMinute);
    return;
  }
  if (id == kAllPerks) {
    for (GameItem perk = kFirstPerk; perk < kAllPerks; ++perk) addItem(perk, n);
    return;
  }
  if (id == kCoinBonusTimer) {
    addUnlimitedTime(id, n * kSecondsPerMinute);
    return;
  }
  // Unlimited lives (16) and the event dice and drops (17, 21, 23, 39) are plain
  // counts until their owners' stores exist.
  addPlainCount(id, n);
}

void ItemStore::addUnlimitedTime(GameItem id, int seconds) {
  const std::string key = timerKey(id);
  const std::int32_t now = getNowSecs();
  const int end = getIntSetting(key.c_str(), 0);
  const std::int64_t from = now < end ? end : now;
  setIntSetting(key.c_str(), static_cast<int>(std::clamp<std::int64_t>(from + seconds, std::numeric_limits<int>::min(),
                                                                       std::numeric_limits<int>::max())));
}

bool ItemStore::isUnlimitedActive(GameItem id) {
  const bool running = getNowSecs() < getIntSetting(timerKey(timerOf(id)).c_str(), 0);
  if (std::find(kFreeOnUnlockLevel.begin(), kFreeOnUnlockLevel.end(), id) != kFreeOnUnlockLevel.end() &&
      LevelStore::getCurrentLevel() == getUnlockLevel(id))
    return true;
  return running;
}

int ItemStore::getUnlimitedSecondsLeft(GameItem id) {
  const std::int32_t now = getNowSecs();
  const int end = getIntSetting(timerKey(timerOf(id)).c_str(), 0);
  return now < end ? end - now : 0;
}

bool ItemStore::isItemUnlocked(GameItem id) {
  for (const Unlock& unlock : kUnlockLevels)
    if (unlock.id == id) return LevelStore::getCurrentLevel() >= unlock.level;
  return false;
}

int ItemStore::getUnlockLevel(GameItem id) {
  for (const Unlock& unlock : kUnlockLevels)
    if (unlock.id == id) return unlock.level;
  return 0;
}

int ItemStore::getBoosterPrice(GameItem id) {
  const int level = LevelStore::getCurrentLevel();
  std::size_t band = 0;
  while (band + 1 < kPriceBandStarts.size() && level >= kPriceBandStarts[band + 1]) ++band;
  for (const PriceRow& row : kPrices)
    if (row.ids[0] == id || row.ids[1] == id) return row.prices[band];
  return 0;
}
