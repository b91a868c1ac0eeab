// The Asia Journey's stored record and run clock: every entry's accessor, the
// reset of a new journey, the auto-show rule, the paid periods and the tasks.
#include "game/events/board/game_asia_journey.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/game_clock.h"
#include "game/events/timed/timed_event_state.h"

namespace {

// Positions in the stored list: renumbering them would misread saved records. The blocks from
// kFirstProgress (7 to 14) and kFirstRewardEnd (21 to 28) hold eight buildings each; more would
// run into kExtraCoins and kTaskGuide.
constexpr std::size_t kTickets = 0;
constexpr std::size_t kDice = 1;
constexpr std::size_t kFace = 2;
constexpr std::size_t kGuideBuilding = 3;
constexpr std::size_t kToken = 4;
constexpr std::size_t kExtraCoinsEnd = 5;
constexpr std::size_t kSuperDiceEnd = 6;
constexpr std::size_t kFirstProgress = 7;
constexpr std::size_t kExtraCoins = 15;
constexpr std::size_t kTaskEnd = 16;
constexpr std::size_t kTaskType = 17;
constexpr std::size_t kTaskNeed = 18;
constexpr std::size_t kTaskCount = 19;
constexpr std::size_t kTaskFinished = 20;
constexpr std::size_t kFirstRewardEnd = 21;
constexpr std::size_t kTaskGuide = 29;
constexpr std::size_t kBalloonGuide = 30;
constexpr std::size_t kShownAt = 31;
// Entries a new journey keeps: the guide steps and the bought periods.
constexpr std::array<std::size_t, 5> kKeptAtReset{kGuideBuilding, kExtraCoinsEnd, kSuperDiceEnd, kTaskGuide,
                                                  kBalloonGuide};
constexpr int kTaskTypes = 5;
// A task's need by type: base + (draw mod spread) × step.
struct TaskNeed {
  int base;
  int spread;
  int step;
};
constexpr std::array<TaskNeed, kTaskTypes> kTaskNeeds{
    {{30, 20, 1}, {10, 10, 1}, {80, 30, 1}, {11000, 6, 1000}, {2, 4, 1}}};
constexpr int kFallbackNeed = 2;

int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Loads on first use, then serves the copy in memory. It must hold kConfigLength entries, as
// entry() doesn't check its index.
std::vector<int>& record() {
  if (GameAsiaJourney::configs.empty()) GameAsiaJourney::loadJourneyConfig();
  return GameAsiaJourney::configs;
}

int& entry(std::size_t i) { return record()[i]; }

// Saves the whole record but posts nothing: after setTaskCurrentCount listeners hear of no change,
// while addTaskProgress and startNewTask do post.
void setEntry(std::size_t i, int v) {
  entry(i) = v;
  GameAsiaJourney::saveJourneyConfig();
}

// Seconds left of a period ending at end, when they are 1..window; else 0.
int periodLeft(int end, int window) {
  // An end further ahead than the window, as after the clock was set back, counts as no period. 64
  // bits keep an extreme stored end from overflowing the subtraction.
  const std::int64_t left = static_cast<std::int64_t>(end) - getNowSecs();
  return left >= 1 && left <= window ? static_cast<int>(left) : 0;
}

// 30 minutes more of a period: on from its end while it runs, else from now;
// never more than its window ahead, so a bought period always shows as running.
void extendPeriod(std::size_t i, int window, const char* what) {
  const std::int64_t now = getNowSecs();
  const std::int64_t end = entry(i);
  // With 600 seconds left, 30 minutes more make 2400 if the window allows it.
  std::int64_t next = (now < end ? end : now) + GameAsiaJourney::kPeriodSeconds;
  next = std::min(next, now + window);
  setEntry(i, clampToInt(next));
  ENGINE_LOG_INFO("asia journey: %s period ends %lld s from now", what, static_cast<long long>(next - now));
}

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

bool isBuildingIndex(int b) { return b >= 0 && b < GameAsiaJourney::kBuildings; }

}  // namespace

const std::array<int, GameAsiaJourney::kFaces> GameAsiaJourney::diceSides{1, 2, 3, 4, 5, 6, 10, 20};
const std::array<int, GameAsiaJourney::kFaces> GameAsiaJourney::superDiceSides{2, 4, 6, 8, 10, 12, 20, 40};

void GameAsiaJourney::loadJourneyConfig() { configs = loadEventList(kAsiaJourneyConfigKey, kConfigLength); }

void GameAsiaJourney::saveJourneyConfig() { saveEventList(kAsiaJourneyConfigKey, record()); }

int GameAsiaJourney::getSecondsLeft() { return eventSecondsLeft(endTime, kAsiaJourneyEndKey, kFiveDayRunWindow); }

