/*
 * Checks the board's rules without a screen: dice, path, landing pay, the coin bar with its
 * thirds, the change of board and the stored deal. The board keeps its state in settings and takes
 * its random numbers from a function passed in, so a test presets the settings, scripts the draws
 * and reads both the returned result and the settings afterwards. The order of the draws is part
 * of what is tested, since a move takes dice first, then the coins of the steps, then the landing
 * and the bar. Adding or moving a draw in the rules shifts the later values in these lists.
 */
#include "game/events/board/dream_dash_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "tests/support/engine_fixture.h"

namespace {

// The draw function reads the fixture's own list and counter, so boards made in one test share
// them: a new boardWith call restarts the draws for earlier boards too.
class DreamDashRules : public quillow::test::EngineFixture {
 protected:
  // A board whose draws come from values, then 0 for every further draw.
  DreamDashBoard boardWith(std::vector<int> values) {
    presets = std::move(values);
    drawn = 0;
    return DreamDashBoard([this] {
      // The counter keeps rising past the end of the list, where each further draw is 0.
      const std::size_t at = static_cast<std::size_t>(drawn++);
      return at < presets.size() ? presets[at] : 0;
    });
  }
  std::vector<int> presets;
  int drawn = 0;
};

TEST_F(DreamDashRules, ANewPlayersFirstRollLandsOnTheBagOfSquareSix) {
  DreamDashBoard board = boardWith({});
  const std::vector<DreamDashTool> tools = board.dealOrRestore();
  ASSERT_EQ(tools.size(), 10u);
  EXPECT_EQ(tools[1].square, 6);
  EXPECT_EQ(tools[1].item, 25);
  int notices = 0;
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, kNotificationDiceAdded, [&notices](engine::Ref*) { ++notices; });
  const DreamDashRoll roll = board.roll();
  center->removeAllObservers(this);
  EXPECT_EQ(notices, 0) << "a spent die is no dice notice";
  ASSERT_TRUE(roll.rolled);
  // With the draws all 0 an ordinary roll would give 1 and 1; the 2 and 4 show that the first roll
  // is fixed and leads to the bag on square 6.
  EXPECT_EQ(roll.die1, 2);
  EXPECT_EQ(roll.die2, 4);
  EXPECT_EQ(roll.path, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // roll() only reports the path and leaves the stored square alone; play() is the call that
  // stores the new square.
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 0) << "the walk stores the squares, step by step";
  EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
  EXPECT_TRUE(getBoolSetting("firstDashTool", false));
  const DreamDashPrize pay = board.payLanding(roll.path.back(), tools);
  EXPECT_EQ(pay.item, 25);
  EXPECT_EQ(DreamDashBoard::collected(), 200);
}

TEST_F(DreamDashRules, LaterRollsUseTheDrawsAndWrapPastTheLastSquare) {
  // Without this flag the roll would be the fixed first one and ignore the draws.
  setBoolSetting("firstDashTool", true);
  setIntSetting("m_arrowIndex", 27);
  DreamDashBoard board = boardWith({2, 3});
  const DreamDashRoll roll = board.roll();
  // A die is its draw plus one, so draws 2 and 3 give 3 and 4: seven steps from 27, passing from
  // 29 to 0.
  EXPECT_EQ(roll.die1, 3);
  EXPECT_EQ(roll.die2, 4);
  EXPECT_EQ(roll.path, (std::vector<int>{28, 29, 0, 1, 2, 3, 4}));
  // No tool ever lies on square 0.
  EXPECT_EQ(board.payLanding(0, {{0, 25}}).item, -1);
  EXPECT_EQ(DreamDashBoard::collected(), 0);
}

TEST_F(DreamDashRules, NoDiceMovesNothing) {
  GameDreamDash::setDiceCount(0);
  setIntSetting("m_arrowIndex", 4);
  DreamDashBoard board = boardWith({});
  EXPECT_FALSE(board.roll().rolled);
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 4);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 0);
  EXPECT_FALSE(getBoolSetting("firstDashTool", false));
}

