#include "game/home/activity_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/system/key_value_store.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/timed_event_state.h"
#include "game/level/level_store.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/layer_wonder_deals.h"

std::vector<EActivitiesType> ActivityManager::actives;
int ActivityManager::max = 0;
int ActivityManager::min = 0;

namespace {

constexpr const char* kUnknownKindKey = "error";
constexpr const char* kCountSeparator = "*";
// Only the first eight kinds hold the others back.
constexpr int kBalancedKinds = 8;
constexpr int kDay = 86400;

// What the scheduler knows of each kind: its end-time key, its cached end and its clock.
struct ActivityInfo {
  const char* endKey;
  int* endTime;
  int (*secondsLeft)();
};
const ActivityInfo kActivities[kActivityKinds] = {
    {kTournamentEndKey, &LayerTournament::endTime, &LayerTournament::getSecondsLeft},
    {kMonkeyRunEndKey, &LayerMonkeyRun::endTime, &LayerMonkeyRun::getSecondsLeft},
    {kMagicPairEndKey, &LayerMagicPair::endTime, &LayerMagicPair::getSecondsLeft},
    {kShellEndKey, &LayerShellEvent::endTime, &LayerShellEvent::getSecondsLeft},
    {kMonopolyEndKey, &LayerMonopoly::endTime, &LayerMonopoly::getSecondsLeft},
    {"jackpot_endTime", &SceneJackpotDrop::endTime, &SceneJackpotDrop::getSecondsLeft},
    {kDreamDashEndKey, &GameDreamDash::endTime, &GameDreamDash::getSecondsLeft},
    {kTreasureWheelEndKey, &LayerTreasureWheel::endTime, &LayerTreasureWheel::getSecondsLeft},
    {kWishWheelEndKey, &LayerWishWheel::endTime, &LayerWishWheel::getSecondsLeft},
    {kTreasureExpressEndKey, &LayerTreasureExpressSale::endTime, &LayerTreasureExpressSale::getSecondsLeft},
    {kMagicalSaleEndKey, &LayerMagicalSale::endTime, &LayerMagicalSale::getSecondsLeft},
    {kFlowerSaleEndKey, &LayerFlowerSale::endTime, &LayerFlowerSale::getSecondsLeft},
    {kJigsawEndKey, &LayerJigsaw::endTime, &LayerJigsaw::getSecondsLeft},
    {kAsiaJourneyEndKey, &GameAsiaJourney::endTime, &GameAsiaJourney::getSecondsLeft},
    {kWonderDealsEndKey, &LayerWonderDeals::endTime, &LayerWonderDeals::getSecondsLeft},
};

// The order in which init asks the kinds whether they run.
constexpr EActivitiesType kCollectOrder[kActivityKinds] = {
    ActivityTournament,  ActivityTreasureWheel, ActivityMonkeyRun, ActivityMagicPair,   ActivityShell,
    ActivityMonopoly,    ActivityJackpot,       ActivityDreamDash, ActivityWishWheel,   ActivityTreasureExpress,
    ActivityMagicalSale, ActivityFlowerSale,    ActivityJigsaw,    ActivityAsiaJourney, ActivityWonderDeals,
};

// A start slot: the kind, its rule (minimum level, run length, cooldown) and the event's reset.
struct StartSlot {
  EActivitiesType type;
  int minLevel;
  int duration;
  int cooldown;
  void (*reset)();
  // Whether the kind may start again now; null: always.
  bool (*mayStart)() = nullptr;
  // The reset of a start over a stored end further ahead than one cooldown (a
  // clock set back), for a kind that keeps paid goods then; null: reset.
  void (*resetAfterClockBack)() = nullptr;
};
// Slot 0, the tournament, keeps its own start rule; the jackpot keeps its tickets between runs.
const StartSlot kStartSlots[kActivityKinds] = {
    {ActivityTournament, 0, 0, 0, &LayerTournament::resetEvent},
    {ActivityTreasureWheel, 31, kDay, 5 * kDay, &LayerTreasureWheel::resetEvent, nullptr,
     &LayerTreasureWheel::restartKeepingBoughtSpin},
    {ActivityMonkeyRun, 3000, 2 * kDay, 7 * kDay, &LayerMonkeyRun::resetEvent},
    {ActivityMagicPair, 31, 2 * kDay, 8 * kDay, &LayerMagicPair::resetEvent},
    {ActivityShell, 31, 3 * kDay, 7 * kDay, &LayerShellEvent::resetEvent},
    {ActivityMonopoly, 29, 5 * kDay, 8 * kDay, &LayerMonopoly::resetEvent},
    {ActivityJackpot, 26, 2 * kDay, 5 * kDay, nullptr},
    {ActivityDreamDash, 31, 5 * kDay, 6 * kDay, &GameDreamDash::resetEvent},
    {ActivityWishWheel, 31, kDay, 5 * kDay, &LayerWishWheel::resetEvent},
    {ActivityTreasureExpress, 31, kDay, 5 * kDay, &LayerTreasureExpressSale::resetEvent,
     &LayerTreasureExpressSale::mayRestart},
    {ActivityMagicalSale, 31, 2 * kDay, 5 * kDay, &LayerMagicalSale::resetEvent},
    {ActivityFlowerSale, 31, kDay, 5 * kDay, &LayerFlowerSale::resetEvent, &LayerFlowerSale::mayRestart},
    {ActivityJigsaw, 31, kDay, 5 * kDay, &LayerJigsaw::resetEvent},
    {ActivityAsiaJourney, 31, 5 * kDay, 5 * kDay, &GameAsiaJourney::resetEvent},
    {ActivityWonderDeals, 31, 2 * kDay, 5 * kDay, &LayerWonderDeals::resetEvent, &LayerWonderDeals::mayRestart},
};

bool isKnownKind(int type) { return type >= 0 && type < kActivityKinds; }

// The stored start counts; the empty string holds no entries, an empty entry reads 0.
std::vector<int> readStartCounts() {
  std::vector<int> counts;
  const std::string stored = getStringSetting(kActivityCountsKey, "");
  if (stored.empty()) return counts;
  for (const std::string& entry : splitString(stored, kCountSeparator, false)) counts.push_back(parseStoredInt(entry));
  return counts;
}

bool isActive(EActivitiesType type) {
  return std::find(ActivityManager::actives.begin(), ActivityManager::actives.end(), type) !=
         ActivityManager::actives.end();
}

}  // namespace

