/*
 * Checks the parts of the level store that need no level file: which level set applies, the
 * current level, the prices, the colour codes and whether a level has cells. The level number and
 * the test group come from the integer settings "levelId" and "a_test_bubble", and most answers
 * depend on the level read back from there. The rest of the state sits in static members of
 * LevelStore that outlive a test. Tests that fill such a list therefore empty it before and after
 * use.
 */
#include "game/level/level_store.h"

#include "game/core/settings.h"
#include "tests/game/level/level_test_env.h"

namespace {

using LevelStoreSelection = LevelTest;

// In group 0 the keyword set ends at 850 and the compact set at 2000, with XML above. Group 2
// differs only at the low end: levels 0 and 19 use the JSON set, 20 is back to keyword and 851 is
// compact as usual. The choice is both returned and kept in levelSet.
TEST_F(LevelStoreSelection, LevelSetFollowsLevelAndGroup) {
  struct Case {
    int levelId;
    int group;
    int set;
  };
  const Case cases[] = {
      {1, 0, kLevelSetKeyword},   {850, 0, kLevelSetKeyword}, {851, 0, kLevelSetCompact}, {2000, 0, kLevelSetCompact},
      {2001, 0, kLevelSetXml},    {0, 0, kLevelSetKeyword},   {-5, 0, kLevelSetKeyword},  {3500, 0, kLevelSetXml},
      {19, 2, kLevelSetJson},     {20, 2, kLevelSetKeyword},  {0, 2, kLevelSetJson},      {5, 1, kLevelSetKeyword},
      {851, 2, kLevelSetCompact}, {5, 3, kLevelSetKeyword},
  };
  for (const Case& c : cases) {
    setIntSetting("levelId", c.levelId);
    setIntSetting("a_test_bubble", c.group);
    EXPECT_EQ(LevelStore::selectLevelSet(), c.set) << "level " << c.levelId << " group " << c.group;
    EXPECT_EQ(LevelStore::levelSet, c.set);
  }
}

TEST_F(LevelStoreSelection, MissingKeysSelectTheKeywordSet) {
  // A different set is stored first, so the keyword result cannot be a leftover.
  LevelStore::levelSet = kLevelSetXml;
  EXPECT_EQ(LevelStore::selectLevelSet(), kLevelSetKeyword);
}

using LevelStoreCurrentLevel = LevelTest;

TEST_F(LevelStoreCurrentLevel, ReadsClampedAndWritesUnchanged) {
  EXPECT_EQ(LevelStore::getCurrentLevel(), 1);  // nothing stored yet
  struct Case {
    int stored;
    int current;
  };
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{3000, 3000}, Case{3500, 3000}, Case{42, 42}}) {
    setIntSetting("levelId", c.stored);
    EXPECT_EQ(LevelStore::getCurrentLevel(), c.current) << c.stored;
  }
  // The upper limit of 3000 applies when reading, not when storing: the setting keeps 3001 while
  // getCurrentLevel gives 3000.
  LevelStore::setCurrentLevel(3001);
  EXPECT_EQ(getIntSetting("levelId", 0), 3001);
  EXPECT_EQ(LevelStore::getCurrentLevel(), 3000);
}

// The tens decide: 19 / 10 is 1, which is odd, and 20 / 10 is 2, which is even. -3 is read as
// level 1, whose decade is 0.
TEST_F(LevelStoreCurrentLevel, OddDecadeOfTheClampedLevel) {
  struct Case {
    int level;
    bool odd;
  };
  for (const Case& c :
       {Case{9, false}, Case{10, true}, Case{19, true}, Case{20, false}, Case{3500, false}, Case{-3, false}}) {
    LevelStore::setCurrentLevel(c.level);
    EXPECT_EQ(LevelStore::isOddLevelDecade(), c.odd) << c.level;
  }
}

using LevelStorePrices = LevelTest;

