// The twelve-building board's stored run: its clock, the auto-show rule, the
// reset of a new run, the dice, tickets, square, buildings, cash and bonus coins.
#include "game/events/board/layer_monopoly.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/timed_event_state.h"

namespace {

// Limits a 64-bit result to the int range, so an oversized count stops at the limit and doesn't
// wrap round.
int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds n to a count that never goes below 0 (a negative stored count counts as 0).
void addCount(const char* key, int defaultValue, int n) {
  // The sum is made in 64 bits so it can't overflow before it is limited. A stored 2 with n = -5
  // gives -3, which is saved as 0.
  const std::int64_t sum = static_cast<std::int64_t>(std::max(0, getIntSetting(key, defaultValue))) + n;
  setIntSetting(key, clampToInt(std::max<std::int64_t>(0, sum)));
}

}  // namespace

// For a booster the second value is an item id, so the 0 of square 11 is a real id and not an
// empty amount. Squares without a case pay nothing.
LayerMonopoly::SquarePay LayerMonopoly::squarePay(int square) {
  switch (square) {
    case 0: return {SquareReward::kStartCash, 3000};
    case 1: return {SquareReward::kBooster, 3};
    case 11: return {SquareReward::kBooster, 0};
    case 21: return {SquareReward::kBooster, 1};
    case 3:
    case 14: return {SquareReward::kRandomReward, 0};
    case 9: return {SquareReward::kCoins, 1000};
    case 17:
    case 23: return {SquareReward::kCoins, 1500};
    case 12: return {SquareReward::kGiftChoice, 0};
    default: return {};
  }
}

int LayerMonopoly::getSecondsLeft() { return eventSecondsLeft(endTime, kMonopolyEndKey, kFiveDayRunWindow); }

bool LayerMonopoly::shouldAutoShow() {
  const std::int64_t now = getNowSecs();
  const int shown = getIntSetting(kMonopolyShowTimeKey, 0);
  const std::int64_t left = static_cast<std::int64_t>(loadEventEnd(endTime, kMonopolyEndKey)) - now;
  // An end further away than a full run doesn't count as running, the same window getSecondsLeft
  // uses.
  const bool running = left > 0 && left <= kRunSeconds;
  // The ticket test is for exactly one full bar: late in a run 12 tickets qualify, but 11 or 13
  // don't.
  const bool qualifies = running && (left >= kFreshRunLeft || getTickets() == kTicketsPerBar);
  // A stored 0 means not shown yet; otherwise more than 720 s must have passed, so exactly 720 is
  // still too soon.
  return qualifies && (shown == 0 || now - shown > kShowPause);
}

void LayerMonopoly::markShownNow() { setIntSetting(kMonopolyShowTimeKey, getNowSecs()); }

void LayerMonopoly::resetEvent() {
  setIntSetting(kMonopolyPosKey, 0);
  setIntSetting(kMonopolyFinishKey, 0);
  setIntSetting(kMonopolyExtraCoinKey, 0);
  setIntSetting(kMonopolyCashKey, 0);
  // Only tops the dice up: a player with 1 gets 3 and one with 5 keeps 5. Tickets aren't touched
  // and carry over.
  if (getDiceCount() < kStartingDice) setIntSetting(kMonopolyDiceKey, kStartingDice);
}

// With nothing stored this reads as the starting 3, the same default addDice counts from.
int LayerMonopoly::getDiceCount() { return std::max(0, getIntSetting(kMonopolyDiceKey, kStartingDice)); }

void LayerMonopoly::addDice(int n) { addCount(kMonopolyDiceKey, kStartingDice, n); }

int LayerMonopoly::getTickets() { return std::max(0, getIntSetting(kMonopolyTicketKey, 0)); }

void LayerMonopoly::addTickets(int n) {
  setIntSetting(kMonopolyTicketKey, clampToInt(static_cast<std::int64_t>(getTickets()) + n));
}

void LayerMonopoly::convertTickets() {
  const int tickets = getTickets();
  if (tickets < kTicketsPerBar) return;
  // Whole bars only: 30 tickets make 2 bars, so 6 dice are added and 6 tickets remain.
  addDice(tickets / kTicketsPerBar * kDicePerBar);
  setIntSetting(kMonopolyTicketKey, tickets % kTicketsPerBar);
}

// The clamp keeps the result usable as an index into the 24 squares whatever is stored.
int LayerMonopoly::getUserPos() { return std::clamp(getIntSetting(kMonopolyPosKey, 0), 0, kSquares - 1); }

int LayerMonopoly::getFinishCount() { return std::clamp(getIntSetting(kMonopolyFinishKey, 0), 0, kBuildings); }

int LayerMonopoly::getCashCount() { return std::max(0, getIntSetting(kMonopolyCashKey, 0)); }

int LayerMonopoly::getExtraCoin() { return std::max(0, getIntSetting(kMonopolyExtraCoinKey, 0)); }

int LayerMonopoly::nextBuildCost() {
  const int finished = getFinishCount();
  // With all twelve standing the count equals the table's size, so the test prevents a read past
  // its end.
  return finished < kBuildings ? buildCost[static_cast<std::size_t>(finished)] : 0;
}

// Gives the count convertTickets would lead to, without storing anything: 30 tickets and 2 dice
// show 8.
int LayerMonopoly::shownDice() {
  const int tickets = getTickets();
  return clampToInt(static_cast<std::int64_t>(tickets / kTicketsPerBar) * kDicePerBar + getDiceCount());
}