void GameAsiaJourney::resetEvent() {
  // A copy, not a reference: the assign below wipes the very vector that record() returns.
  const std::vector<int> old = record();
  configs.assign(kConfigLength, 0);
  for (std::size_t i : kKeptAtReset) configs[i] = old[i];
  configs[kDice] = kStartingDice;
  configs[kFace] = kStartingFace;
  // This call also saves the dice and face set above, so it has to stay after them.
  startNewTask();
  if (engine::KeyValueStore::getInstance()->hasKey(kAsiaJourneyClaimedKey))
    engine::KeyValueStore::getInstance()->deleteKey(kAsiaJourneyClaimedKey);
  ENGINE_LOG_INFO("asia journey: a new journey with %d dice, building guide step %d", kStartingDice,
                  configs[kGuideBuilding]);
}

bool GameAsiaJourney::shouldAutoShow() {
  // Only while the journey runs: the record outlives the run, its dice with it.
  if (getSecondsLeft() <= 0) return false;
  if (static_cast<std::int64_t>(getNowSecs()) - entry(kShownAt) <= kAutoShowPause) return false;
  // Only full bars count. One die without a full bar is worth 1 and doesn't show the event; two
  // dice do.
  const std::int64_t worth = static_cast<std::int64_t>(entry(kTickets) / kTicketsPerBar) * kDicePerBar + entry(kDice);
  return worth > 1;
}

void GameAsiaJourney::markShownNow() { setEntry(kShownAt, getNowSecs()); }

int GameAsiaJourney::getTickets() { return entry(kTickets); }

// A negative n spends. The total stops at 0, so 5 tickets with n = -8 leave 0 and the shortfall
// isn't reported.
void GameAsiaJourney::addTickets(int n) {
  setEntry(kTickets, clampToInt(std::max<std::int64_t>(0, static_cast<std::int64_t>(entry(kTickets)) + n)));
}

int GameAsiaJourney::getDice() { return entry(kDice); }

void GameAsiaJourney::addDice(int n) {
  entry(kDice) = clampToInt(std::max<std::int64_t>(0, static_cast<std::int64_t>(entry(kDice)) + n));
  // Posted before the save: a listener that calls getDice meanwhile gets the new count from
  // memory.
  post(kNotificationAsiaDiceChanged);
  saveJourneyConfig();
}

int GameAsiaJourney::getLastFaceIndex() { return std::clamp(entry(kFace), 0, kFaces - 1); }

void GameAsiaJourney::setLastFaceIndex(int i) {
  if (i >= 0 && i < kFaces) entry(kFace) = i;
  saveJourneyConfig();
}

int GameAsiaJourney::getFaceValue(int i) {
  if (i < 0 || i >= kFaces) return 1;
  const auto at = static_cast<std::size_t>(i);
  // The period is checked at the moment of the call: index 6 is worth 20 while super dice run and
  // 10 afterwards. Read the value once per roll, or it may change between two uses.
  return getFreeDiceSecondsLeft() > 0 ? superDiceSides[at] : diceSides[at];
}

int GameAsiaJourney::getPlayerTile() { return std::clamp(entry(kToken), 0, kLastTile); }

void GameAsiaJourney::setPlayerTile(int t) { setEntry(kToken, t); }

int GameAsiaJourney::getExtraCoinsSecondsLeft() { return periodLeft(entry(kExtraCoinsEnd), kExtraCoinsWindow); }

int GameAsiaJourney::getFreeDiceSecondsLeft() { return periodLeft(entry(kSuperDiceEnd), kSuperDiceWindow); }

void GameAsiaJourney::addExtraCoins30m() { extendPeriod(kExtraCoinsEnd, kExtraCoinsWindow, "extra-coins"); }

void GameAsiaJourney::addSuperDice30m() { extendPeriod(kSuperDiceEnd, kSuperDiceWindow, "super-dice"); }

int GameAsiaJourney::getBuildingRewardSecondsLeft(int b) {
  if (!isBuildingIndex(b)) return 0;
  return periodLeft(entry(kFirstRewardEnd + static_cast<std::size_t>(b)), kBuildingRewardSeconds - 1);
}

void GameAsiaJourney::startBuildingReward60m(int b) {
  if (!isBuildingIndex(b)) return;
  // Sets the end anew from now, replacing what was left, where extendPeriod would add to it.
  setEntry(kFirstRewardEnd + static_cast<std::size_t>(b),
           clampToInt(static_cast<std::int64_t>(getNowSecs()) + kBuildingRewardSeconds));
}

int GameAsiaJourney::getBuildingProgress(int b) {
  return isBuildingIndex(b) ? entry(kFirstProgress + static_cast<std::size_t>(b)) : 0;
}

void GameAsiaJourney::setBuildingProgress(int b, int v) {
  // v is the new total, not an increase, and the last building has its own limit.
  if (isBuildingIndex(b))
    entry(kFirstProgress + static_cast<std::size_t>(b)) =
        std::clamp(v, 0, b == kBuildings - 1 ? kFinalFull : kBuildingFull);
  saveJourneyConfig();
}

int GameAsiaJourney::getExtraCoins() { return entry(kExtraCoins); }

void GameAsiaJourney::setExtraCoins(int v) { setEntry(kExtraCoins, v); }

