/*
 * Runs the rules of a tower climb: its start, the shell picks, paid treats, and the payout or loss
 * of what was won. Floor, tickets, treats and the last ghost's floor live in the settings, while
 * counts_ holds the wins per kind and is mirrored there as text by saveRewards. loadRewards has to
 * run before an earlier climb is continued, or the next save overwrites its wins. giveUp and
 * collect empty the counts; start does not touch them.
 */
#include "game/events/timed/shell_climb.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"

namespace {

constexpr const char* kRewardsKey = "shell_rewards";
// Hundreds of coins per treat, by the treats already bought.
constexpr std::array<int, 12> kTreatCosts{0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350, 350};
// A stored list this short holds no counts.
constexpr std::size_t kShortestList = 22;

// How a kind is paid and labelled.
enum class Pay { Coins, Lives, Item, Unlimited };
struct KindInfo {
  Pay pay;
  GameItem item;
  const char* prefix;
  const char* suffix;
};
// The position is the kind's number, used by pick and by the saved list alike. Reordering entries
// would turn wins already saved into other prizes.
constexpr std::array<KindInfo, ShellClimb::kKinds> kKindInfo{{{Pay::Coins, 0, "", ""},
                                                              {Pay::Lives, 0, "", "min"},
                                                              {Pay::Item, 2, "x", ""},
                                                              {Pay::Item, 3, "x", ""},
                                                              {Pay::Item, 4, "x", ""},
                                                              {Pay::Item, 5, "x", ""},
                                                              {Pay::Item, 6, "x", ""},
                                                              {Pay::Item, 0, "x", ""},
                                                              {Pay::Unlimited, 7, "", "min"},
                                                              {Pay::Unlimited, 8, "", "min"},
                                                              {Pay::Unlimited, 9, "", "min"},
                                                              {Pay::Unlimited, 10, "", "min"},
                                                              {Pay::Item, 1, "x", ""}}};

bool atTop() { return LayerShellEvent::getFloor() >= LayerShellEvent::kTopFloor; }

void askForCoinShop(const char* what, int price) {
  ENGINE_LOG_INFO("shell tower: %s needs %d coins, %d held", what, price, ItemCoins::getCoins());
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
}

}  // namespace

ShellClimb::ShellClimb(std::function<int()> draw) : draw_(std::move(draw)) {}

// Every random choice of a pick goes through here, so a draw function given to the constructor
// decides them all.
int ShellClimb::draw() { return draw_ ? draw_() : engine::Random::next(); }

void ShellClimb::loadRewards() {
  // Cleared first, so each early return below leaves an empty list rather than old counts.
  counts_.fill(0);
  const std::string text = getStringSetting(kRewardsKey, "");
  if (text.size() <= kShortestList) return;
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find('*', from);
    fields.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  // The list is taken whole or not at all; a list cut short does not load in part.
  if (fields.size() <= 12) return;
  for (std::size_t k = 0; k < counts_.size(); ++k) counts_[k] = parseStoredInt(fields[k]);
}

void ShellClimb::saveRewards() const {
  std::string text;
  for (std::size_t k = 0; k < counts_.size(); ++k) {
    if (k > 0) text += '*';
    text += std::to_string(counts_[k]);
  }
  setStringSetting(kRewardsKey, text);
}

int ShellClimb::startCost() {
  // The default is a full set of tickets, so a player with no stored count starts free. A player
  // two tickets short pays twice kCoinsPerMissingTicket.
  const int tickets = getIntSetting(LayerShellEvent::kTicketsKey, LayerShellEvent::kMostTickets);
  if (tickets >= LayerShellEvent::kMostTickets) return 0;
  // A negative stored count is priced like 0 tickets.
  return (LayerShellEvent::kMostTickets - std::max(tickets, 0)) * kCoinsPerMissingTicket;
}

bool ShellClimb::start() {
  const int cost = startCost();
  if (ItemCoins::getCoins() < cost) {
    askForCoinShop("a climb", cost);
    return false;
  }
  // The climb and its price in one store step.
  engine::KeyValueStore::getInstance()->transaction([cost] {
    setIntSetting(LayerShellEvent::kTicketsKey, 0);
    setIntSetting(LayerShellEvent::kFloorKey, 0);
    // -1 stands for no ghost yet, as if one had come just below floor 0; pick measures its
    // distance from it.
    setIntSetting(LayerShellEvent::kGhostFloorKey, -1);
    setIntSetting(LayerShellEvent::kTreatsKey, 0);
    if (cost > 0) ItemCoins::addCoins(-cost);
  });
  ENGINE_LOG_INFO("shell tower: climb started for %d coins", cost);
  return true;
}