TEST_F(DreamDashRules, LandingPaymentsByItem) {
  struct Case {
    int item;
    std::vector<int> draws;
    int paidItem, amount, dice, collected, stars;
  };
  // For item 27 the first draw picks the prize and the second its amount: {7, 5} gives item 7 for
  // 10 + 5 minutes, {2, 1} gives 1 + 1 of item 2, and {13, 25} gives 2000 + 100 x 25 = 4500 gold
  // stars.
  const std::vector<Case> cases{
      {21, {}, 21, 1, 4, 0, 0},     {22, {}, 22, 1500, 3, 0, 1500},       {25, {}, 25, 200, 3, 200, 0},
      {26, {}, 26, 400, 3, 400, 0}, {14, {}, 14, 4000, 3, 0, 0},          {24, {}, 24, 2000, 3, 0, 0},
      {3, {}, 3, 1, 3, 0, 0},       {27, {13, 25}, 22, 4500, 3, 0, 4500},  // the wheel's gold stars count on the board
      {27, {7, 5}, 7, 15, 3, 0, 0},                                        // a timed booster of 10..15 minutes
      {27, {2, 1}, 2, 2, 3, 0, 0},  {27, {11, 0}, 14, 2000, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " draws " + std::to_string(c.draws.size()));
    GameDreamDash::setDiceCount(3);
    setIntSetting("collect_money", 0);
    setIntSetting("gold_star_0", 0);
    DreamDashBoard board = boardWith(c.draws);
    // The tool on square 2 is there to show that only the one on the landing square pays.
    const DreamDashPrize pay = board.payLanding(9, {{2, 0}, {9, c.item}});
    EXPECT_EQ(pay.item, c.paidItem);
    EXPECT_EQ(pay.amount, c.amount);
    EXPECT_EQ(GameDreamDash::getDiceCount(), c.dice);
    EXPECT_EQ(DreamDashBoard::collected(), c.collected);
    EXPECT_EQ(DreamDashBoard::goldStars(), c.stars);
  }
}

TEST_F(DreamDashRules, GiftAndThirdRewardDraws) {
  // The two prizes take two draws apiece and the two third rewards one apiece, which uses the six
  // values exactly. Here the coins start from 1000, where the wheel square's start from 2000.
  DreamDashBoard board = boardWith({11, 25, 8, 3, 12, 4});
  EXPECT_EQ(board.drawPrize(false).amount, 3500);  // coins 1000 + 100 x 25
  EXPECT_EQ(board.drawPrize(false).amount, 13);    // item 8, 13 minutes
  EXPECT_EQ(board.drawThirdReward().item, 23);
  EXPECT_EQ(board.drawThirdReward().item, 4);
}

TEST_F(DreamDashRules, BarThirdsAndTheFullBarOnBoardZero) {
  struct Case {
    int collected;
    DreamDashBar reached;
    int timesAfter;
  };
  setBoolSetting("showGiftTime", true);
  // The cases build on each other: show_reward_times is carried from one to the next, so 1599 is
  // short only because the third at 800 has already been counted. The full bar sets the count back
  // to 0.
  for (const Case& c : std::vector<Case>{{799, DreamDashBar::Short, 0},
                                         {800, DreamDashBar::Third, 1},
                                         {1599, DreamDashBar::Short, 1},
                                         {1600, DreamDashBar::Third, 2},
                                         {2400, DreamDashBar::Complete, 0}}) {
    SCOPED_TRACE(c.collected);
    setIntSetting("collect_money", c.collected);
    DreamDashBoard board = boardWith({});
    EXPECT_EQ(board.checkBar(true), c.reached);
    EXPECT_EQ(getIntSetting("show_reward_times", 0), c.timesAfter);
  }
  EXPECT_TRUE(getBoolSetting("showGiftTime", false));
  // A third reached without a timed gift on the board clears its countdown.
  setIntSetting("collect_money", 800);
  setDoubleSetting("giftTime_endTime", 5000);
  // 800 counts as a third again because the full bar above cleared the count.
  boardWith({}).checkBar(false);
  EXPECT_FALSE(getBoolSetting("showGiftTime", true));
  EXPECT_EQ(getDoubleSetting("giftTime_endTime", -1), 0);
}

