/*
 * Plays the dream dash screen frame by frame and checks that its display catches up with a store
 * that is already final. The roll decides and stores the whole move at once; the walk, the wheel,
 * the popups and the flying rewards only show it, so leaving early or claiming twice must not
 * change what the player owns. Tests open the screen on a scene, replace its rules with scripted
 * draws, press buttons by tag and tick through the animations. Settings have to be written before
 * the screen opens, and the draws are set after it, so that the opening does not use them up.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_offer.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/play_nodes.h"
#include "tests/support/engine_fixture.h"

namespace {

// Ticks in one second of play; the waits below are counted in it.
constexpr int kSecond = 60;

class DreamDashScreen : public quillow::test::EngineFixture {
 protected:
  // endTime and bFirstBuy are static and would carry over from another test, so they are reset
  // before a screen can read them.
  void SetUp() override {
    EngineFixture::SetUp();
    GameDreamDash::endTime = -1;
    GameDreamDash::bFirstBuy = false;
    setIntSetting("levelId", 31);
    // A player who saw the screen lately: no reminder, no flying offer.
    setIntSetting("intervalFirstBuyTime", getNowSecs());
    setIntSetting("intervalFlyTime", getNowSecs());
    scene = runScene();
  }
  void TearDown() override {
    GameDreamDash::endTime = -1;
    EngineFixture::TearDown();
  }
  // The scene holds the screen, so the returned pointer is good only until removeFromParent unless
  // the test keeps a RefPtr. No tick has run yet when it returns.
  GameDreamDash* open() {
    GameDreamDash* screen = GameDreamDash::create();
    scene->addChild(screen);
    return screen;
  }
  // Draws come from values, then 0 for every further draw.
  void preset(GameDreamDash* screen, std::vector<int> values) {
    presets = std::move(values);
    drawn = 0;
    // Replaces the rules the screen was created with. The new draws read the fixture's list, so a
    // later preset call starts them over.
    screen->rules = DreamDashBoard([this] {
      const std::size_t at = static_cast<std::size_t>(drawn++);
      return at < presets.size() ? presets[at] : 0;
    });
  }
  // A later roll of 1 and 2 from square 0: three steps of 11 coins onto square 3.
  GameDreamDash* openForThreeSteps(int itemOnSquare3) {
    // The first flag rules out the fixed first roll of 2 and 4; the second marks the deal as made,
    // so that the opening takes the ten tools written below.
    setBoolSetting("firstDashTool", true);
    setBoolSetting("initDeamData", true);
    for (int k = 0; k < 10; ++k) {
      const std::string pos = "show_dash_tool_pos_" + std::to_string(k);
      const std::string item = "show_dash_tool_" + std::to_string(k);
      // Slot 0 lies on square 3 and the others on 11 to 19, out of reach of a three-step move, so
      // only the chosen item can pay.
      setIntSetting(pos.c_str(), k == 0 ? 3 : 10 + k);
      setIntSetting(item.c_str(), k == 0 ? itemOnSquare3 : 1);
    }
    GameDreamDash* screen = open();
    preset(screen, {0, 1});
    return screen;
  }
  // A missing node or one of another type yields "(none)", so the comparison fails with a readable
  // value and no null pointer is used.
  static std::string textOf(engine::Node* root, const char* name) {
    auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(root, name));
    return text ? text->getString() : "(none)";
  }
  engine::Scene* scene = nullptr;
  std::vector<int> presets;
  int drawn = 0;
};

TEST_F(DreamDashScreen, OpeningTurnsFullTicketBarsIntoDiceAndShowsTheDiceState) {
  struct Case {
    int dice;
    int tickets;
    int diceAfter;
    int ticketsAfter;
    bool rollShown;
  };
  // Twelve tickets make a bar worth three dice: 25 tickets are two bars with 1 left over, which
  // takes 3 dice to 9.
  const std::vector<Case> cases{{3, 25, 9, 1, true}, {0, 0, 0, 0, false}, {0, 12, 3, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    GameDreamDash::setDiceCount(c.dice);
    setIntSetting("dream_ticket", c.tickets);
    GameDreamDash* screen = open();
    EXPECT_EQ(GameDreamDash::getDiceCount(), c.diceAfter);
    EXPECT_EQ(GameDreamDash::getTickets(), c.ticketsAfter);
    ASSERT_NE(screen->rollButton, nullptr);
    ASSERT_NE(screen->buyButton, nullptr);
    EXPECT_EQ(screen->rollButton->isVisible(), c.rollShown);
    // Exactly one of the two buttons shows, chosen by the dice count after the tickets were
    // exchanged, so 0 dice with 12 tickets still offers the roll.
    EXPECT_EQ(screen->buyButton->isVisible(), !c.rollShown);
    EXPECT_EQ(textOf(screen->root.get(), "Text_dice"), std::to_string(c.diceAfter));
    screen->removeFromParent();
  }
}

TEST_F(DreamDashScreen, FirstRollWalksSixSquaresOntoTheBagAndLocksTheButtons) {
  GameDreamDash* screen = open();
  const engine::RefPtr<GameDreamDash> held(screen);
  preset(screen, {});
  EXPECT_EQ(getIntSetting("show_dash_tool_pos_1", 0), 6);
  EXPECT_EQ(getIntSetting("show_dash_tool_1", 0), 25);
  ASSERT_NE(screen->rollButton, nullptr);
  // The draws are all 0, yet the walk goes six squares, because a first roll is fixed at 2 and 4.
  tapCentre(screen->rollButton);
  EXPECT_TRUE(screen->isMoving());
  EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
  EXPECT_TRUE(getBoolSetting("firstDashTool", false));
  tick(kSecond);
  // Inert while the token moves: no second roll, no leaving.
  screen->onButton(GameDreamDash::TagRoll);
  screen->onButton(GameDreamDash::TagBack);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
  EXPECT_EQ(screen->getParent(), scene);
  // The move is stored whole at the roll: the landing square, six steps of 11
  // coins and the bag's 200. The bar shows none of it before the walk.
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 6);
  EXPECT_EQ(DreamDashBoard::collected(), 6 * 11 + 200);
  EXPECT_EQ(screen->coinBar->getPercent(), 0);
  // The walk starts 1.5 s after the roll, a square every 0.2 s; the bar shows the coins that arrived.
  tick(kSecond + 15);
  // 135 ticks after the roll the walk has been going for 45 ticks, and a square takes 12, so some
  // but not all of the 66 step coins have arrived.
  EXPECT_GT(screen->coinBar->getPercent(), 0);
  EXPECT_LT(screen->coinBar->getPercent(), 6 * 11 * 100.0f / 2400);
  // This brings the total to 240 ticks, 4 s: past the end of the walk at 2.7 s and the bag's coins
  // flying in.
  tick(2 * kSecond - 15);
  EXPECT_FALSE(screen->isMoving());
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 6);
  EXPECT_EQ(DreamDashBoard::collected(), 6 * 11 + 200);
  // The full bar of board 0 is 2400 coins, so 266 of them are about 11 percent.
  EXPECT_FLOAT_EQ(screen->coinBar->getPercent(), (6 * 11 + 200) * 100.0f / 2400);
  EXPECT_EQ(screen->token->getPosition().x, GameDreamDash::squarePoint(6).x);
}

TEST_F(DreamDashScreen, AMovePastTheLastSquareWrapsAndSquareZeroPaysNothing) {
  setBoolSetting("firstDashTool", true);
  // Three steps from 27 pass 28 and 29 and end on 0. The tools dealt at the opening do not matter,
  // since none lies on square 0.
  setIntSetting("m_arrowIndex", 27);
  GameDreamDash* screen = open();
  preset(screen, {0, 1});
  screen->onButton(GameDreamDash::TagRoll);
  tick(4 * kSecond);
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 0);
  // The step onto square 0 still pays its 11 coins like any other; it is only the landing that
  // adds nothing.
  EXPECT_EQ(DreamDashBoard::collected(), 33);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 2);
}

TEST_F(DreamDashScreen, WithoutDiceTheRollOnlyShowsTheNoDiceState) {
  GameDreamDash::setDiceCount(0);
  GameDreamDash* screen = open();
  // Called directly because the roll button is hidden without dice; the method has to refuse by
  // itself.
  screen->rollDreamDashDice();
  EXPECT_FALSE(screen->isMoving());
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 0);
  EXPECT_FALSE(screen->rollButton->isVisible());
  EXPECT_TRUE(screen->buyButton->isVisible());
  // Short of a third with no dice left: the sale popup follows a move, not a refused roll.
  tick(kSecond);
  EXPECT_EQ(findNamedNode(scene, "Panel_center"), nullptr);
}

TEST_F(DreamDashScreen, LandingPaysByItem) {
  struct Case {
    int item;
    int dice;  // after the roll's die is spent
    int goldStars;
    int collected;  // the three steps' 33 and what the square adds
    int coins;      // added to the player's coins once every flight landed
    int booster0;   // added to booster 0
  };
  // Item 21 returns the die the roll spent, hence 3. Items 25 and 26 add to the bar, 22 to the
  // gold stars, 14 and 24 to the player's coins.
  const std::vector<Case> cases{
      {21, 3, 0, 33, 0, 0},    {22, 2, 1500, 33, 0, 0}, {25, 2, 0, 233, 0, 0}, {26, 2, 0, 433, 0, 0},
      {14, 2, 0, 33, 4000, 0}, {24, 2, 0, 33, 2000, 0}, {0, 2, 0, 33, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    GameDreamDash::setDiceCount(3);
    // The previous case left its token on square 3 and its coins in the bar; without the reset the
    // next roll would end elsewhere.
    setIntSetting("m_arrowIndex", 0);
    setIntSetting("collect_money", 0);
    setIntSetting("gold_star_0", 0);
    const int coins = ItemCoins::getCoins();
    const int booster0 = ItemStore::getCount(0);
    GameDreamDash* screen = openForThreeSteps(c.item);
    screen->onButton(GameDreamDash::TagRoll);
    // Long enough for the roll, the walk and the reward flights, as the coins are compared once
    // they have landed.
    tick(6 * kSecond);
    EXPECT_EQ(DreamDashBoard::arrowIndex(), 3);
    EXPECT_EQ(GameDreamDash::getDiceCount(), c.dice);
    EXPECT_EQ(getIntSetting("gold_star_0", 0), c.goldStars);
    EXPECT_EQ(DreamDashBoard::collected(), c.collected);
    EXPECT_EQ(ItemCoins::getCoins() - coins, c.coins);
    EXPECT_EQ(ItemStore::getCount(0) - booster0, c.booster0);
    screen->removeFromParent();
  }
}

TEST_F(DreamDashScreen, TheWheelSquareShowsItsDrawStoredAtTheRoll) {
  const int booster0 = ItemStore::getCount(0);
  GameDreamDash* screen = openForThreeSteps(27);
  screen->onButton(GameDreamDash::TagRoll);
  // The draw after the steps' coins picks prize list entry 0 (booster 0), one of it.
  EXPECT_EQ(ItemStore::getCount(0) - booster0, 1);
  tick(4 * kSecond);
  ASSERT_NE(screen->wheel, nullptr);
  EXPECT_TRUE(screen->wheel->isVisible());
  // By 10 s the wheel has finished and been taken down; the count of booster 0 must not rise a
  // second time when it shows the prize.
  tick(6 * kSecond);
  EXPECT_EQ(screen->wheel, nullptr);
  EXPECT_EQ(ItemStore::getCount(0) - booster0, 1);
}

// What a move leaves in the store, whether its walk plays out or the screen goes
// away right after the roll.
struct DreamDashGoods {
  int dice, square, collected, stars, coins, booster0, booster1, rewardTimes, board;
  bool giftTaken;
  // Compares every field, so a case fails if a move changes anything it was not expected to.
  bool operator==(const DreamDashGoods&) const = default;
};

// GoogleTest finds this by the type's namespace and prints the fields by name when a comparison
// fails, where it would otherwise print raw bytes.
void PrintTo(const DreamDashGoods& g, std::ostream* os) {
  *os << "dice " << g.dice << " square " << g.square << " collected " << g.collected << " stars " << g.stars
      << " coins " << g.coins << " booster0 " << g.booster0 << " booster1 " << g.booster1 << " times " << g.rewardTimes
      << " board " << g.board << " gift taken " << g.giftTaken;
}

TEST_F(DreamDashScreen, AMoveIsStoredWholeAtTheRoll) {
  struct Case {
    const char* name;
    int item;  // on square 3, where the roll of 1 and 2 lands
    int collectedBefore;
    int rewardTimesBefore;
    bool gift;             // the timed gift lies on square 3 instead of the item
    DreamDashGoods after;  // coins and boosters as gains
  };
  // The draws after the dice are all 0, so the wheel, the gift and the third each give one of
  // booster 0. The third: 790 + 33 = 823 passes 800. The full bar: 2390 + 33 passes 2400, which
  // empties the bar, pays 12000 with no stars to add and moves to board 1. Item 1 on the square
  // adds one of booster 1 in those two.
  const std::vector<Case> cases{
      {"bag", 25, 0, 0, false, {2, 3, 233, 0, 0, 0, 0, 0, 0, false}},
      {"coins", 14, 0, 0, false, {2, 3, 33, 0, 4000, 0, 0, 0, 0, false}},
      {"die", 21, 0, 0, false, {3, 3, 33, 0, 0, 0, 0, 0, 0, false}},
      {"gold stars", 22, 0, 0, false, {2, 3, 33, 1500, 0, 0, 0, 0, 0, false}},
      {"wheel", 27, 0, 0, false, {2, 3, 33, 0, 0, 1, 0, 0, 0, false}},
      {"timed gift", 1, 0, 0, true, {2, 3, 33, 0, 0, 1, 0, 0, 0, true}},
      {"third of the bar", 1, 790, 0, false, {2, 3, 823, 0, 0, 1, 1, 1, 0, false}},
      {"full bar", 1, 2390, 2, false, {2, 3, 0, 0, 12000, 0, 1, 0, 1, false}},
  };
  for (const Case& c : cases) {
    // Both ways of ending are compared with the same expected goods; that equality is the point of
    // the test.
    for (const bool closeAtRoll : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (closeAtRoll ? ", closed at the roll" : ", played out"));
      // The full-bar case changes the board and every case moves the token, so the whole state is
      // rewritten for each run.
      setIntSetting("dice_index", 1);
      setIntSetting("dice_level_1", 0);
      setIntSetting("m_arrowIndex", 0);
      setIntSetting("collect_money", c.collectedBefore);
      setIntSetting("show_reward_times", c.rewardTimesBefore);
      setIntSetting("gold_star_0", 0);
      setBoolSetting("getGiftTime", false);
      setBoolSetting("showGiftTime", c.gift);
      setIntSetting("timeGiftPos", 3);
      // 300 s is well beyond the ticks of one run, so the gift cannot run out during the move.
      setDoubleSetting("giftTime_endTime", c.gift ? getNowSecs() + 300.0 : 0);
      GameDreamDash::setDiceCount(3);
      // The baselines are taken after the reset and before the opening, and goods() reports gains
      // over them.
      const int coins = ItemCoins::getCoins();
      const int booster0 = ItemStore::getCount(0);
      const int booster1 = ItemStore::getCount(1);
      const auto goods = [&] {
        return DreamDashGoods{GameDreamDash::getDiceCount(),     DreamDashBoard::arrowIndex(),
                              DreamDashBoard::collected(),       DreamDashBoard::goldStars(),
                              ItemCoins::getCoins() - coins,     ItemStore::getCount(0) - booster0,
                              ItemStore::getCount(1) - booster1, getIntSetting("show_reward_times", -1),
                              DreamDashBoard::board(),           getBoolSetting("getGiftTime", false)};
      };
      GameDreamDash* screen = openForThreeSteps(c.item);
      // Closed at the roll the screen is destroyed; played out it is held to be looked at after it leaves.
      const engine::RefPtr<GameDreamDash> held(closeAtRoll ? nullptr : screen);
      // Takes the item off square 3, leaving the gift as the only thing to land on.
      if (c.gift) screen->tools[0].tool.square = 4;
      // The gift needs this time to settle on the board before the roll.
      tick(70);
      screen->onButton(GameDreamDash::TagRoll);
      if (closeAtRoll) {
        // Destroys the screen, as nothing else holds it here; the pointer must not be used after
        // this.
        screen->removeFromParent();
        EXPECT_EQ(goods(), c.after);
        // Nothing left running after the screen is gone may pay the move again.
        tick(10 * kSecond);
      } else {
        tick(10 * kSecond);
        // The popups' claims fly what is stored and add nothing.
        screen->onButton(GameDreamDash::TagThirdClaim);
        screen->onButton(GameDreamDash::TagCompleteClaim);
        tick(4 * kSecond);
        // After a full bar the claim has already taken the screen off the scene, so it is removed
        // only if it is still there.
        if (screen->getParent()) screen->removeFromParent();
      }
      EXPECT_EQ(goods(), c.after);
    }
  }
}

TEST_F(DreamDashScreen, TheThirdOfTheBarPaysOnceAndTheTimedGiftGoesWithIt) {
  // 790 plus three steps of 11 is 823, the first third of a bar whose thirds are 800.
  setIntSetting("collect_money", 790);
  const int booster0 = ItemStore::getCount(0);
  GameDreamDash* screen = openForThreeSteps(1);
  screen->onButton(GameDreamDash::TagRoll);
  tick(4 * kSecond);
  EXPECT_EQ(getIntSetting("show_reward_times", 0), 1);
  ASSERT_NE(screen->thirdPopup, nullptr);
  EXPECT_TRUE(screen->thirdPopup->isVisible());
  // The draw for the third is 0, which gives item 0; one more of booster 0 is what the claim shows
  // below.
  EXPECT_EQ(screen->thirdReward.item, 0);
  EXPECT_EQ(findNamedNode(screen->thirdPopup.get(), "node_reward_2")->isVisible(), false);
  // Until it is claimed the popup keeps the board's other buttons still.
  const int dice = GameDreamDash::getDiceCount();
  screen->onButton(GameDreamDash::TagRoll);
  EXPECT_EQ(GameDreamDash::getDiceCount(), dice);
  EXPECT_FALSE(screen->isMoving());
  screen->onButton(GameDreamDash::TagThirdClaim);
  // The second press comes before any tick, when the first claim is still being played.
  screen->onButton(GameDreamDash::TagThirdClaim);
  tick(3 * kSecond);
  EXPECT_EQ(ItemStore::getCount(0) - booster0, 1);
  EXPECT_EQ(screen->thirdPopup, nullptr);
  // No gift lay on the board: its countdown was cleared with the third, and the
  // countdown starting again places the gift after the move.
  EXPECT_TRUE(getBoolSetting("showGiftTime", false));
  EXPECT_NE(screen->giftNode, nullptr);
  const double giftEnd = getDoubleSetting("giftTime_endTime", 0);
  EXPECT_GT(giftEnd, getNowSecs());
  // The new countdown runs at most 600 s from now.
  EXPECT_LE(giftEnd, getNowSecs() + 600);
  EXPECT_TRUE(screen->giftOnBoard);
}

TEST_F(DreamDashScreen, TheFullBarCountsUpItsPrizeAndClaimsItOnce) {
  struct Case {
    int board;
    int prize;
    int nextBoard;
    int pass;
  };
  const std::vector<Case> cases{{0, 12000 + 500, 1, 1}, {4, 25000 + 500, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    setIntSetting("dice_index", 1);
    // The level is stored under pass 1, so dice_index has to be 1 again for the second case as
    // well.
    setIntSetting("dice_level_1", c.board);
    setIntSetting("m_arrowIndex", 0);
    setIntSetting("show_reward_times", 2);
    // kMoneyData holds a third of the bar, so three of them less 10 is just short of full: 2390 on
    // board 0, which three steps of 11 carry over the edge.
    setIntSetting("collect_money", DreamDashBoard::kMoneyData[static_cast<std::size_t>(c.board)] * 3 - 10);
    setIntSetting(("gold_star_" + std::to_string(c.board)).c_str(), 500);
    setBoolSetting("bCompleteAllBoards", false);
    GameDreamDash::setDiceCount(3);
    const int coins = ItemCoins::getCoins();
    GameDreamDash* screen = openForThreeSteps(1);
    // Held, so that the screen can be looked at once it has left the scene.
    const engine::RefPtr<GameDreamDash> held(screen);
    screen->onButton(GameDreamDash::TagRoll);
    // Ticks one frame at a time and stops as the popup appears, so the count-up is caught from its
    // first value.
    for (int f = 0; f < 4 * kSecond && !screen->completePopup; ++f) tick();
    ASSERT_NE(screen->completePopup, nullptr);
    EXPECT_EQ(screen->completeTarget, c.prize);
    // The count-up: a sixth of the gap per frame while it is 7 or more, then halves, then the exact total.
    std::vector<int> shown{screen->completeShown};
    for (int f = 0; f < 2 * kSecond && screen->counting; ++f) {
      tick();
      shown.push_back(screen->completeShown);
    }
    ASSERT_GE(shown.size(), 3u);
    // Each frame has to show exactly one countUpStep, so a skipped or doubled update is caught.
    for (std::size_t f = 1; f < shown.size(); ++f)
      EXPECT_EQ(shown[f], DreamDashBoard::countUpStep(shown[f - 1], c.prize)) << f;
    EXPECT_EQ(shown.back(), c.prize);
    EXPECT_FALSE(screen->counting);
    EXPECT_EQ(textOf(screen->completePopup.get(), "Text_complete"), std::to_string(c.prize));
    // The next board is already stored while the prize is still waiting; after board 4 that is
    // board 0 of pass 2.
    EXPECT_EQ(DreamDashBoard::board(), c.nextBoard);
    EXPECT_EQ(getIntSetting("dice_index", 0), c.pass);
    EXPECT_EQ(getIntSetting("dice_level_old", -1), c.board);
    EXPECT_TRUE(getBoolSetting("showDiceLevelAni", false));
    EXPECT_EQ(getBoolSetting("bCompleteAllBoards", false), c.board == 4);
    EXPECT_EQ(DreamDashBoard::collected(), 0);
    // The board is handed over: no roll plays on it while its prize waits.
    const int dice = GameDreamDash::getDiceCount();
    screen->onButton(GameDreamDash::TagRoll);
    EXPECT_EQ(GameDreamDash::getDiceCount(), dice);
    EXPECT_FALSE(screen->isMoving());
    screen->onButton(GameDreamDash::TagCompleteClaim);
    screen->onButton(GameDreamDash::TagCompleteClaim);
    tick(3 * kSecond);
    EXPECT_EQ(ItemCoins::getCoins() - coins, c.prize);
    // Claiming the full bar closes the screen, and only the RefPtr above keeps it readable here.
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(getIntSetting("show_reward_times", -1), 0);
  }
}

TEST_F(DreamDashScreen, ATimedGiftLyingOnTheLandingSquareOpensTheGiftPopup) {
  setBoolSetting("showGiftTime", true);
  setIntSetting("timeGiftPos", 3);
  setDoubleSetting("giftTime_endTime", getNowSecs() + 300.0);
  GameDreamDash* screen = openForThreeSteps(1);
  // The first tool moves off square 3, so that only the gift lies there.
  screen->tools[0].tool.square = 4;
  ASSERT_NE(screen->giftNode, nullptr);
  // The node exists from the opening, but the gift counts as lying on the board only some frames
  // later.
  EXPECT_FALSE(screen->giftOnBoard);
  tick(70);
  EXPECT_TRUE(screen->giftOnBoard);
  EXPECT_TRUE(screen->giftNode->isVisible());
  EXPECT_EQ(screen->giftNode->getPosition().y, GameDreamDash::toolPoint(3).y + 10);
  screen->onButton(GameDreamDash::TagRoll);
  tick(4 * kSecond);
  EXPECT_TRUE(getBoolSetting("getGiftTime", false));
  EXPECT_FALSE(screen->giftOnBoard);
  EXPECT_EQ(screen->giftNode, nullptr);
  bool popup = false;
  // The popup is looked for by type name among the screen's direct children.
  for (engine::Node* child : screen->getChildren())
    popup = popup || std::string(child->getTypeName()) == "LayerGiftReward";
  EXPECT_TRUE(popup);
}

TEST_F(DreamDashScreen, TheLastDieShortOfAThirdOpensTheSale) {
  GameDreamDash::setDiceCount(1);
  GameDreamDash* screen = openForThreeSteps(1);
  screen->onButton(GameDreamDash::TagRoll);
  // The walk of three squares ends 2.1 s after the roll. At 2.5 s the sale is not open yet; one
  // second later it is.
  tick(150);
  EXPECT_EQ(findNamedNode(screen, "bubble_1"), nullptr);
  tick(kSecond);
  EXPECT_NE(findNamedNode(screen, "bubble_1"), nullptr);
  EXPECT_TRUE(screen->buyButton->isVisible());
  EXPECT_FALSE(screen->rollButton->isVisible());
}

TEST_F(DreamDashScreen, TheFirstGiftIsClaimedOnce) {
  struct Case {
    bool firstBuy;
    const char* shown;
    int gift;
  };
  for (const Case& c : std::vector<Case>{{true, "x5", 5}, {false, "x1", 1}}) {
    SCOPED_TRACE(c.shown);
    GameDreamDash::setDiceCount(3);
    GameDreamDash* screen = open();
    // Set after the opening and before the notice: the flag as it stands when the popup is built
    // decides between five dice and one.
    GameDreamDash::bFirstBuy = c.firstBuy;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationDreamDashFirstGift);
    ASSERT_NE(screen->firstGiftPopup, nullptr);
    EXPECT_EQ(textOf(screen->firstGiftPopup.get(), "Text_gift_amount"), c.shown);
    screen->onButton(GameDreamDash::TagFirstGiftClaim);
    // The repeated press must add no dice, although the popup is still there until the ticks
    // below.
    screen->onButton(GameDreamDash::TagFirstGiftClaim);
    tick(kSecond);
    EXPECT_EQ(GameDreamDash::getDiceCount(), 3 + c.gift);
    EXPECT_FALSE(GameDreamDash::bFirstBuy);
    EXPECT_EQ(screen->firstGiftPopup, nullptr);
    screen->removeFromParent();
  }
}

TEST_F(DreamDashScreen, TwoDaysAwayBringsOneFreeDie) {
  // 172800 s is 48 hours, and an absence of exactly that length already counts.
  setIntSetting("intervalTime", getNowSecs() - 172800);
  GameDreamDash::bFirstBuy = true;
  GameDreamDash* screen = open();
  // The opening moves the stamp to now, so the two days are counted afresh from this visit.
  EXPECT_EQ(getIntSetting("intervalTime", 0), getNowSecs());
  EXPECT_EQ(screen->firstGiftPopup, nullptr);
  tick(kSecond);
  ASSERT_NE(screen->firstGiftPopup, nullptr);
  // One die, not five, even though bFirstBuy was set before the opening.
  EXPECT_EQ(textOf(screen->firstGiftPopup.get(), "Text_gift_amount"), "x1");
  EXPECT_EQ(screen->flyingOffer, nullptr);
}

TEST_F(DreamDashScreen, AStoredSquareOutsideTheLoopPutsTheTokenOnSquareZero) {
  setIntSetting("m_arrowIndex", 45);
  GameDreamDash* screen = open();
  ASSERT_NE(screen->token, nullptr);
  EXPECT_EQ(screen->token->getPosition().x, GameDreamDash::squarePoint(0).x);
  preset(screen, {0, 1});
  // Setting this after the opening is early enough, since the roll is what has to follow the
  // preset 1 and 2.
  setBoolSetting("firstDashTool", true);
  screen->onButton(GameDreamDash::TagRoll);
  tick(4 * kSecond);
  EXPECT_EQ(DreamDashBoard::arrowIndex(), 3);
}

TEST_F(DreamDashScreen, TheSquaresAreTheBoardLayoutsMarkers) {
  GameDreamDash* screen = open();
  // Ties the points used in code to the markers of the layout: a marker moved without its
  // squarePoint would leave the token beside its square.
  for (int s = 0; s < DreamDashBoard::kSquares; ++s) {
    engine::Node* marker = findNamedNode(screen->board.get(), "square_" + std::to_string(s));
    ASSERT_NE(marker, nullptr) << s;
    EXPECT_NEAR(marker->getPosition().x, GameDreamDash::squarePoint(s).x, 0.01) << s;
    EXPECT_NEAR(marker->getPosition().y, GameDreamDash::squarePoint(s).y, 0.01) << s;
  }
  EXPECT_NEAR(GameDreamDash::toolPoint(29).y, 876.2f - 70, 0.01);
}

}  // namespace