ShellClimb::Pick ShellClimb::pick(int p) {
  Pick result;
  const int f = LayerShellEvent::getFloor();
  // Outside a running climb, or for a shell that does not exist, the default Pick is returned and
  // nothing is stored.
  if (f < 0 || f >= LayerShellEvent::kTopFloor || p < 0 || p >= kShells) return result;
  const int now = getNowSecs();
  // Keeps the remainder non-negative on a clock before the calendar's start.
  const auto clockMod = [now](int n) { return ((now % n) + n) % n; };
  const int g = LayerShellEvent::getGhostFloor();
  for (int& c : result.contents) {
    // Each shell gets a kind of its own before the ghost is placed, so the shells not picked have
    // contents to show as well.
    c = draw() % kKinds;
    // In the first five seconds of every ten, 25 draws in 100 replace the kind with one of 9 to
    // 12. The draw stands before the clock test and is used up either way, which matters to a
    // scripted draw function.
    if (draw() % 100 <= 24 && clockMod(10) <= 4) c = 9 + draw() % 4;
    // Kinds 7 and 12 are made rarer: half the time they become one of 2 to 5.
    if ((c == 12 || c == 7) && draw() % 100 <= 49) c = 2 + draw() % 4;
  }
  // The clock proposes the ghost's shell. The next two rules move it off the picked shell on
  // floors 0 to 3 and up to two floors above the last ghost.
  int ghost = clockMod(kShells);
  if (f < 4 && p == ghost) ghost = (p + 1) % kShells;
  if (f - g <= 2 && p == ghost) ghost = (p + 1) % kShells;
  // The longest run without a ghost shrinks with height: 5 to 7 floors on floors 0 to 4, 4 to 6 on
  // floors 5 to 14.
  const int threshold = draw() % 3 + 5 - (f + 5) / 10;
  // This comes last because it overrides the moves above. With no ghost so far, floor 4 is at
  // distance 5, so a threshold of 5 puts the ghost under the pick.
  if (f - g >= threshold) ghost = p;
  // Only a ghost that was met is remembered; one in another shell does not restart the distance.
  if (ghost == p) setIntSetting(LayerShellEvent::kGhostFloorKey, f);
  result.contents[static_cast<std::size_t>(ghost)] = kGhost;
  result.ghostShell = ghost;
  result.picked = p;
  result.content = result.contents[static_cast<std::size_t>(p)];
  result.floor = f;
  // A ghost leaves the floor and the wins as they are, so the climb can still go on from here.
  if (result.ghost()) {
    ENGINE_LOG_INFO("shell tower: ghost in shell %d on floor %d", p, f);
    return result;
  }
  ++counts_[static_cast<std::size_t>(result.content)];
  saveRewards();
  result.floor = f + 1;
  setIntSetting(LayerShellEvent::kFloorKey, result.floor);
  ENGINE_LOG_INFO("shell tower: shell %d holds kind %d, up to floor %d", p, result.content, result.floor);
  return result;
}

int ShellClimb::treatPrice() {
  // The first treat is free, the second costs 15000 coins and the fourth 35000. The cap keeps the
  // index in the table however many treats are stored.
  return kTreatCosts[static_cast<std::size_t>(std::min(LayerShellEvent::getTreats(), LayerShellEvent::kMostTreats))] *
         100;
}

bool ShellClimb::treat() {
  const int price = treatPrice();
  if (ItemCoins::getCoins() < price) {
    askForCoinShop("a treat", price);
    return false;
  }
  // The treat and its price in one store step.
  engine::KeyValueStore::getInstance()->transaction([price] {
    setIntSetting(LayerShellEvent::kTreatsKey,
                  std::min(LayerShellEvent::getTreats(), LayerShellEvent::kMostTreats) + 1);
    if (price > 0) ItemCoins::addCoins(-price);
  });
  ENGINE_LOG_INFO("shell tower: treat bought for %d coins", price);
  return true;
}

