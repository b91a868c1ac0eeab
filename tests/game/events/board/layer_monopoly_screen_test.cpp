// The twelve-building board screen: the roll and the walk square by square,
// the aeroplane, the squares' rewards, the buttons' states and the purchase
// of a building up to the completion reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/scene.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_gift_choice.h"
#include "game/events/board/layer_monopoly_items.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 a second. 1.8333 s comes to 109.998 and must give 110, where
// plain truncation would give 109.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// A seed whose first two draws give the dice (1..6 each).
unsigned int seedFor(int first, int second) {
  // Tries seeds in turn until the first two draws match. The search leaves the generator two draws
  // further on, so a caller has to seed it again before the roll. Seeds start at 1, which leaves 0
  // free to mean that none was found.
  for (unsigned int seed = 1; seed < 100000; ++seed) {
    engine::Random::seed(seed);
    const int a = engine::Random::next() % 6 + 1;
    const int b = engine::Random::next() % 6 + 1;
    if (a == first && b == second) return seed;
  }
  return 0;
}

// Gives each test a running event and an empty scene. Tests store position, cash, dice and the
// like first and then call open(), since the board takes its state from the settings.
class MonopolyScreen : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    LayerMonopoly::endTime = -1;
    LayerMonopoly::isMonopoly = false;
    // Far enough ahead that the run cannot end under a test, however many frames it ticks.
    setDoubleSetting(kMonopolyEndKey, getNowSecs() + 100000.0);
    scene = runScene();
  }
  void TearDown() override {
    LayerMonopoly::endTime = -1;
    ContentFixture::TearDown();
  }
  // The scene owns the board, so the pointer returned is good only until the board is removed. The
  // 12 frames let it finish opening before a test taps or reads it.
  LayerMonopoly* open() {
    LayerMonopoly* screen = LayerMonopoly::create();
    scene->addChild(screen, 0, kMonopolyScreenName);
    tick(frames(0.2f));
    return screen;
  }
  // Looks only at the scene's direct children and returns the first whose type name matches, or
  // null. Popups that hang on the board itself are not found this way.
  engine::Node* onScene(const char* type) const {
    for (engine::Node* child : scene->getChildren())
      if (std::string(child->getTypeName()) == type) return child;
    return nullptr;
  }
  // A board without a roll node counts as not showing the roll.
  static bool rollShown(const LayerMonopoly* screen) { return screen->rollNode && screen->rollNode->isVisible(); }
  engine::Scene* scene = nullptr;
};

TEST_F(MonopolyScreen, OpeningTurnsTicketsIntoDice) {
  setIntSetting(kMonopolyTicketKey, 27);
  setIntSetting(kMonopolyDiceKey, 1);
  LayerMonopoly* screen = open();
  // 27 tickets are two full twelves and 3 left over; each twelve buys 3 dice, so the 1 die becomes
  // 7.
  EXPECT_EQ(LayerMonopoly::getTickets(), 3);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 7);
  ASSERT_NE(screen->diceLabel, nullptr);
  EXPECT_EQ(screen->diceLabel->getString(), "7");
  ASSERT_NE(screen->ticketLabel, nullptr);
  EXPECT_EQ(screen->ticketLabel->getString(), "3/12");
  EXPECT_TRUE(rollShown(screen));
}