// A move is decided whole at the roll: the square, the steps' coins, the
// landing's pay, the gift's mark with its prize, the bar and its third's draw.
TEST_F(DreamDashRules, APlayDecidesAndStoresTheWholeMove) {
  struct Case {
    const char* what;
    std::vector<DreamDashTool> lying;
    int collectedBefore;
    std::vector<int> draws;  // two dice, the steps' coins, then what the landing and the bar draw
    int collected;
    DreamDashPrize landing;
    bool giftMark;
    DreamDashBar bar;
    int thirdItem;
    bool giftCountdownKept;
  };
  // A step pays 11 plus its draw, so draws 0, 1, 2 bring 11 + 12 + 13 and three zeros bring 33. In
  // the last two cases 790 + 33 = 823 passes the third at 800, and the final draw, 3, becomes its
  // reward.
  const std::vector<Case> cases{
      {"a bag", {{3, 25}}, 0, {0, 1, 0, 1, 2}, 11 + 12 + 13 + 200, {25, 200}, false, DreamDashBar::Short, -1, true},
      {"the gift", {{3, 28}}, 0, {0, 1, 0, 0, 0, 12}, 33, {23, 1}, true, DreamDashBar::Short, -1, true},
      {"a third, the gift left lying",
       {{5, 28}},
       790,
       {0, 1, 0, 0, 0, 3},
       823,
       {-1, 0},
       false,
       DreamDashBar::Third,
       3,
       true},
      {"a third, no gift", {}, 790, {0, 1, 0, 0, 0, 3}, 823, {-1, 0}, false, DreamDashBar::Third, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Settings outlive an iteration, so whatever the previous move changed is put back before the
    // next one.
    setBoolSetting("firstDashTool", true);
    setIntSetting("m_arrowIndex", 0);
    setIntSetting("collect_money", c.collectedBefore);
    setIntSetting("show_reward_times", 0);
    setBoolSetting("getGiftTime", false);
    setBoolSetting("showGiftTime", true);
    GameDreamDash::setDiceCount(3);
    DreamDashBoard board = boardWith(c.draws);
    const DreamDashMove move = board.play(c.lying);
    ASSERT_TRUE(move.roll.rolled);
    EXPECT_EQ(move.roll.path, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DreamDashBoard::arrowIndex(), 3);
    EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
    EXPECT_EQ(DreamDashBoard::collected(), c.collected);
    EXPECT_EQ(move.landing.item, c.landing.item);
    EXPECT_EQ(move.landing.amount, c.landing.amount);
    EXPECT_EQ(getBoolSetting("getGiftTime", false), c.giftMark);
    EXPECT_EQ(move.bar, c.bar);
    EXPECT_EQ(move.third.item, c.thirdItem);
    // A third clears the gift's countdown only when no item 28 is lying on the board; the gift on
    // square 5 is enough to keep it.
    EXPECT_EQ(getBoolSetting("showGiftTime", false), c.giftCountdownKept);
  }
}

TEST_F(DreamDashRules, BoardCompleteCountsUpAndMovesToTheNextBoard) {
  setIntSetting("gold_star_0", 3000);
  const int target = DreamDashBoard::completePrize();
  // Board 0 pays 12000 plus its gold stars, here 3000.
  EXPECT_EQ(target, 15000);
  int shown = 0;
  // The 200 frames bound the loop should the count stall; the strict growth checked inside would
  // name the frame's value.
  for (int frame = 0; frame < 200 && shown != target; ++frame) {
    const int before = shown;
    shown = DreamDashBoard::countUpStep(shown, target);
    ASSERT_GT(shown, before);
  }
  EXPECT_EQ(shown, target);
  // A gap of 6 is halved to a step of 3, while a gap of 2 goes straight to the target, so the
  // count cannot creep or overshoot at the end.
  EXPECT_EQ(DreamDashBoard::countUpStep(10, 16), 13);
  EXPECT_EQ(DreamDashBoard::countUpStep(10, 12), 12);

  setIntSetting("collect_money", 2400);
  // Set beforehand so that the check below can tell a cleared flag from one that was never
  // written.
  setBoolSetting("initDeamData", true);
  DreamDashBoard::advanceBoard();
  EXPECT_EQ(DreamDashBoard::board(), 1);
  EXPECT_EQ(DreamDashBoard::collected(), 0);
  EXPECT_FALSE(getBoolSetting("initDeamData", true));
  EXPECT_EQ(getIntSetting("dice_level_old", -1), 0);
  EXPECT_TRUE(getBoolSetting("showDiceLevelAni", false));
}

TEST_F(DreamDashRules, AfterTheFifthBoardTheNextPassStartsOnBoardZero) {
  // Level 4 is the last of the five boards. Leaving it raises dice_index, and the new pass keeps
  // its level under its own key, dice_level_2.
  setIntSetting("dice_level_1", 4);
  setIntSetting("gold_star_0", 700);
  DreamDashBoard::advanceBoard();
  EXPECT_EQ(getIntSetting("dice_index", -1), 2);
  EXPECT_EQ(getIntSetting("dice_level_2", -1), 0);
  EXPECT_EQ(DreamDashBoard::board(), 0);
  // The 700 stars left from the earlier pass must be gone, or they would be added to board 0's
  // prize a second time.
  EXPECT_EQ(DreamDashBoard::goldStars(), 0);
  EXPECT_EQ(getIntSetting("dice_level_old", -1), 4);
  EXPECT_TRUE(getBoolSetting("bCompleteAllBoards", false));
}

TEST_F(DreamDashRules, StoredIndexesOutsideTheTablesReadAsDefaults) {
  setIntSetting("dice_level_1", 7);
  setIntSetting("m_arrowIndex", 45);
  EXPECT_EQ(DreamDashBoard::board(), 0);
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 0);
  setIntSetting("dice_level_1", -1);
  // Squares run from 0 to 29, so 30 is the first value past the end.
  setIntSetting("m_arrowIndex", 30);
  EXPECT_EQ(DreamDashBoard::board(), 0);
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 0);
  setIntSetting("timeGiftPos", 45);
  setBoolSetting("showGiftTime", true);
  // 45 is no square, so even a restore has to draw: draw 0 gives square 3, which is written back
  // over the bad value.
  const int square = boardWith({0}).timedGiftSquare(true);
  EXPECT_EQ(square, 3);
  EXPECT_EQ(getIntSetting("timeGiftPos", 0), 3);
}