void GameAsiaJourney::startNewTask() {
  // Takes two draws: 8 picks type 3 (8 % 5), then 10 gives a need of 11000 + 4 * 1000 = 15000. The
  // finished count is kept, and the same type can come up again.
  const int type = draw() % kTaskTypes;
  const TaskNeed& need = kTaskNeeds[static_cast<std::size_t>(type)];
  entry(kTaskType) = type;
  entry(kTaskEnd) = clampToInt(static_cast<std::int64_t>(getNowSecs()) + kTaskSeconds);
  entry(kTaskCount) = 0;
  entry(kTaskNeed) = need.base + draw() % need.spread * need.step;
  saveJourneyConfig();
  // Posted last, so that listeners find the type, end, count and need of one and the same task.
  post(kNotificationAsiaTaskChanged);
}

int GameAsiaJourney::getTaskType() { return entry(kTaskType); }

int GameAsiaJourney::getTaskNeed() {
  // A stored need of 0 would equal a count of 0 and make an empty record look like a reached task.
  const int need = entry(kTaskNeed);
  return need < 1 ? kFallbackNeed : need;
}

int GameAsiaJourney::getTaskCurrentCount() { return std::min(entry(kTaskCount), getTaskNeed()); }

void GameAsiaJourney::setTaskCurrentCount(int n) { setEntry(kTaskCount, n); }

int GameAsiaJourney::getTaskSecondsLeft() { return periodLeft(entry(kTaskEnd), kTaskSeconds); }

int GameAsiaJourney::getTaskFinishCount() { return entry(kTaskFinished); }

void GameAsiaJourney::setTaskFinishCount(int n) { setEntry(kTaskFinished, n); }

void GameAsiaJourney::addTaskProgress(int type, int n) {
  if (type != entry(kTaskType)) return;
  // Adds to the capped count, so surplus is dropped: with a need of 30, 28 + 5 stores 33 but reads
  // 30, and the next 5 store 35.
  entry(kTaskCount) = clampToInt(static_cast<std::int64_t>(getTaskCurrentCount()) + n);
  saveJourneyConfig();
  post(kNotificationAsiaTaskChanged);
}

int GameAsiaJourney::getGuideBuilding() { return entry(kGuideBuilding); }
void GameAsiaJourney::setGuideBuilding(int s) { setEntry(kGuideBuilding, s); }
int GameAsiaJourney::getTaskGuideIndex() { return entry(kTaskGuide); }
void GameAsiaJourney::setTaskGuideIndex(int s) { setEntry(kTaskGuide, s); }
int GameAsiaJourney::getBalloonGuideIndex() { return entry(kBalloonGuide); }
void GameAsiaJourney::setBalloonGuideIndex(int s) { setEntry(kBalloonGuide, s); }

int GameAsiaJourney::draw() {
  const int r = random ? random() : engine::Random::next();
  // Maps -1 to 0 and the lowest int to the highest, where plain negation would overflow.
  // startNewTask needs a draw of 0 or more for % to give a valid index.
  return r < 0 ? -(r + 1) : r;
}

GameAsiaJourney::Walk GameAsiaJourney::planWalk(const std::array<int, kTiles>& tiles, int from, int points) {
  Walk walk;
  const int start = std::clamp(from, 0, kLastTile);
  const int reach = std::min(start + std::max(points, 0), kLastTile);
  // The first tile above kTileChest ends the walk early. The search starts one past the token, so
  // a token standing on such a tile can leave it. From 10 with 12 points and such a tile at 15,
  // the walk is 5 steps: 2 jumps and 3 slides of 0.3 seconds.
  int stop = reach;
  for (int t = start + 1; t <= reach; ++t)
    if (tiles[static_cast<std::size_t>(t)] > kTileChest) {
      stop = t;
      break;
    }
  walk.steps = stop - start;
  if (walk.steps <= 4) {
    walk.jumps = walk.steps;
    return walk;
  }
  walk.jumps = 2;
  walk.slides = walk.steps - 2;
  // From five slides on they share 2 seconds: 12 steps give 10 slides of 0.2 seconds.
  walk.slideSeconds = walk.slides > 4 ? 2.0f / static_cast<float>(walk.slides) : 0.3f;
  return walk;
}

// Gives 0 when the token's tile or one of the 29 after it is above kTileChest. Otherwise it
// searches back from 30 for the farthest normal tile: with none at 30 but one at 29, the result is
// 29. The highest start, 314, reads tile 344, so raising kReach or kLastStart needs a tile array
// long enough.
int GameAsiaJourney::balloonDistance(const std::array<int, kTiles>& tiles, int token) {
  constexpr int kReach = 30;
  constexpr int kLastStart = 315;
  if (token < 0 || token >= kLastStart) return 0;
  for (int t = token; t < token + kReach; ++t)
    if (tiles[static_cast<std::size_t>(t)] > kTileChest) return 0;
  for (int d = kReach; d >= 0; --d)
    if (tiles[static_cast<std::size_t>(token + d)] == kTileNormal) return d;
  return kReach;
}

float GameAsiaJourney::sparkGap(int n) { return n > 0 ? std::min(1.2f / static_cast<float>(n), 0.2f) : 0.2f; }