TEST_F(MonopolyScreen, TheWalk) {
  struct Case {
    const char* what;
    int from;
    int first, second;
    int to;
    int steps;  // squares walked, each paying 185..214
  };
  // Squares wrap at 24: 20 + 5 = 25 lands on 1. For the aeroplane, 2 + 4 reaches square 6 and the
  // flight covers 12 more to 18, so 16 squares pay although the dice show 4.
  const Case cases[] = {
      {"1 + 1", 0, 1, 1, 2, 2},
      {"6 + 6", 4, 6, 6, 16, 12},
      {"round past the start", 20, 1, 4, 1, 5},
      {"the aeroplane from square 6 to 18", 2, 1, 3, 18, 16},
  };
  for (const Case& c : cases) {
    setIntSetting(kMonopolyPosKey, c.from);
    setIntSetting(kMonopolyCashKey, 0);
    setIntSetting(kMonopolyDiceKey, 3);
    LayerMonopoly* screen = open();
    ASSERT_NE(screen->rollButton, nullptr);
    const unsigned int seed = seedFor(c.first, c.second);
    ASSERT_NE(seed, 0u);
    // Seeded right before the tap, because seedFor() has used up draws and the dice must be the
    // first two after this point.
    engine::Random::seed(seed);
    tapCentre(screen->rollButton);
    EXPECT_EQ(LayerMonopoly::getDiceCount(), 2) << c.what;
    // Holds the dice total alone; the squares flown over by the aeroplane are not in it.
    EXPECT_EQ(screen->steps, c.first + c.second) << c.what;
    EXPECT_FALSE(screen->rollButton->isEnabled()) << "the roll waits for the landing, " << c.what;
    // The whole move is stored with the roll; the counter shows it a step at a time.
    EXPECT_EQ(LayerMonopoly::getUserPos(), c.to) << c.what;
    const int stored = LayerMonopoly::getCashCount();
    ASSERT_NE(screen->cashLabel, nullptr);
    EXPECT_EQ(screen->cashLabel->getString(), "0") << c.what;
    // Every square passed shows once, 185 + a draw of 30; the landing squares here pay no cash.
    int paid = 0;
    int cashBefore = 0;
    // Ticks one frame at a time, so that each change of the label is seen on its own. Two squares
    // paid in one frame would add at least 370 and fail the upper bound. The 540 frames leave room
    // for the longest case, 16 squares.
    for (int frame = 0; frame < frames(9.0f); ++frame) {
      tick();
      const int now = std::stoi(screen->cashLabel->getString());
      if (now == cashBefore) continue;
      ++paid;
      EXPECT_GE(now - cashBefore, 185) << c.what;
      EXPECT_LE(now - cashBefore, 214) << c.what;
      cashBefore = now;
    }
    EXPECT_EQ(paid, c.steps) << c.what;
    // The label must end on exactly the sum stored at the press, which shows that the display and
    // the store used the same draws.
    EXPECT_EQ(cashBefore, stored) << c.what;
    EXPECT_EQ(LayerMonopoly::getCashCount(), stored) << c.what << ": the walk stores nothing";
    EXPECT_EQ(LayerMonopoly::getUserPos(), c.to) << c.what;
    EXPECT_FALSE(screen->rolling) << c.what;
    EXPECT_TRUE(screen->rollButton->isEnabled()) << c.what;
    const int cash = LayerMonopoly::getCashCount();
    EXPECT_GE(cash, c.steps * 185) << c.what;
    // The case that rounds the start walks 5 squares, at most 1070, so the 3000 paid for landing
    // there would stand out at once.
    EXPECT_LE(cash, c.steps * 214) << c.what << ": the start square pays nothing when passed";
    ASSERT_NE(screen->token, nullptr);
    const engine::Node* square = screen->squares[static_cast<std::size_t>(c.to)];
    // Positions are relative to the parent, so comparing them means something only when token and
    // square share one.
    EXPECT_EQ(screen->token->getParent(), square->getParent()) << c.what;
    EXPECT_EQ(screen->token->getPosition(), square->getPosition()) << c.what;
    screen->removeFromParent();
    scene->removeAllChildren();
    tick(2);
  }
}