const char* ActivityManager::endTimeKey(int type) {
  return isKnownKind(type) ? kActivities[type].endKey : kUnknownKindKey;
}

int ActivityManager::getActivityStartCount(EActivitiesType type) {
  const std::vector<int> counts = readStartCounts();
  return type >= 0 && static_cast<std::size_t>(type) < counts.size() ? counts[type] : 0;
}

void ActivityManager::countActivityStart(EActivitiesType type) {
  std::vector<int> counts = readStartCounts();
  counts.resize(std::max<std::size_t>(counts.size(), kActivityKinds), 0);
  if (isKnownKind(type)) ++counts[type];
  std::string stored;
  for (int i = 0; i < kActivityKinds; ++i) {
    if (i > 0) stored += kCountSeparator;
    stored += std::to_string(counts[i]);
  }
  setStringSetting(kActivityCountsKey, stored);
}

void ActivityManager::addActive(EActivitiesType type) {
  if (!isActive(type)) actives.push_back(type);
}

bool ActivityManager::hasRoomForActivity() { return actives.size() < static_cast<std::size_t>(kMostRunning); }

void ActivityManager::init() {
  actives.clear();
  const std::vector<int> counts = readStartCounts();
  max = 0;
  for (int count : counts) max = std::max(max, count);
  // A kind that never started (the monkey run below its level, an event that
  // cannot start yet) would otherwise hold every other kind at three starts.
  min = 0;
  bool anyStarted = false;
  for (std::size_t i = 0; i < counts.size() && i < kBalancedKinds; ++i) {
    if (counts[i] < 1) continue;
    min = anyStarted ? std::min(min, counts[i]) : counts[i];
    anyStarted = true;
  }
  collectRunningActivities();
  startActivities();
}

void ActivityManager::collectRunningActivities() {
  for (EActivitiesType type : kCollectOrder)
    if (kActivities[type].secondsLeft() > 0) addActive(type);
}

void ActivityManager::startActivities() {
  for (int pass = 0; pass < kActivityKinds; ++pass) {
    const StartSlot& slot = kStartSlots[(pass + getSec()) % kActivityKinds];
    // A start is one store step: its count, its end and the event's reset
    // (its start tickets and cleared board) land together or not at all.
    engine::KeyValueStore::getInstance()->transaction([&slot] {
      bool started = false;
      bool clockSetBack = false;
      if (slot.type == ActivityTournament) {
        started = LayerTournament::tryStart();
        if (started) countActivityStart(ActivityTournament);
      } else if (!slot.mayStart || slot.mayStart()) {
        const std::int64_t end = readStoredEnd(endTimeKey(slot.type));
        clockSetBack = end - static_cast<std::int64_t>(getNowSecs()) > slot.cooldown;
        started = tryStartActivity(slot.type, slot.minLevel, slot.duration, slot.cooldown);
      }
      if (!started) return;
      addActive(slot.type);
      if (clockSetBack && slot.resetAfterClockBack)
        slot.resetAfterClockBack();
      else if (slot.reset)
        slot.reset();
    });
  }
}

bool ActivityManager::tryStartActivity(EActivitiesType type, int minLevel, int durationSeconds, int cooldownSeconds) {
  const char* key = endTimeKey(type);
  const std::int64_t end = readStoredEnd(key);
  const std::int64_t now = getNowSecs();
  if (getActivityStartCount(type) - min > kMostStartsAhead) return false;
  if (LevelStore::getCurrentLevel() < minLevel) return false;
  if (!hasRoomForActivity()) return false;
  // A stored end further ahead than one cooldown (a clock set back) does not block.
  if (end != 0 && now - end < cooldownSeconds && (now >= end || end - now <= cooldownSeconds)) return false;
  const int newEnd = static_cast<int>(now + durationSeconds);
  if (isKnownKind(type)) *kActivities[type].endTime = newEnd;
  countActivityStart(type);
  setDoubleSetting(key, newEnd);
  return true;
}