void ShellClimb::giveUp() {
  // Cleared before the save below, so the emptied list is stored together with the end of the
  // climb.
  counts_.fill(0);
  engine::KeyValueStore::getInstance()->transaction([this] {
    LayerShellEvent::endClimb();
    saveRewards();
  });
  ENGINE_LOG_INFO("shell tower: climb given up on floor %d", LayerShellEvent::getFloor());
}

void ShellClimb::showPrizeList() {
  // Reaching the top without a coin win still needs a coin entry to carry the top bonus. A second
  // call changes nothing, as the count is then 1.
  if (atTop() && counts_[0] == 0) counts_[0] = 1;
}

int ShellClimb::amount(int kind) const {
  if (kind < 0 || kind >= kKinds) return 0;
  const int a = counts_[static_cast<std::size_t>(kind)] * kUnits[static_cast<std::size_t>(kind)];
  // The top bonus is added once to the coins, not once per coin win.
  return kind == 0 && atTop() ? a + kTopBonus : a;
}

std::string ShellClimb::label(int kind) const {
  if (kind < 0 || kind >= kKinds) return {};
  const KindInfo& info = kKindInfo[static_cast<std::size_t>(kind)];
  return std::string(info.prefix) + std::to_string(amount(kind)) + info.suffix;
}

void ShellClimb::collect() {
  showPrizeList();
  // Every prize with the cleared counts and the ended climb in one store step.
  engine::KeyValueStore::getInstance()->transaction([this] {
    for (int k = 0; k < kKinds; ++k) {
      // Tests the bare count, so kinds that were not won are skipped.
      if (counts_[static_cast<std::size_t>(k)] * kUnits[static_cast<std::size_t>(k)] <= 0) continue;
      const int a = amount(k);
      const KindInfo& info = kKindInfo[static_cast<std::size_t>(k)];
      switch (info.pay) {
        case Pay::Coins: ItemCoins::addCoins(a); break;
        // Timed prizes are counted in minutes but credited in seconds, hence the factor 60 here
        // and for the unlimited items.
        case Pay::Lives: LayerLives::addUnlimitedLivesTime(a * 60); break;
        case Pay::Item: ItemStore::addItemFromReward(info.item, a); break;
        case Pay::Unlimited: ItemStore::addUnlimitedTime(info.item, a * 60); break;
      }
    }
    counts_.fill(0);
    // The climb may end only after the payout: amount() reads the current floor to decide on the
    // top bonus.
    LayerShellEvent::endClimb();
    saveRewards();
  });
  ENGINE_LOG_INFO("shell tower: prizes collected");
}

int ShellClimb::shownKinds() const { return shownBefore(kKinds); }

int ShellClimb::shownBefore(int kind) const {
  // Counts the won kinds below this one, which is also the kind's index among the shown prizes.
  // The clamp lets kKinds stand for all of them.
  const int end = std::clamp(kind, 0, kKinds);
  return static_cast<int>(std::count_if(counts_.begin(), counts_.begin() + end, [](int c) { return c > 0; }));
}

engine::Vec2 ShellClimb::slotPosition(int index, int spacing, int gap) const {
  constexpr int kRow = 6;
  const int h = shownKinds();
  // An even number of prizes has no middle one, so the row shifts by half a step. With spacing
  // 100, four prizes stand at -150, -50, 50 and 150, five at -200 to 200.
  const int half = h % 2 == 0 ? spacing / 2 : 0;
  if (h <= kRow) return {static_cast<float>((index - h / 2) * spacing + half), -257.0f};
  // Above six prizes the first six form the upper row. With eight at spacing 100 they run from
  // -250 to 250, the middle term making up for the two that moved down.
  if (index < kRow)
    return {static_cast<float>((index - h / 2) * spacing + ((h - kRow) * spacing) / 2 + half),
            static_cast<float>(gap - 222)};
  // The rest are centred in the same way: of eight, the last two stand at -50 and 50. The shift
  // fits both rows because taking six away keeps the count even or odd. Both rows lie equally far
  // from the single row's -257.
  return {static_cast<float>((index - kRow - (h - kRow) / 2) * spacing + half), static_cast<float>(-292 - gap)};
}