// What a roll leaves in the store, whether its walk plays out or the board goes
// away right after the press.
struct MonopolyGoods {
  // Coins and boosters hold what was gained since before the roll; the other fields hold the
  // stored value as it stands.
  int square, cash, dice, extra, coins, booster0, booster1, booster3;
  bool giftOwed;
  // The defaulted comparison covers every field, so a field added later is compared too, but
  // PrintTo() has to be extended by hand.
  bool operator==(const MonopolyGoods&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the same namespace as the struct.
void PrintTo(const MonopolyGoods& g, std::ostream* os) {
  *os << "square " << g.square << " cash " << g.cash << " dice " << g.dice << " extra " << g.extra << " coins "
      << g.coins << " boosters " << g.booster0 << "/" << g.booster1 << "/" << g.booster3 << " gift owed " << g.giftOwed;
}

TEST_F(MonopolyScreen, ARollIsStoredWholeAtThePress) {
  struct Case {
    const char* what;
    int from;  // a roll of 1 and 1 moves two squares
    int to;
    int steps;  // squares whose cash is stored
  };
  // 22 + 2 and 23 + 2 wrap to 0 and 1. The aeroplane case goes 4 to 6 on foot and on to 18, 14
  // squares in all.
  const Case cases[] = {
      {"the start's cash", 22, 0, 2}, {"a booster", 23, 1, 2},        {"coins", 7, 9, 2},
      {"the gift", 10, 12, 2},        {"the random reward", 1, 3, 2}, {"the aeroplane", 4, 18, 14},
  };
  const unsigned int seed = seedFor(1, 1);
  ASSERT_NE(seed, 0u);
  for (const Case& c : cases) {
    MonopolyGoods playedOut{};
    // The played-out pass must come first, since the second pass compares itself with the goods it
    // leaves in playedOut. Both use the same seed and so make the same draws.
    for (const bool closeAtPress : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (closeAtPress ? ", closed at the press" : ", played out"));
      setIntSetting(kMonopolyPosKey, c.from);
      setIntSetting(kMonopolyCashKey, 0);
      setIntSetting(kMonopolyDiceKey, 3);
      setIntSetting(kMonopolyExtraCoinKey, 0);
      setBoolSetting(kMonopolyGiftOwedKey, false);
      // Coins and boosters are not reset between passes, so their levels are noted here and
      // goods() reports only the gain.
      const int coins = ItemCoins::getCoins();
      const int boosters[] = {ItemStore::getCount(0), ItemStore::getCount(1), ItemStore::getCount(3)};
      const auto goods = [&] {
        return MonopolyGoods{LayerMonopoly::getUserPos(),
                             LayerMonopoly::getCashCount(),
                             LayerMonopoly::getDiceCount(),
                             LayerMonopoly::getExtraCoin(),
                             ItemCoins::getCoins() - coins,
                             ItemStore::getCount(0) - boosters[0],
                             ItemStore::getCount(1) - boosters[1],
                             ItemStore::getCount(3) - boosters[2],
                             getBoolSetting(kMonopolyGiftOwedKey, false)};
      };
      LayerMonopoly* screen = open();
      ASSERT_NE(screen->rollButton, nullptr);
      engine::Random::seed(seed);
      tapCentre(screen->rollButton);
      // Read before any frame is ticked, so it holds just what the press itself stored.
      const MonopolyGoods atPress = goods();
      EXPECT_EQ(atPress.square, c.to);
      const int squareCash = c.to == 0 ? 3000 : 0;
      // The walk alone cannot reach this sum: 14 squares bring at most 2996. Cash at or above it
      // must therefore include the random draw, which is taken off before the walk's bounds are
      // checked.
      const int randomCash = atPress.cash - squareCash >= LayerMonopoly::kRandomCash ? LayerMonopoly::kRandomCash : 0;
      EXPECT_GE(atPress.cash - squareCash - randomCash, 185 * c.steps);
      EXPECT_LE(atPress.cash - squareCash - randomCash, 214 * c.steps);
      if (c.to == 3) {
        // The roll took one of 3 dice, so a count of 3 means that a die was won back. Exactly one
        // of the three comparisons may be true.
        EXPECT_EQ((randomCash > 0) + (atPress.dice == 3) + (atPress.extra == LayerMonopoly::kRandomBonus), 1)
            << "one of the three random rewards";
      } else {
        EXPECT_EQ(atPress.dice, 2);
      }
      EXPECT_EQ(atPress.coins, c.to == 9 ? 1000 : 0);
      EXPECT_EQ(atPress.booster3, c.to == 1 ? 1 : 0);
      EXPECT_EQ(atPress.giftOwed, c.to == 12);
      if (closeAtPress) {
        screen->removeFromParent();
        EXPECT_EQ(goods(), playedOut) << "the same move as played out";
      }
      // Run in both passes: on a board taken away, a payment that still arrived late would show up
      // here too.
      tick(frames(10.0f));
      EXPECT_EQ(goods(), atPress) << "the walk and the landing store nothing more";
      // The values at the press serve as the reference, having just been found equal to those
      // after the walk.
      if (!closeAtPress) playedOut = atPress;
      scene->removeAllChildren();
      tick(2);
    }
  }
}

TEST_F(MonopolyScreen, AnOwedGiftOpensWithTheBoardUntilItIsCollected) {
  setBoolSetting(kMonopolyGiftOwedKey, true);
  LayerMonopoly* screen = open();
  // Captures the screen variable by reference, so after the board is reopened it searches the new
  // one.
  const auto gift = [&]() -> LayerMonopolyGiftChoice* {
    for (engine::Node* child : screen->getChildren())
      if (auto* g = dynamic_cast<LayerMonopolyGiftChoice*>(child)) return g;
    return nullptr;
  };
  ASSERT_NE(gift(), nullptr);
  // Takes the board away with its gift uncollected; only the stored flag can bring the gift back.
  scene->removeAllChildren();
  tick(2);
  screen = open();
  LayerMonopolyGiftChoice* choice = gift();
  ASSERT_NE(choice, nullptr) << "a board closed with the gift open owes it still";
  tick(frames(1.5f));
  // Calls the popup's methods directly instead of tapping, since only the stored flag matters
  // here; the boxes have to be opened before the collect.
  for (int i = 0; i < 3; ++i) choice->openBox(i);
  choice->collect();
  // The default of true makes this fail unless false has really been stored.
  EXPECT_FALSE(getBoolSetting(kMonopolyGiftOwedKey, true)) << "cleared with the boxes' goods";
  scene->removeAllChildren();
  tick(2);
  screen = open();
  EXPECT_EQ(gift(), nullptr);
}

TEST_F(MonopolyScreen, ARollWithoutDiceDoesNothing) {
  setIntSetting(kMonopolyDiceKey, 0);
  LayerMonopoly* screen = open();
  ASSERT_NE(screen->panelNode, nullptr);
  EXPECT_TRUE(screen->panelNode->isVisible()) << "no dice: the panel with the ticket bar opens";
  EXPECT_FALSE(rollShown(screen));
  // With no dice the roll is not shown, so the method is called directly to prove that it refuses
  // by itself.
  screen->roll();
  EXPECT_EQ(screen->steps, 0);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 0);
  EXPECT_FALSE(screen->rolling);
}

