// The item store's counts, timers, unlock levels and prices. Nothing is cached:
// every call reads or writes its key, so other screens' changes are seen at once.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_monopoly.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/level/level_store.h"
#include "game/minigames/scene_jackpot_drop.h"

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
// Stands for perks 33..36 together: addItem spreads it over them. isPerk includes it as well, so
// its own count reads 0 when nothing is stored.
constexpr GameItem kAllPerks = 37;
// Boosters 3..6 have their unlimited-use timers at 7..10.
constexpr GameItem kFirstTimedBooster = 3;
constexpr GameItem kLastTimedBooster = 6;
// Booster 3 reads timer 7, and booster 6 reads timer 10.
constexpr GameItem kTimerOffset = 4;
constexpr GameItem kFirstTimer = 7;
constexpr GameItem kLastTimer = 10;
constexpr GameItem kCoinBonusTimer = 18;
constexpr GameItem kUnlimitedLives = 16;
constexpr GameItem kMonopolyDice = 17;
constexpr GameItem kDreamDashDice = 21;
constexpr GameItem kThousandsAmount = 22;
constexpr GameItem kJackpotFreeDrops = 23;
constexpr GameItem kAsiaJourneyDice = 39;
constexpr GameItem kLastPlainBooster = 6;
constexpr GameItem kLivesRefill = 15;
constexpr int kSecondsPerMinute = 60;

struct Unlock {
  GameItem id;
  int level;
};
// An id missing from this table has unlock level 0 but is still reported as locked by
// isItemUnlocked.
constexpr std::array<Unlock, 10> kUnlockLevels{
    {{0, 13}, {1, 15}, {2, 21}, {3, 11}, {4, 12}, {5, 15}, {6, 18}, {11, 23}, {12, 5}, {42, 16}}};
// Boosters free on the level that introduces them.
constexpr std::array<GameItem, 4> kFreeOnUnlockLevel{0, 2, 11, 42};

// Prices by the first level of each band.
constexpr std::array<int, 8> kPriceBandStarts{1, 14, 66, 105, 200, 625, 999, 1500};
// One row can serve two ids. A row for a single id repeats it, because a second place left at 0
// would match booster 0. The prices line up by index with kPriceBandStarts, so both arrays must
// change together.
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

