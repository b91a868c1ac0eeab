/*
 * Keeps the event's state in the settings and works out from it what the other screens ask. The
 * run and the gift are stored as end times, and the seconds left are counted from the clock at
 * each call. Tickets gather until convertTickets() trades full bars for dice through addDice(),
 * which also tells the observers. resetEvent() writes the starting values of a new run.
 */
#include "game/events/board/game_dream_dash.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/notification_center.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/timed_event_state.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kDiceKey = "dice_count";
constexpr const char* kTicketKey = "dream_ticket";
constexpr const char* kShowTimeKey = "dream_showtime";
constexpr const char* kGiftEndKey = "giftTime_endTime";
constexpr const char* kTrackGuideKey = "showDreamDashLevelGuide";
constexpr int kStartingDice = 3;
constexpr int kLowestLevel = 31;
// The home scene's event-screen kinds of the board and the track.
constexpr int kLayerBoard = 1;
constexpr int kLayerTrack = 2;

int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int GameDreamDash::getSecondsLeft() { return eventSecondsLeft(endTime, kDreamDashEndKey, kFiveDayRunWindow); }

// Reads the stored end at each call, while getSecondsLeft() works through the cached endTime.
bool GameDreamDash::isDreamDashActive() {
  if (LevelStore::getCurrentLevel() < kLowestLevel) return false;
  const std::int64_t end = readStoredEnd(kDreamDashEndKey);
  const std::int64_t now = getNowSecs();
  return now <= end && end - now <= kRunSeconds;
}

// With 431990 s left the run is fresh, as the limit is 431986. A stored showing time of 0 counts
// as never shown; otherwise 1020 s after it is still too soon and 1021 s is enough.
bool GameDreamDash::shouldAutoShow() {
  const int left = getSecondsLeft();
  const bool fresh = left >= kRunSeconds - kFreshRunSeconds;
  const bool barFull = left > 0 && getTickets() == kTicketsPerBar;
  if (!fresh && !barFull) return false;
  const int shown = getIntSetting(kShowTimeKey, 0);
  return shown == 0 || static_cast<std::int64_t>(getNowSecs()) - shown > kShowPause;
}

void GameDreamDash::markShownNow() { setIntSetting(kShowTimeKey, getNowSecs()); }

int GameDreamDash::openLayerKind() { return getBoolSetting(kTrackGuideKey, false) ? kLayerBoard : kLayerTrack; }

void GameDreamDash::resetEvent() {
  setIntSetting("m_arrowIndex", 0);
  setIntSetting("show_reward_times", 0);
  setIntSetting("dice_index", 1);
  setIntSetting("dice_level_1", 0);
  setBoolSetting("initDeamData", false);
  setIntSetting(kDiceKey, kStartingDice);
  setIntSetting(kTicketKey, 0);
  setIntSetting("collect_money", 0);
  // Read once, so both end times are counted from the same moment.
  const std::int64_t now = getNowSecs();
  setDoubleSetting(kDreamDashEndKey, static_cast<double>(now + kRunSeconds));
  setIntSetting("dice_level_old", 0);
  setBoolSetting("showDiceLevelAni", false);
  setIntSetting("gold_star_0", 0);
  setDoubleSetting(kGiftEndKey, static_cast<double>(now + kGiftSeconds));
}

int GameDreamDash::getDiceCount() { return getIntSetting(kDiceKey, kStartingDice); }

void GameDreamDash::setDiceCount(int n) { setIntSetting(kDiceKey, n); }

void GameDreamDash::addDice(int n) {
  // Added in 64 bits so a large sum cannot overflow before it is clamped; 2 dice and -5 give 0.
  const std::int64_t sum = static_cast<std::int64_t>(getDiceCount()) + n;
  setDiceCount(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  engine::NotificationCenter::getInstance()->postNotification(kNotificationDiceAdded);
}

int GameDreamDash::getTickets() { return getIntSetting(kTicketKey, 0); }

void GameDreamDash::addTickets(int n) {
  setIntSetting(kTicketKey, clampToInt(static_cast<std::int64_t>(getTickets()) + n));
}

void GameDreamDash::convertTickets() {
  const int tickets = getTickets();
  if (tickets < kTicketsPerBar) return;
  // The division comes first, so only full bars pay: 30 tickets give 2 bars, 6 dice, and 6 tickets
  // stay.
  addDice(tickets / kTicketsPerBar * kDicePerBar);
  setIntSetting(kTicketKey, tickets % kTicketsPerBar);
}

int GameDreamDash::getStarCount() { return getIntSetting("dice_star_count", 0); }

void GameDreamDash::setStarCount(int n) { setIntSetting("dice_star_count", n); }

// With an end at 1000, time 900 gives 100, times 1000 to 1599 give -1, and time 1600 stores a new
// end at 2200 and gives 600. So asking can itself start a countdown.
int GameDreamDash::getGiftSecondsLeft() {
  const std::int64_t g = readStoredEnd(kGiftEndKey);
  const std::int64_t t = getNowSecs();
  if (LevelStore::getCurrentLevel() < kLowestLevel) return -1;
  if (g != 0 && t - g <= kGiftSeconds - 1) {
    if (t >= g) return -1;
    // An end more than 600 s ahead, as after the clock was set back, also gives -1.
    return g - t <= kGiftSeconds ? static_cast<int>(g - t) : -1;
  }
  setDoubleSetting(kGiftEndKey, static_cast<double>(t + kGiftSeconds));
  return kGiftSeconds;
}