TEST_F(MonopolyScreen, SquaresPayOnLanding) {
  // What landing on the square must bring; a booster of -1 stands for none. The last case, square
  // 2, pays nothing.
  struct Case {
    int square;
    int cash;
    int coins;
    GameItem booster;
    bool gift;
  };
  const Case cases[] = {
      {0, 3000, 0, -1, false},  {1, 0, 0, 3, false},     {11, 0, 0, 0, false},
      {21, 0, 0, 1, false},     {9, 0, 1000, -1, false}, {17, 0, 1500, -1, false},
      {23, 0, 1500, -1, false}, {12, 0, 0, -1, true},    {2, 0, 0, -1, false},
  };
  for (const Case& c : cases) {
    setIntSetting(kMonopolyPosKey, c.square);
    setIntSetting(kMonopolyCashKey, 0);
    setBoolSetting(kMonopolyGiftOwedKey, false);
    LayerMonopoly* screen = open();
    const int coins = ItemCoins::getCoins();
    const int boosters = c.booster >= 0 ? ItemStore::getCount(c.booster) : 0;
    // Playing zero steps lands on the stored square without a walk, so no cash from passed squares
    // mixes with the square's own reward.
    screen->play(0);
    // Checked before any tick: the gift is owed from the moment of the move, not from the opening
    // of its popup.
    EXPECT_EQ(getBoolSetting(kMonopolyGiftOwedKey, false), c.gift) << c.square;
    tick(frames(3.0f));
    EXPECT_EQ(LayerMonopoly::getCashCount(), c.cash) << c.square;
    EXPECT_EQ(ItemCoins::getCoins() - coins, c.coins) << c.square;
    if (c.booster >= 0) {
      EXPECT_EQ(ItemStore::getCount(c.booster) - boosters, 1) << c.square;
    }
    bool gift = false;
    // The gift choice is a child of the board and not of the scene, so onScene() would miss it.
    for (engine::Node* child : screen->getChildren()) gift = gift || dynamic_cast<LayerMonopolyGiftChoice*>(child);
    EXPECT_EQ(gift, c.gift) << c.square;
    scene->removeAllChildren();
    tick(2);
  }
}

