#include "game/shop/sales_offer_manager.h"

#include <algorithm>
#include <string>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kTypeKey = "sales_type";
constexpr const char* kEndTimeKey = "sales_endtime";
constexpr const char* kCanShowKey = "sales_canshow";
constexpr const char* kShowTimesKey = "sales_show_times";
// The first count is compared against at most this many starts.
constexpr int kCountCap = 10000000;

std::string showTimesKey(ESalesType kind) { return kShowTimesKey + std::to_string(kind); }

// The stored end, a double holding whole seconds, read back as an int.
int storedEnd() {
  const double end = engine::KeyValueStore::getInstance()->getDoubleForKey(kEndTimeKey, 0.0);
  return static_cast<int>(std::clamp(end, -2147483648.0, 2147483647.0));
}

// end - now in 64 bits: the game clock and a damaged store may sit far apart.
long long secondsToEnd() { return static_cast<long long>(storedEnd()) - getNowSecs(); }

}  // namespace

bool SalesOfferManager::startSaleIfDue() {
  if (LevelStore::getCurrentLevel() < kMinLevel) return false;
  const int end = storedEnd();
  const long long toEnd = secondsToEnd();
  // A running sale and the day after an ended one are kept; an end further
  // ahead than one sale lasts comes from a clock set back and restarts the sale.
  if (end != 0 && -toEnd <= kPauseSeconds - 1 && toEnd <= kDurationSeconds) return false;
  // The sale's start is one store step.
  engine::KeyValueStore::getInstance()->transaction([] { resetEvent(); });
  return true;
}

void SalesOfferManager::resetEvent() {
  std::array<int, kKinds> counts{};
  for (int kind = 0; kind < kKinds; ++kind) counts[static_cast<std::size_t>(kind)] = getShowCount(kind);
  setIntSetting(kCanShowKey, 0);
  int least = std::min(counts[0], kCountCap);
  ESalesType chosen = 0;
  for (int kind = 1; kind < kKinds; ++kind) {
    if (counts[static_cast<std::size_t>(kind)] < least) {
      least = counts[static_cast<std::size_t>(kind)];
      chosen = kind;
    }
  }
  setIntSetting(kTypeKey, chosen);
  addShowCount(chosen);
  engine::KeyValueStore::getInstance()->setDoubleForKey(kEndTimeKey,
                                                        static_cast<double>(getNowSecs()) + kDurationSeconds);
  ENGINE_LOG_INFO("sales: a sale of kind %d runs for %d s", chosen, kDurationSeconds);
}

int SalesOfferManager::getSecondsLeft() {
  const long long toEnd = secondsToEnd();
  return toEnd > 0 && toEnd < kDurationSeconds + 1 ? static_cast<int>(toEnd) : -1;
}

int SalesOfferManager::getSalesType() { return getIntSetting(kTypeKey, 0); }

bool SalesOfferManager::shouldAutoShow() {
  const long long toEnd = secondsToEnd();
  return toEnd >= 1 && toEnd <= kDurationSeconds && getIntSetting(kCanShowKey, 0) == 0;
}

void SalesOfferManager::show() {
  setIntSetting(kCanShowKey, 1);
  openCurrentPopup();
}

void SalesOfferManager::openCurrentPopup() {
  const int kind = getSalesType();
  if (kind < 0 || kind >= kKinds) {
    ENGINE_LOG_WARN("sales: stored kind %d has no popup", kind);
    return;
  }
  SceneHome::showEventLayer(kFirstEventLayer + kind);
}

int SalesOfferManager::getShowCount(ESalesType kind) { return getIntSetting(showTimesKey(kind).c_str(), 0); }

void SalesOfferManager::addShowCount(ESalesType kind) {
  setIntSetting(showTimesKey(kind).c_str(), getShowCount(kind) + 1);
}
