// The level store's members, the choice of the level set and reader, the in-level
// prices and the colour codes of the level formats.
#include "game/level/level_store.h"

#include "game/core/settings.h"

// Gives the level store its static members, zero or empty at the start, and the small decisions
// made from them. selectLevelSet turns the stored level and the A/B group into levelSet, and
// hasLevelCells later uses levelSet to pick the layout container it checks, so the selection has
// to come first. Both price lookups end in priceAt: one falls back to a default when its list is
// empty, the other rebuilds its list at every call.
int LevelStore::levelSet = 0;
int LevelStore::mode = 0;
int LevelStore::cx = 0;
int LevelStore::cy = 0;
int LevelStore::startLine = 0;
int LevelStore::bottomBubbleCounts = 0;
int LevelStore::difficulty = 0;
std::vector<int> LevelStore::starScores;
std::vector<float> LevelStore::boosterFills;
std::vector<BubbleColors> LevelStore::randomColors;
std::deque<BubbleColors> LevelStore::orderColors;
std::vector<BubbleColors> LevelStore::tmpColors;
std::array<std::vector<BubbleColors>, kRandomGroupCount> LevelStore::tibboPopRandomColors;
std::array<bool, kRandomGroupCount> LevelStore::tibboPopRandomIsGlobal{};
std::set<int> LevelStore::randomIds;
std::vector<std::vector<int>> LevelStore::bubbles;
std::vector<std::vector<int>> LevelStore::bubbleExtras;
std::vector<BubbleData> LevelStore::bubbleDatas;
std::vector<BubbleConfigData> LevelStore::bubbleCoinfigDatas;
DefeatData LevelStore::defeatData;
DefeatThrowData LevelStore::defeatThrowData;
std::vector<int> LevelStore::cancelCost;
std::vector<int> LevelStore::bottomCardCost;
int LevelStore::wildCost = 0;
std::vector<int> LevelStore::boosterCost;
std::vector<int> LevelStore::boosterType;
std::vector<int> LevelStore::continuousRewardScores;
std::vector<int> LevelStore::continuousRewardCoins;
std::vector<int> LevelStore::bottomCardRewardScores;
int LevelStore::bottomNum = 0;
int LevelStore::bottomCardRewardCoins = 0;
int LevelStore::cardSendInterval = 0;
int LevelStore::cardFlyInterval = 0;
int LevelStore::passRate = 0;
int LevelStore::sendCardPosY = 0;
std::vector<CardData> LevelStore::cards;

namespace {

constexpr const char* kAbGroupKey = "a_test_bubble";
constexpr int kLastKeywordLevel = 850;
constexpr int kLastCompactLevel = 2000;
constexpr int kJsonAbGroup = 2;
constexpr int kLastJsonLevel = 19;
constexpr int kDefaultUndoCost = 3000;

// lastLevel is inclusive and the first match wins, so the bands must stay in ascending order.
struct RepeatPriceBand {
  int lastLevel;
  int prices[3];
};

// Coin prices of the continue offer and the in-level booster, by level band.
constexpr RepeatPriceBand kRepeatPriceBands[] = {
    {13, {1000, 1500, 2000}},    {65, {2000, 3000, 4000}},           {104, {3000, 4500, 6000}},
    {148, {4000, 6000, 8000}},   {199, {5000, 7500, 10000}},         {403, {6000, 9000, 12000}},
    {624, {7000, 10500, 14000}}, {kLastLevel, {8000, 12000, 16000}},
};

// Entry n of a price list, the last entry for any n outside it.
int priceAt(const std::vector<int>& prices, int n) {
  if (n >= 0 && static_cast<std::size_t>(n) < prices.size()) return prices[static_cast<std::size_t>(n)];
  // The list must not be empty here, as back() has no element to return then; both callers make
  // sure of that.
  return prices.back();
}

}  // namespace

int LevelStore::selectLevelSet() {
  // Reads the stored level unclamped: a level above the last one still selects the XML set.
  const int level = getIntSetting(kLevelIdKey, kFirstLevel);
  levelSet = kLevelSetKeyword;
  // Level 850 is still a keyword level, 851 to 2000 are compact, and 2001 upwards is XML.
  if (level > kLastKeywordLevel) levelSet = level <= kLastCompactLevel ? kLevelSetCompact : kLevelSetXml;
  // Comes last because it overrides the choice above for levels up to 19 of this group.
  if (getIntSetting(kAbGroupKey, 0) == kJsonAbGroup && level <= kLastJsonLevel) levelSet = kLevelSetJson;
  return levelSet;
}

int LevelStore::getUndoCost(int n) {
  if (cancelCost.empty()) return kDefaultUndoCost;
  return priceAt(cancelCost, n);
}

int LevelStore::getRepeatPurchaseCost(int n) {
  // This level is clamped to kLastLevel, where the last band ends, so a band always matches and
  // the list is filled before priceAt reads it. At level 70 the band up to 104 applies: n = 1
  // costs 4500, n = 5 costs 6000.
  const int level = getCurrentLevel();
  bottomCardCost.clear();
  for (const RepeatPriceBand& band : kRepeatPriceBands) {
    if (level <= band.lastLevel) {
      bottomCardCost.assign(std::begin(band.prices), std::end(band.prices));
      break;
    }
  }
  return priceAt(bottomCardCost, n);
}

// Not interchangeable with colorFromJsonCode: code 2 is Yellow here but Blue there, and 0 is a
// real colour here.
BubbleColors LevelStore::colorFromLevelCode(int code) {
  switch (code) {
    case 0: return BubbleColors::Blue;
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Yellow;
    case 3: return BubbleColors::Green;
    case 69: return BubbleColors::Purple;
    case 70: return BubbleColors::Pink;
    default: return BubbleColors::None;
  }
}

bool LevelStore::hasLevelCells() {
  switch (levelSet) {
    // Only the first row is checked, so a layout whose first row is empty counts as having no
    // cells.
    case kLevelSetKeyword: return !bubbles.empty() && !bubbles.front().empty();
    case kLevelSetCompact:
    case kLevelSetCompactAlt: return !bubbleDatas.empty();
    // The JSON and XML sets share this container.
    default: return !bubbleCoinfigDatas.empty();
  }
}