TEST_F(MonopolyScreen, RandomRewardPaysItsDraw) {
  // Which draw the popup makes depends on the seed; each of the three pays its own counter.
  int seen[3] = {0, 0, 0};
  // Stops as soon as each of the three rewards has come up, and gives up after seed 39.
  for (unsigned int seed = 1; seed < 40 && (seen[0] == 0 || seen[1] == 0 || seen[2] == 0); ++seed) {
    engine::Random::seed(seed);
    // Looks ahead at the draw this seed will give. The same seed is set again after the board has
    // opened, so that the popup makes this very draw.
    const int r = engine::Random::next() % 3;
    setIntSetting(kMonopolyPosKey, 3);
    setIntSetting(kMonopolyCashKey, 0);
    setIntSetting(kMonopolyDiceKey, 2);
    setIntSetting(kMonopolyExtraCoinKey, 0);
    LayerMonopoly* screen = open();
    engine::Random::seed(seed);
    screen->play(0);
    EXPECT_NE(screen->getChildByName("ui_monopoly_rand_reward"), nullptr);
    // Stored with the move; the counters show it when the icon lands.
    const auto stored = [&] {
      EXPECT_EQ(LayerMonopoly::getCashCount(), r == 0 ? 8000 : 0) << seed;
      EXPECT_EQ(LayerMonopoly::getDiceCount(), r == 1 ? 3 : 2) << seed;
      EXPECT_EQ(LayerMonopoly::getExtraCoin(), r == 2 ? 5000 : 0) << seed;
    };
    stored();
    // 102 frames in, the labels still show the old values; 18 frames later, at 120, the one that
    // was drawn has changed.
    tick(frames(1.7f));
    EXPECT_EQ(screen->cashLabel->getString(), "0") << seed;
    EXPECT_EQ(screen->diceLabel->getString(), "2") << seed;
    EXPECT_EQ(screen->bonusLabel->getString(), "+0") << seed;
    tick(frames(0.3f));
    stored();
    EXPECT_EQ(screen->cashLabel->getString(), r == 0 ? "8000" : "0") << seed;
    EXPECT_EQ(screen->diceLabel->getString(), r == 1 ? "3" : "2") << seed;
    EXPECT_EQ(screen->bonusLabel->getString(), r == 2 ? "+5000" : "+0") << seed;
    tick(frames(1.0f));
    EXPECT_EQ(screen->getChildByName("ui_monopoly_rand_reward"), nullptr);
    ++seen[r];
    scene->removeAllChildren();
    tick(2);
  }
  // The product is zero if even one of the rewards never came up.
  EXPECT_GT(seen[0] * seen[1] * seen[2], 0);
}

