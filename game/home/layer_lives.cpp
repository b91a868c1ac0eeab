/*
 * Keeps the lives as three stored numbers: the count, the start of the running refill interval (0
 * for none) and the end of unlimited lives. No timer adds lives here; refillLives works out from
 * the clock what was earned, so it has to run before getLivesCount for the count to include those
 * lives.
 */
#include "game/core/percent.h"
#include "game/home/layer_lives.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/item_store.h"

namespace {

// The refill perk: its count is a percentage of extra refill speed.
constexpr GameItem kRefillPerk = 34;

}  // namespace

int LayerLives::getLivesCount() { return getIntSetting(kLivesKey, kMaxLives); }

void LayerLives::setLivesCount(int n) {
  const int old = getLivesCount();
  const int lives = std::clamp(n, 0, kMaxLives);
  setIntSetting(kLivesKey, lives);
  // Only the step down to four stamps the start. Going from 4 to 3 leaves it alone, so the time
  // already waited still counts.
  if (lives < old && lives == kMaxLives - 1) setIntSetting(kLivesRefillStartKey, getNowSecs());
}

int LayerLives::refillInterval() {
  const int perk = ItemStore::getCount(kRefillPerk);
  if (perk < 1) return kRefillSeconds;
  // At least 1, because refillLives divides by the interval.
  return std::max(1, shortenedByPercentFaster(kRefillSeconds, perk));
}

int LayerLives::refillLives() {
  const std::int32_t start = getIntSetting(kLivesRefillStartKey, 0);
  if (start <= 0) return -1;
  const std::int32_t now = getNowSecs();
  const std::int64_t elapsed = static_cast<std::int64_t>(now) - start;
  const int interval = refillInterval();
  if (elapsed < 0) return -1;
  if (elapsed < interval) return interval - static_cast<int>(elapsed);
  // With an interval of 1800 and 4000 s elapsed, two lives are earned and 400 s carried: the start
  // moves to now - 400 and the answer is 1400.
  const std::int64_t earned = elapsed / interval;
  setLivesCount(static_cast<int>(std::min<std::int64_t>(getLivesCount() + earned, kMaxLives)));
  if (getLivesCount() >= kMaxLives) {
    setIntSetting(kLivesRefillStartKey, 0);
    return -1;
  }
  const int carried = static_cast<int>(elapsed % interval);
  setIntSetting(kLivesRefillStartKey, now - carried);
  return interval - carried;
}

bool LayerLives::hasUnlimitedLives() { return getNowSecs() < getUnlimitedLivesEndTime(); }

int LayerLives::getUnlimitedSecondsLeft() {
  const std::int32_t now = getNowSecs();
  const int end = getUnlimitedLivesEndTime();
  return now < end ? end - now : 0;
}

int LayerLives::getUnlimitedLivesEndTime() { return getIntSetting(kUnlimitedLivesEndKey, 0); }

void LayerLives::addUnlimitedLivesTime(int seconds) {
  const std::int32_t now = getNowSecs();
  const int end = getUnlimitedLivesEndTime();
  // Time still running is extended from its end, otherwise from now. The 64-bit sum is clamped
  // before it is narrowed, so a large grant cannot wrap around.
  const std::int64_t from = now < end ? end : now;
  setIntSetting(kUnlimitedLivesEndKey,
                static_cast<int>(std::clamp<std::int64_t>(from + seconds, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max())));
  setLivesCount(kMaxLives);
}

void LayerLives::startRefillAtFour() {
  if (getLivesCount() == kMaxLives - 1) setIntSetting(kLivesRefillStartKey, getNowSecs());
}