// Multiplies in 64 bits and clamps, since from 35,791,395 minutes on the seconds no longer fit an
// int.
int minutesToSeconds(int minutes) {
  return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(minutes) * kSecondsPerMinute,
                                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isPerk(GameItem id) { return id >= kFirstPerk && id <= kLastPerk; }

// Only the readers translate a booster to its timer. addUnlimitedTime uses the id as given, so
// time for booster 3 has to be added under id 7 to be seen.
GameItem timerOf(GameItem id) { return id >= kFirstTimedBooster && id <= kLastTimedBooster ? id + kTimerOffset : id; }

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

void addPlainCount(GameItem id, int n) {
  // Starts from getCount, so a booster with nothing stored begins at its default: adding 2 stores
  // 5, and spending 5 stores 0. The sum is 64-bit so that a large grant stops at the int maximum
  // instead of wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(ItemStore::getCount(id)) + n;
  setIntSetting(countKey(id).c_str(),
                static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  if (id == kLevelChestPerk) post(kRefreshLevelChest);
  // This perk posts its own notice alone, while the level chest perk above posts its own and then
  // the general count change too.
  if (id == kStarChestPerk) {
    post(kRefreshStarChest);
    return;
  }
  post(kCountChanged);
}

}  // namespace

int ItemStore::getCount(GameItem id) {
  // Coins and monopoly dice are kept by their owners, the same ones addItem sends them to; a count
  // key read here for them would miss those changes.
  if (id == kCoins) return ItemCoins::getCoins();
  if (id == kMonopolyDice) return LayerMonopoly::getDiceCount();
  return getIntSetting(countKey(id).c_str(), isPerk(id) ? 0 : kDefaultCount);
}

void ItemStore::addItem(GameItem id, int n) {
  // The owners first: coins and the events' dice and drops keep their own stores and notices.
  switch (id) {
    case kCoins: ItemCoins::addCoins(n); return;
    case kMonopolyDice: LayerMonopoly::addDice(n); return;
    case kDreamDashDice: GameDreamDash::addDice(n); return;
    // Accepted but grants nothing; without this case it would fall through to a plain count.
    case kThousandsAmount: return;
    case kJackpotFreeDrops: SceneJackpotDrop::addJackpotFreeDrops(n); return;
    case kAsiaJourneyDice: GameAsiaJourney::addDice(n); return;
    default: break;
  }
  if (id >= kFirstTimer && id <= kLastTimer) {
    addUnlimitedTime(id, minutesToSeconds(n));
    return;
  }
  if (id == kAllPerks) {
    // Stops short of 37 itself, which would call this branch again without end.
    for (GameItem perk = kFirstPerk; perk < kAllPerks; ++perk) addItem(perk, n);
    return;
  }
  if (id == kCoinBonusTimer) {
    addUnlimitedTime(id, minutesToSeconds(n));
    return;
  }
  if (id == kUnlimitedLives) {
    LayerLives::addUnlimitedLivesTime(minutesToSeconds(n));
    return;
  }
  addPlainCount(id, n);
}

void ItemStore::addItemFromReward(GameItem id, int n) {
  // A closed list: perks, the dice 21 and 39 and the boosters 11, 12 and 42 are among the ids that
  // end at the warning, although addItem would take them.
  if ((id >= 0 && id <= kLastPlainBooster) || id == kLivesRefill || id == kCoins || id == kMonopolyDice ||
      id == kUnlimitedLives) {
    // Unlimited lives are granted in minutes here too, as addItem does.
    addItem(id, n);
    return;
  }
  if ((id >= kFirstTimer && id <= kLastTimer) || id == kCoinBonusTimer) {
    addUnlimitedTime(id, minutesToSeconds(n));
    return;
  }
  ENGINE_LOG_WARN("reward: item %d is not granted by a reward (%d given)", id, n);
}

void ItemStore::addUnlimitedTime(GameItem id, int seconds) {
  const std::string key = timerKey(id);
  const std::int32_t now = getNowSecs();
  const int end = getIntSetting(key.c_str(), 0);
  // A running timer is extended from its end, a finished one from now. At time 1000, adding 600
  // seconds to an end of 1300 stores 1900; with an end of 900 it stores 1600.
  const std::int64_t from = now < end ? end : now;
  setIntSetting(key.c_str(), static_cast<int>(std::clamp<std::int64_t>(from + seconds, std::numeric_limits<int>::min(),
                                                                       std::numeric_limits<int>::max())));
}

bool ItemStore::isUnlimitedActive(GameItem id) {
  const bool running = getNowSecs() < getIntSetting(timerKey(timerOf(id)).c_str(), 0);
  // Compares the booster's own id, not its timer's, and needs the exact level: booster 42 is free
  // on level 16 and depends on its timer again from 17.
  if (std::find(kFreeOnUnlockLevel.begin(), kFreeOnUnlockLevel.end(), id) != kFreeOnUnlockLevel.end() &&
      LevelStore::getCurrentLevel() == getUnlockLevel(id))
    return true;
  return running;
}

// Looks at the timer alone, so it can answer 0 while isUnlimitedActive is true on a booster's free
// level. Callers that show a countdown need to allow for that.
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
  // Finds the last band whose start the level has reached: level 70 passes 14 and 66 but not 105,
  // so band 2 applies and booster 3 costs 800. A level below 1 stays in the first band.
  std::size_t band = 0;
  while (band + 1 < kPriceBandStarts.size() && level >= kPriceBandStarts[band + 1]) ++band;
  for (const PriceRow& row : kPrices)
    if (row.ids[0] == id || row.ids[1] == id) return row.prices[band];
  return 0;
}