// The level band sets a base price, with steps at 14, 66, 105, 149, 200, 404 and 625. n = 0 costs
// the base, n = 1 one and a half times as much, and other values, negative ones included, cost
// double. Level 149 has base 5000, so n = 1 gives 7500.
TEST_F(LevelStorePrices, RepeatPriceByBandAndPurchase) {
  struct Case {
    int level;
    int n;
    int price;
  };
  const Case cases[] = {
      {13, 0, 1000},  {13, 1, 1500},   {13, 2, 2000},  {13, 7, 2000},    {13, -1, 2000},   {14, 0, 2000},
      {14, 1, 3000},  {14, 2, 4000},   {14, 7, 4000},  {65, 2, 4000},    {66, 0, 3000},    {104, 1, 4500},
      {105, 0, 4000}, {148, 2, 8000},  {149, 1, 7500}, {199, 2, 10000},  {200, 0, 6000},   {403, 1, 9000},
      {404, 0, 7000}, {624, 2, 14000}, {625, 0, 8000}, {3000, 1, 12000}, {3500, 2, 16000}, {-4, 0, 1000},
  };
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    EXPECT_EQ(LevelStore::getRepeatPurchaseCost(c.n), c.price) << "level " << c.level << " n " << c.n;
    // The list has three prices after each call, so repeated calls must not append to it.
    EXPECT_EQ(LevelStore::bottomCardCost.size(), 3u);
  }
}

// An empty list gives 3000 for any n. Otherwise an index outside the list, below zero as well as
// past the end, takes the last price, so -1 gives 200 here.
TEST_F(LevelStorePrices, UndoPriceFromItsList) {
  LevelStore::cancelCost.clear();
  for (int n : {-1, 0, 5, 1000}) EXPECT_EQ(LevelStore::getUndoCost(n), 3000);
  LevelStore::cancelCost = {100, 200};
  EXPECT_EQ(LevelStore::getUndoCost(0), 100);
  EXPECT_EQ(LevelStore::getUndoCost(1), 200);
  EXPECT_EQ(LevelStore::getUndoCost(2), 200);
  EXPECT_EQ(LevelStore::getUndoCost(-1), 200);
  LevelStore::cancelCost.clear();
}

// The codes have a gap: 0 to 3, then 69 and 70. The neighbours 4, 68 and 71 must give None.
TEST(LevelStoreColours, LevelCodesMapToColours) {
  struct Case {
    int code;
    BubbleColors colour;
  };
  const Case cases[] = {
      {0, BubbleColors::Blue},    {1, BubbleColors::Red},   {2, BubbleColors::Yellow}, {3, BubbleColors::Green},
      {69, BubbleColors::Purple}, {70, BubbleColors::Pink}, {4, BubbleColors::None},   {-1, BubbleColors::None},
      {5, BubbleColors::None},    {68, BubbleColors::None}, {71, BubbleColors::None},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelStore::colorFromLevelCode(c.code), c.colour) << c.code;
}

TEST(LevelStoreCells, EachSetLooksAtItsOwnLayout) {
  LevelStore::bubbles.clear();
  LevelStore::bubbleDatas.clear();
  LevelStore::bubbleCoinfigDatas.clear();
  for (int set : {kLevelSetCompact, kLevelSetKeyword, kLevelSetCompactAlt, kLevelSetJson, kLevelSetXml}) {
    LevelStore::levelSet = set;
    EXPECT_FALSE(LevelStore::hasLevelCells()) << set;
  }
  // One record in bubbleDatas counts for the alternative compact set but not for the keyword set,
  // which looks at bubbles.
  LevelStore::bubbleDatas.push_back(BubbleData{});
  LevelStore::levelSet = kLevelSetKeyword;
  EXPECT_FALSE(LevelStore::hasLevelCells());
  LevelStore::levelSet = kLevelSetCompactAlt;
  EXPECT_TRUE(LevelStore::hasLevelCells());
  LevelStore::bubbles = {{}};
  LevelStore::levelSet = kLevelSetKeyword;
  EXPECT_FALSE(LevelStore::hasLevelCells());  // a first row without cells gives no columns
  LevelStore::bubbles = {{1, 2, 3, 4, 5, 6}};
  EXPECT_TRUE(LevelStore::hasLevelCells());
  LevelStore::bubbleCoinfigDatas.push_back(BubbleConfigData{});
  LevelStore::levelSet = kLevelSetXml;
  EXPECT_TRUE(LevelStore::hasLevelCells());
  LevelStore::bubbles.clear();
  LevelStore::bubbleDatas.clear();
  LevelStore::bubbleCoinfigDatas.clear();
}

}  // namespace