TEST_F(MonopolyScreen, TheRollButtonWaitsForTheNextBuilding) {
  struct Case {
    const char* what;
    int dice;
    int cash;
    int finished;
    bool roll;
  };
  // The roll shows only with dice in hand and cash below the next building's cost, 3000 for the
  // first and 8000 for the second. Once twelve stand there is no next cost, so 90000 cash does not
  // hold it back.
  const Case cases[] = {
      {"cash below the cost", 3, 2999, 0, true},
      {"cash equal to the cost", 3, 3000, 0, false},
      {"cash above the cost", 3, 9000, 1, false},
      {"no dice", 0, 0, 0, false},
      {"twelve buildings: the dice alone", 2, 90000, 12, true},
  };
  for (const Case& c : cases) {
    setIntSetting(kMonopolyDiceKey, c.dice);
    setIntSetting(kMonopolyCashKey, c.cash);
    setIntSetting(kMonopolyFinishKey, c.finished);
    LayerMonopoly* screen = open();
    tick(frames(0.5f));
    EXPECT_EQ(rollShown(screen), c.roll) << c.what;
    EXPECT_EQ(screen->buyButton != nullptr, c.finished < 12) << c.what;
    scene->removeAllChildren();
    tick(2);
  }
}

TEST_F(MonopolyScreen, BuyingABuilding) {
  setIntSetting(kMonopolyCashKey, 3500);
  LayerMonopoly* screen = open();
  ASSERT_NE(screen->buyButton, nullptr);
  ASSERT_NE(screen->buildings[0], nullptr);
  EXPECT_FALSE(screen->buildings[0]->isVisible());
  const int coins = ItemCoins::getCoins();
  // Taken after the board has opened, so that dice made from tickets on opening do not count as a
  // reward.
  const int dice = LayerMonopoly::getDiceCount();
  int boosters = 0;
  for (GameItem b = 0; b <= 5; ++b) boosters += ItemStore::getCount(b);
  // The booster given is drawn from ids 0 to 5, so the sum over all six is compared: it must grow
  // by exactly one, whichever it was.
  const auto rewardsStored = [&] {
    int now = 0;
    for (GameItem b = 0; b <= 5; ++b) now += ItemStore::getCount(b);
    EXPECT_EQ(ItemCoins::getCoins() - coins, 2000);
    EXPECT_EQ(now - boosters, 1);
    EXPECT_EQ(LayerMonopoly::getDiceCount() - dice, 1);
  };
  tapCentre(screen->buyButton);
  // 3500 less the first building's 3000.
  EXPECT_EQ(LayerMonopoly::getCashCount(), 500);
  EXPECT_EQ(LayerMonopoly::getFinishCount(), 1) << "stored with the cash, in the press";
  rewardsStored();
  tapCentre(screen->buyButton);
  EXPECT_EQ(LayerMonopoly::getCashCount(), 500) << "a second press buys nothing";
  // 126 frames: the building must stand, and the node of its animation be gone, one frame after
  // the 0.25 s and 1.8333 s have passed.
  tick(frames(0.25f + 1.8333f) + 1);
  EXPECT_TRUE(screen->buildings[0]->isVisible());
  EXPECT_EQ(findNamedNode(screen, "nodeBuilding"), nullptr);
  // Brackets the popup's arrival. It is due around frame 235; frame 233 must not have it yet and
  // frame 237 must.
  tick(frames(1.8333f) - 3);
  EXPECT_EQ(onScene("LayerMonopolyItems"), nullptr);
  tick(4);
  auto* items = dynamic_cast<LayerMonopolyItems*>(onScene("LayerMonopolyItems"));
  ASSERT_NE(items, nullptr) << "the items popup 1.8333 s after the building";
  EXPECT_TRUE(LayerMonopoly::isMonopoly);
  const GameItem booster = items->rewards[1].id;
  EXPECT_GE(booster, 0);
  EXPECT_LE(booster, 5);
  EXPECT_EQ(items->rewards[0].id, ItemStore::kCoins);
  ASSERT_NE(items->collectButton, nullptr);
  tapCentre(items->collectButton);
  // The second tap must add nothing, as the rewards checked again below would show.
  tapCentre(items->collectButton);
  tick(frames(2.0f));
  // The popup and its collect only show what the purchase stored.
  rewardsStored();
  tick(frames(0.5f));
  EXPECT_EQ(onScene("LayerMonopolyItems"), nullptr);
  EXPECT_FALSE(LayerMonopoly::isMonopoly);
  EXPECT_FALSE(screen->building);
  tick(frames(0.5f));
  EXPECT_TRUE(rollShown(screen)) << "500 of 8000: rolling again";
}

