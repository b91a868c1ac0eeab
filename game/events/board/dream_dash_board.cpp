/*
 * Plays dice moves over a ring of 30 squares and keeps their results in the settings. play is the
 * main path: it rolls, stores the landing square, puts the step coins into the bar, pays the tool
 * found there and then has checkBar judge the bar. It searches the tools that dealOrRestore
 * returned, so the deal comes first. On a full bar completePrize must be read before advanceBoard,
 * since both use whatever board() returns at that moment.
 */
#include "game/events/board/dream_dash_board.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/random_picks.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"

namespace {

using Row = std::array<int, 12>;
// Squares of the tool slots per board; the first kToolCount entries are used.
constexpr std::array<Row, DreamDashBoard::kBoards> kToolSquares{{
    {2, 6, 9, 12, 14, 19, 22, 25, 27, 29},
    {2, 6, 9, 12, 14, 19, 22, 24, 27, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
}};
// Outside the first deal these five lie on every board; kRandomPool fills the other slots, 5 on
// board 0 and 7 on board 4.
constexpr std::array<int, DreamDashBoard::kBoards> kFixedItems{25, 27, 14, 24, 22};
// Position p (1..11) of the random pool is entry p - 1.
constexpr std::array<int, 11> kRandomPool{0, 2, 3, 4, 5, 1, 6, 21, 23, 27, 27};
// Used in slot order until the first roll is made: on board 0 slot 1 is square 6, so a first roll
// of 2 and 4 from square 0 lands on item 25 and adds 200 to the bar.
constexpr std::array<int, 10> kFirstDeal{2, 25, 22, 4, 14, 26, 0, 3, 27, 24};
// None of these is a tool square on any board, so a gift placed here never covers a tool.
constexpr std::array<int, 14> kGiftSquares{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
constexpr std::array<int, 15> kPrizeList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 23, 22, 21};
constexpr std::array<int, 13> kThirdRewardItems{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 23};
// The highest item id of the game's item table.
constexpr int kLastItem = 39;

constexpr int kCoinItem = 14;
constexpr int kGoldStarItem = 22;

std::string indexed(const char* pattern, int n) {
  std::string key = pattern;
  return key + std::to_string(n);
}

// The default isn't written back, so a bad value stays stored and is logged at each read.
int readIndex(const std::string& key, int def, int low, int high) {
  const int v = getIntSetting(key.c_str(), def);
  if (v >= low && v <= high) return v;
  ENGINE_LOG_INFO("dream dash: stored %s %d is out of range, read as %d", key.c_str(), v, def);
  return def;
}

int timedBoosterMinutes(int r) { return 10 + r % 6; }

bool isTimedBooster(int item) { return item >= 7 && item <= 10; }

}  // namespace

DreamDashBoard::DreamDashBoard(std::function<int()> draw) : draw_(std::move(draw)) {}

// Results go through % into array indexes, so a negative draw would index outside the tables.
int DreamDashBoard::next() { return draw_ ? draw_() : engine::Random::next(); }

int DreamDashBoard::board() {
  const int pass = getIntSetting("dice_index", 1);
  return readIndex(indexed("dice_level_", pass), 0, 0, kBoards - 1);
}

int DreamDashBoard::arrowIndex() { return readIndex("m_arrowIndex", 0, 0, kSquares - 1); }

int DreamDashBoard::collected() { return getIntSetting("collect_money", 0); }

int DreamDashBoard::goldStars() { return getIntSetting(indexed("gold_star_", board()).c_str(), 0); }

int DreamDashBoard::toolAmount(int item) {
  switch (item) {
    case 14: return 4000;
    case 22: return 1500;
    case 24: return 2000;
    case 25: return 200;
    case 26: return 400;
    default: return 1;
  }
}

std::vector<DreamDashTool> DreamDashBoard::dealOrRestore() {
  const int b = board();
  const int n = kToolCount[static_cast<std::size_t>(b)];
  std::vector<DreamDashTool> tools(static_cast<std::size_t>(n));
  if (getBoolSetting("initDeamData", false)) {
    // The -1 defaults make a missing key unreadable, and one bad slot discards the whole stored
    // deal.
    bool readable = true;
    for (int k = 0; k < n && readable; ++k) {
      const int square = getIntSetting(indexed("show_dash_tool_pos_", k).c_str(), -1);
      const int item = getIntSetting(indexed("show_dash_tool_", k).c_str(), -1);
      readable = square >= 1 && square <= kSquares - 1 && item >= 0 && item <= kLastItem;
      tools[static_cast<std::size_t>(k)] = {square, item};
    }
    if (readable) return tools;
    ENGINE_LOG_INFO("dream dash: a stored tool is unreadable, the board is dealt again");
  }
  std::vector<int> items(kFixedItems.begin(), kFixedItems.end());
  std::vector<int> picks(static_cast<std::size_t>(n - kBoards));
  // Positions are distinct, items need not be: 27 stands at 10 and 11 of the pool, so it can come
  // twice on top of the fixed one.
  pickDistinctRandoms(picks.data(), n - kBoards, static_cast<int>(kRandomPool.size()) + 1);
  for (int p : picks) items.push_back(kRandomPool[static_cast<std::size_t>(std::max(p, 1) - 1)]);
  std::vector<int> order(static_cast<std::size_t>(n));
  // A shuffled order of 1..n, so each of the n items fills exactly one slot.
  pickDistinctRandoms(order.data(), n, n + 1);
  const bool first = !getBoolSetting("firstDashTool", false);
  for (int k = 0; k < n; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    const int slot = std::max(order[at], 1) - 1;
    tools[at].square = kToolSquares[static_cast<std::size_t>(b)][at];
    tools[at].item = first && at < kFirstDeal.size() ? kFirstDeal[at] : items[static_cast<std::size_t>(slot)];
    setIntSetting(indexed("show_dash_tool_pos_", k).c_str(), tools[at].square);
    setIntSetting(indexed("show_dash_tool_", k).c_str(), tools[at].item);
  }
  // Set after the slots are written; set earlier, an interrupted deal could be read back mixed
  // with the last board's slots.
  setBoolSetting("initDeamData", true);
  return tools;
}

DreamDashRoll DreamDashBoard::roll() {
  DreamDashRoll result;
  if (GameDreamDash::getDiceCount() < 1) return result;
  // The die is spent without the dice notice: the screen shows the new count itself.
  GameDreamDash::setDiceCount(GameDreamDash::getDiceCount() - 1);
  result.rolled = true;
  if (!getBoolSetting("firstDashTool", false)) {
    result.die1 = 2;
    result.die2 = 4;
    setBoolSetting("firstDashTool", true);
  } else {
    result.die1 = next() % 6 + 1;
    result.die2 = next() % 6 + 1;
  }
  // The new square isn't stored here; play passes the path's end to stepTo. The path wraps at 30:
  // from 27, 2 and 4 give 28, 29, 0, 1, 2, 3.
  int square = arrowIndex();
  for (int s = 0; s < result.die1 + result.die2; ++s) {
    square = (square + 1) % kSquares;
    result.path.push_back(square);
  }
  return result;
}

DreamDashMove DreamDashBoard::play(const std::vector<DreamDashTool>& lying) {
  DreamDashMove move;
  move.roll = roll();
  if (!move.roll.rolled) return move;
  int coins = 0;
  for (std::size_t s = 0; s < move.roll.path.size(); ++s) {
    move.stepCoins.push_back(drawStepCoins());
    coins += move.stepCoins.back();
  }
  const int square = move.roll.path.back();
  stepTo(square);
  // The step coins and the landing's 200 or 400 must be in the bar before checkBar runs, or a
  // third reached by this move would go unnoticed until the next.
  addCollected(coins);
  const auto tool =
      std::find_if(lying.begin(), lying.end(), [square](const DreamDashTool& t) { return t.square == square; });
  if (tool != lying.end()) move.tool = tool->item;
  move.landing = payLanding(square, lying);
  if (move.tool == kTimedGiftItem) {
    setBoolSetting("getGiftTime", true);
    move.landing = drawPrize(false);
    if (move.landing.item == kGoldStarItem) addGoldStars(move.landing.amount);
  }
  // A gift just landed on counts as taken, although it is still in lying.
  const bool giftLeft =
      move.tool != kTimedGiftItem &&
      std::any_of(lying.begin(), lying.end(), [](const DreamDashTool& t) { return t.item == kTimedGiftItem; });
  move.bar = checkBar(giftLeft);
  if (move.bar == DreamDashBar::Third) {
    move.third = drawThirdReward();
    if (move.third.item == kGoldStarItem) addGoldStars(move.third.amount);
  }
  return move;
}

void DreamDashBoard::stepTo(int square) { setIntSetting("m_arrowIndex", square); }

int DreamDashBoard::drawStepCoins() { return 11 + next() % 9; }

void DreamDashBoard::addCollected(int coins) { setIntSetting("collect_money", collected() + coins); }

void DreamDashBoard::addGoldStars(int stars) {
  const std::string key = indexed("gold_star_", board());
  setIntSetting(key.c_str(), getIntSetting(key.c_str(), 0) + stars);
}

// The returned prize alone doesn't tell what was credited: a die lying on the square is added
// here, a die won on the wheel is not. The caller can tell them apart by the tool, 21 or 27, which
// play leaves in move.tool.
DreamDashPrize DreamDashBoard::payLanding(int square, const std::vector<DreamDashTool>& tools) {
  const auto tool =
      std::find_if(tools.begin(), tools.end(), [square](const DreamDashTool& t) { return t.square == square; });
  if (square == 0 || tool == tools.end()) return {-1, 0};
  DreamDashPrize pay{tool->item, toolAmount(tool->item)};
  switch (pay.item) {
    case 21:
      if (GameDreamDash::getDiceCount() < std::numeric_limits<int>::max())
        GameDreamDash::setDiceCount(GameDreamDash::getDiceCount() + 1);
      break;
    case kGoldStarItem: addGoldStars(pay.amount); break;
    case 25:
    case 26: addCollected(pay.amount); break;
    case 27:
      pay = drawPrize(true);
      if (pay.item == kGoldStarItem) addGoldStars(pay.amount);
      break;
    default: break;
  }
  return pay;
}

// One draw picks the item and a second the amount, except for the gift's single items. An amount
// draw of 7 gives 2700 coins on the wheel and 1700 from the gift.
DreamDashPrize DreamDashBoard::drawPrize(bool wheel) {
  const int item = kPrizeList[static_cast<std::size_t>(next() % static_cast<int>(kPrizeList.size()))];
  if (isTimedBooster(item)) return {item, timedBoosterMinutes(next())};
  if (item == kCoinItem || item == kGoldStarItem) return {item, (wheel ? 2000 : 1000) + 100 * (next() % 26)};
  return {item, wheel ? 1 + next() % 2 : 1};
}

DreamDashPrize DreamDashBoard::drawThirdReward() {
  const int item = kThirdRewardItems[static_cast<std::size_t>(next() % static_cast<int>(kThirdRewardItems.size()))];
  if (isTimedBooster(item)) return {item, timedBoosterMinutes(next())};
  if (item == kCoinItem) return {item, 1000 + 100 * (next() % 26)};
  return {item, 1};
}

// Coins stay in the bar, so the thresholds grow: 800, 1600 and 2400 on board 0. One call counts at
// most one third: 1650 coins with none counted return Third, and the second third follows on the
// next call. Complete puts the counter back to 0, so advanceBoard must empty the bar before the
// next move.
DreamDashBar DreamDashBoard::checkBar(bool giftOnBoard) {
  const int third = kMoneyData[static_cast<std::size_t>(board())];
  int times = std::clamp(getIntSetting("show_reward_times", 0), 0, 2);
  if (collected() < third * (times + 1)) return DreamDashBar::Short;
  ++times;
  const DreamDashBar reached = times < 3 ? DreamDashBar::Third : DreamDashBar::Complete;
  setIntSetting("show_reward_times", times < 3 ? times : 0);
  if (!giftOnBoard) {
    setDoubleSetting("giftTime_endTime", 0);
    setBoolSetting("showGiftTime", false);
    setBoolSetting("getGiftTime", false);
  }
  return reached;
}

int DreamDashBoard::completePrize() { return goldStars() + kMoneyTotalData[static_cast<std::size_t>(board())]; }

void DreamDashBoard::advanceBoard() {
  // Read before dice_index changes, because board() looks the board up through it. After board 4
  // of pass 1, dice_index becomes 2 and dice_level_2 becomes 0; the token keeps its square.
  const int finished = board();
  setIntSetting("collect_money", 0);
  setBoolSetting("initDeamData", false);
  setIntSetting("dice_level_old", finished);
  setBoolSetting("showDiceLevelAni", true);
  int nextBoard = finished + 1;
  int pass = getIntSetting("dice_index", 1);
  if (nextBoard >= kBoards) {
    nextBoard = 0;
    ++pass;
    setIntSetting("dice_index", pass);
    setBoolSetting("bCompleteAllBoards", true);
  }
  // Gold-star keys carry no pass number, so the total from an earlier pass has to be cleared.
  setIntSetting(indexed("gold_star_", nextBoard).c_str(), 0);
  setIntSetting(indexed("dice_level_", pass).c_str(), nextBoard);
}

// Works upward and downward without overstepping: a gap of 60 moves by 10, of 5 by 2, and below 3
// it jumps to the target. The thresholds keep each division at 1 or more, so the count can't
// stall.
int DreamDashBoard::countUpStep(int shown, int target) {
  const int gap = target - shown;
  const int size = gap < 0 ? -gap : gap;
  if (size >= 7) return shown + gap / 6;
  if (size >= 3) return shown + gap / 2;
  return target;
}

int DreamDashBoard::timedGiftSquare(bool restore) {
  const int kept = getIntSetting("timeGiftPos", 0);
  if (restore && kept >= 1 && kept <= kSquares - 1) return kept;
  if (restore)
    ENGINE_LOG_INFO("dream dash: stored timeGiftPos %d is out of range, the gift's square is drawn again", kept);
  const int square = kGiftSquares[static_cast<std::size_t>(next() % static_cast<int>(kGiftSquares.size()))];
  setIntSetting("timeGiftPos", square);
  return square;
}