TEST_F(DreamDashRules, ARestoredGiftKeepsItsSquareAndANewOneDrawsAgain) {
  setIntSetting("timeGiftPos", 3);
  // The preset draw of 5 would lead to square 11, so getting 3 shows that the stored square was
  // used.
  EXPECT_EQ(boardWith({5}).timedGiftSquare(true), 3);
  // Index 5 of the gift squares is square 11; the square of the gift before does not stay.
  EXPECT_EQ(boardWith({5}).timedGiftSquare(false), 11);
  EXPECT_EQ(getIntSetting("timeGiftPos", 0), 11);
}

TEST_F(DreamDashRules, ADealIsKeptUntilAStoredToolIsUnreadable) {
  setBoolSetting("firstDashTool", true);
  DreamDashBoard board = boardWith({});
  const std::vector<DreamDashTool> dealt = board.dealOrRestore();
  ASSERT_EQ(dealt.size(), 10u);
  std::vector<int> items;
  for (const DreamDashTool& t : dealt) items.push_back(t.item);
  // The five fixed items are always among them.
  for (int fixed : {25, 27, 14, 24, 22}) EXPECT_NE(std::find(items.begin(), items.end(), fixed), items.end());
  const std::vector<DreamDashTool> again = board.dealOrRestore();
  for (std::size_t k = 0; k < dealt.size(); ++k) {
    EXPECT_EQ(again[k].square, dealt[k].square);
    EXPECT_EQ(again[k].item, dealt[k].item);
  }
  struct Broken {
    const char* key;
    int value;
  };
  // Positions 0 and 30 lie just outside the squares a tool may take, and the two item values lie
  // outside the item range. Each case starts from a readable deal, because the redeal before it
  // has replaced the broken value.
  for (const Broken& b : std::vector<Broken>{{"show_dash_tool_pos_3", 0},
                                             {"show_dash_tool_pos_3", 30},
                                             {"show_dash_tool_3", -2},
                                             {"show_dash_tool_3", 400}}) {
    SCOPED_TRACE(std::string(b.key) + " " + std::to_string(b.value));
    setIntSetting(b.key, b.value);
    const std::vector<DreamDashTool> redealt = board.dealOrRestore();
    EXPECT_EQ(redealt[3].square, 12);
    EXPECT_GE(redealt[3].item, 0);
    // 27 is the highest item a deal may hold; the timed gift, item 28, is placed by its own rule.
    EXPECT_LE(redealt[3].item, 27);
  }
}

}  // namespace