TEST_F(MonopolyScreen, LeavingDuringTheBuildKeepsTheBuildingAndItsGifts) {
  // Exactly the second building's cost, so the cash must drop to 0.
  setIntSetting(kMonopolyCashKey, 8000);
  setIntSetting(kMonopolyFinishKey, 1);
  const int coinsBefore = ItemCoins::getCoins();
  const int diceBefore = LayerMonopoly::getDiceCount();
  LayerMonopoly* screen = open();
  ASSERT_NE(screen->buyButton, nullptr);
  tapCentre(screen->buyButton);
  // Every button waits: the close button does nothing while the building goes up.
  tapCentre(findNamedNode(screen, "Button_close"));
  tick(frames(0.5f));
  EXPECT_EQ(screen->getParent(), scene);
  // Removes the board directly, since its own close button is held back during the build.
  screen->removeFromParent();
  // Together with the 30 frames before it this passes the 235 or so at which the items popup is
  // due, with the board already gone.
  tick(frames(4.0f));
  EXPECT_EQ(LayerMonopoly::getCashCount(), 0);
  EXPECT_EQ(LayerMonopoly::getFinishCount(), 2);
  // The popup hangs on the scene, which is why it can come up without the board.
  EXPECT_NE(onScene("LayerMonopolyItems"), nullptr) << "the gifts of the building still come";
  // They were stored with the purchase: the popup gone uncollected loses nothing.
  const int coins = ItemCoins::getCoins();
  const int dice = LayerMonopoly::getDiceCount();
  EXPECT_EQ(coins - coinsBefore, 2000);
  EXPECT_EQ(dice - diceBefore, 1);
  onScene("LayerMonopolyItems")->removeFromParent();
  tick(frames(3.0f));
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), dice);
  LayerMonopoly* again = open();
  // Index 1 is the second building. A board opened afresh shows the house in place of its empty
  // lot, from the stored count alone.
  EXPECT_TRUE(again->buildings[1]->isVisible());
  EXPECT_FALSE(again->lots[1]->isVisible());
}

TEST_F(MonopolyScreen, TheTwelfthBuildingCompletesTheTown) {
  setIntSetting(kMonopolyCashKey, 25000);
  // One short of twelve, so this purchase is the one that completes the town.
  setIntSetting(kMonopolyFinishKey, 11);
  setIntSetting(kMonopolyExtraCoinKey, 5000);
  setIntSetting(kMonopolyDiceKey, 1);
  LayerMonopoly* screen = open();
  tapCentre(screen->buyButton);
  tick(frames(4.0f));
  auto* items = dynamic_cast<LayerMonopolyItems*>(onScene("LayerMonopolyItems"));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(screen->completionPopup, nullptr) << "the completion waits for the items popup";
  tapCentre(items->collectButton);
  tick(frames(2.4f));
  ASSERT_NE(screen->completionPopup, nullptr);
  EXPECT_NE(screen->getChildByName("ui_dream_dash_level_complete"), nullptr);
  // Read after the purchase has stored the building's own coins, so the difference below is the
  // completion reward alone.
  const int coins = ItemCoins::getCoins();
  ASSERT_NE(screen->claimButton, nullptr);
  tapCentre(screen->claimButton);
  // Paying twice would give 90000 in place of 45000.
  tapCentre(screen->claimButton);
  EXPECT_EQ(LayerMonopoly::getFinishCount(), 0) << "the town starts again with the claim";
  EXPECT_EQ(LayerMonopoly::getCashCount(), 0);
  EXPECT_EQ(LayerMonopoly::getExtraCoin(), 0);
  // One die at the start and one with the building make 2, so a count of 3 or more shows that the
  // claim leaves more than those.
  EXPECT_GE(LayerMonopoly::getDiceCount(), 3);
  tick(frames(2.0f));
  EXPECT_EQ(ItemCoins::getCoins() - coins, 45000) << "40,000 and the bonus, once";
  EXPECT_EQ(screen->getChildByName("ui_dream_dash_level_complete"), nullptr);
  bool message = false;
  for (engine::Node* child : screen->getChildren())
    message = message || std::string(child->getTypeName()) == "LayerMessagePopup";
  EXPECT_TRUE(message);
  // With the count back at 0 each house is hidden again, and the roll is offered because the cash
  // is gone as well.
  for (const engine::Node* house : screen->buildings) EXPECT_FALSE(house->isVisible());
  EXPECT_TRUE(rollShown(screen));
}

TEST_F(MonopolyScreen, CloseWaitsForTheRollThenAsksTheChooserAgain) {
  // 4 + 4 ends on 8 and passes square 6 on the way: the aeroplane takes only a token that lands
  // there.
  setIntSetting(kMonopolyPosKey, 4);
  LayerMonopoly* screen = open();
  engine::Random::seed(seedFor(2, 2));
  tapCentre(screen->rollButton);
  tick(frames(1.5f));
  // Tapped in the middle of the walk, so the press must be dropped and not kept for later; the
  // board is still there a second afterwards.
  tapCentre(findNamedNode(screen, "Button_close"));
  tick(frames(1.0f));
  EXPECT_EQ(screen->getParent(), scene) << "the walk goes on";
  tick(frames(2.0f));
  EXPECT_EQ(LayerMonopoly::getUserPos(), 8);
  tapCentre(findNamedNode(screen, "Button_close"));
  // Closing takes time: after 42 frames the board is still on the scene, and 12 frames later it
  // has gone.
  tick(frames(0.7f));
  EXPECT_EQ(screen->getParent(), scene);
  tick(frames(0.2f));
  EXPECT_EQ(scene->getChildByName(kMonopolyScreenName), nullptr);
}

TEST_F(MonopolyScreen, TheChooserOpensTheBoardAfterALevel) {
  setDoubleSetting(kMonopolyEndKey, getNowSecs() + 432000.0);
  // Put back to -1 so that the end time stored just above is the one used.
  LayerMonopoly::endTime = -1;
  const auto& rows = HomePopupChooser::rows();
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [](const HomePopupRow& r) { return std::string(r.name) == "12-square board"; });
  ASSERT_NE(row, rows.end());
  // The index counts from 0, so 16 is the seventeenth row. Moving a row in the chooser's table
  // breaks this on purpose, as order is part of what is checked.
  EXPECT_EQ(row - rows.begin(), 16) << "row 17";
  EXPECT_TRUE(row->needsReturn) << "not on the scene entered at start-up";
  EXPECT_TRUE(row->applies());
  SceneHome* home = SceneHome::createScene();
  runScene(home);
  row->open(*home);
  // Opening twice must still leave a single board, which the count below confirms.
  row->open(*home);
  EXPECT_EQ(getIntSetting(kMonopolyShowTimeKey, 0), getNowSecs());
  int boards = 0;
  // Counts by type and not by name, so a second board added under another name would be noticed
  // too.
  for (engine::Node* child : home->getChildren()) boards += dynamic_cast<LayerMonopoly*>(child) != nullptr;
  EXPECT_EQ(boards, 1);
  EXPECT_NE(home->getChildByName(kMonopolyScreenName), nullptr);
}

}  // namespace
