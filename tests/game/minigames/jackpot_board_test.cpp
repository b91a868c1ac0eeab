/*
 * Plays the jackpot drop board from the press of the button to a prize or a refund. Most tests
 * open a board in its own scene, press drop, let 19 frames pass until the price is taken and
 * gravity acts on the ball, then place the ball or inject a contact instead of waiting for the
 * physics. The payment leaves a stored mark that a prize or a refund clears, and coins, free drops
 * and mark outlive the board, so each case sets the ones it depends on. Two tests let the ball
 * fall on its own and check that it always comes to an end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"
#include "game/minigames/node_jackpot_icon.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/shop/layer_coin_store.h"
#include "tests/support/asset_fixture.h"

namespace {

using engine::ui::TouchEventType;

constexpr int kPrice = SceneJackpotDrop::kDropPrice;
constexpr int kTicksPerSecond = 60;

class JackpotBoard : public AssetFixture {
 protected:
  // The end time, the video state and the screen height are shared by all boards, so they are set
  // before each test, and the end time and the height are put back after it. An end one hour ahead
  // keeps the event open for the whole test.
  void SetUp() override {
    AssetFixture::SetUp();
    setTallScreen(0);
    SceneJackpotDrop::endTime = getNowSecs() + 3600;
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::type = VideoRequestNone;
  }
  void TearDown() override {
    SceneJackpotDrop::endTime = -1;
    setTallScreen(0);
    AssetFixture::TearDown();
  }

  // A new board in its own running scene.
  SceneJackpotDrop* open() {
    engine::Scene* scene = SceneJackpotDrop::createScene();
    EXPECT_NE(scene, nullptr);
    runScene(scene);
    // The board is a child of the scene that createScene returns, so it is found by its type.
    for (engine::Node* child : scene->getChildren()) {
      if (auto* board = dynamic_cast<SceneJackpotDrop*>(child)) return board;
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and null is returned.
    ADD_FAILURE() << "no board in the scene";
    return nullptr;
  }
  // Calls the handler directly, past the widget, so a disabled button does not stop it. When a
  // busy board refuses a press, the refusal therefore comes from the handler.
  static void release(SceneJackpotDrop* board, engine::ui::Widget* button,
                      void (SceneJackpotDrop::*handler)(engine::Ref*, TouchEventType)) {
    (board->*handler)(button, TouchEventType::BEGAN);
    (board->*handler)(button, TouchEventType::ENDED);
  }
  static void pressDrop(SceneJackpotDrop* board) {
    release(board, board->dropButton.get(), &SceneJackpotDrop::onDropButton);
  }
  // Presses drop and waits for the fall to start.
  void startDrop(SceneJackpotDrop* board) {
    pressDrop(board);
    // The fall starts between frame 17 and frame 19 after the press, as the pin light test shows.
    // Fewer frames would leave the price unpaid and gravity off.
    tick(19);
  }
  // Holds the ball still at a world point.
  static void holdBallAt(SceneJackpotDrop* board, const engine::Vec2& world) {
    // Gravity and speed go first, otherwise the ball would drift from the point in the next
    // frames. The landing rectangles are in world coordinates while placeBall takes those of the
    // field, hence the conversion.
    board->ballBody->setGravityEnable(false);
    board->ballBody->setVelocity(engine::Vec2::ZERO);
    board->placeBall(board->field->convertToNodeSpace(world));
  }
  // Takes the lower left corner of a landing rectangle and gives a point 16 units inside it: (207,
  // 599) becomes (223, 615).
  static engine::Vec2 insideRect(float x, float y) { return {x + 16, y + 16}; }
  static bool iconShown(SceneJackpotDrop* board, int icon) {
    // Icons are numbered from 1 and the array from 0, so slot 0 shows icon 1. An entry may be
    // null, which counts as not shown.
    const auto& node = board->prizeIcons[static_cast<std::size_t>(icon - 1)];
    return node && node->isVisible();
  }
};

// With a free drop in stock the free drop node replaces the coin price. The label is filled in
// both cases, even with 0 while its node is hidden.
TEST_F(JackpotBoard, OpeningStoresTheShowTimeAndShowsThePriceOrTheFreeDrops) {
  struct Case {
    int freeDrops;
    bool coinPrice;
  };
  for (const Case& c : {Case{0, true}, Case{3, false}}) {
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    setIntSetting(kJackpotLastShowKey, 0);
    SceneJackpotDrop* board = open();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(getIntSetting(kJackpotLastShowKey, 0), getNowSecs());
    EXPECT_EQ(board->coinPriceNode->isVisible(), c.coinPrice) << c.freeDrops;
    EXPECT_EQ(board->freeDropNode->isVisible(), !c.coinPrice) << c.freeDrops;
    EXPECT_EQ(board->freeDropLabel->getString(), std::to_string(c.freeDrops));
    EXPECT_FALSE(board->busy);
    // The ball is the body tagged 0, the tag later tests pass first when they inject a contact.
    EXPECT_EQ(board->world->findBodyByTag(0), board->ballBody);
    for (int tag : {1, 42, 43, 44, 45, 46, 47, 48, 49, 50})
      EXPECT_NE(board->world->findBodyByTag(tag), nullptr) << "the body tagged " << tag;
  }
}

// A free drop is used before any coins: with 9000 coins and one free drop the coins stay at 9000.
// Afterwards the price display follows what is left, so one remaining free drop keeps the free
// drop node up. One coin short of the price opens the coin store at once, and the board stays idle
// with its buttons enabled.
TEST_F(JackpotBoard, DropIsPaidByAFreeDropFirstThenByCoins) {
  struct Case {
    const char* what;
    int coins;
    int freeDrops;
    int coinsAfter;
    int freeDropsAfter;
    bool coinPriceShown;
    bool falls;
  };
  const Case cases[] = {
      {"exactly the price", kPrice, 0, 0, 0, true, true},
      {"one free drop", 9000, 1, 9000, 0, true, true},
      {"two free drops", 9000, 2, 9000, 1, false, true},
      {"neither", kPrice - 1, 0, kPrice - 1, 0, true, false},
  };
  for (const Case& c : cases) {
    setIntSetting(kCoinsKey, c.coins);
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    // No drop of an earlier case is under way (it would be refunded at the opening).
    setIntSetting(kJackpotDropPaidKey, SceneJackpotDrop::kDropNotPaid);
    SceneJackpotDrop* board = open();
    pressDrop(board);
    EXPECT_EQ(board->busy, c.falls) << c.what;
    EXPECT_EQ(board->getChildByName(getNameById(2959)) != nullptr, !c.falls) << c.what << ": the coin store";
    tick(19);
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter) << c.what;
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDropsAfter) << c.what;
    EXPECT_EQ(board->ballBody->isGravityEnabled(), c.falls) << c.what;
    EXPECT_EQ(board->coinPriceNode->isVisible(), c.coinPriceShown) << c.what;
    EXPECT_EQ(board->freeDropNode->isVisible(), !c.coinPriceShown) << c.what;
    // The label is compared only where a free drop was in stock at the start of the case.
    if (c.freeDrops > 0) {
      EXPECT_EQ(board->freeDropLabel->getString(), std::to_string(c.freeDropsAfter)) << c.what;
    }
    EXPECT_EQ(board->dropButton->isEnabled(), !c.falls) << c.what;
    EXPECT_EQ(board->closeButton->isEnabled(), !c.falls) << c.what;
  }
}

// Close, a second press and the request for the coin store all arrive during a fall. The same
// scene must still be running, one of the two free drops must be left and no store may be open.
TEST_F(JackpotBoard, BusyBoardIgnoresTheButtonsAndTheCoinStore) {
  setIntSetting(kJackpotFreeDropsKey, 2);
  SceneJackpotDrop* board = open();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  startDrop(board);
  release(board, board->closeButton.get(), &SceneJackpotDrop::onCloseButton);
  pressDrop(board);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  tick(30);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 1) << "one drop paid";
  EXPECT_EQ(board->getChildByName(getNameById(2959)), nullptr);
}

// The slot follows from where the ball is in the world at the moment of contact, not from the body
// it touches. On a tall screen the rectangles lie 80 higher, so rectangle 0 moves from 599 to 679
// and its old place wins nothing.
TEST_F(JackpotBoard, ContactInsideALandingRectangleGrantsItsSlot) {
  struct Case {
    const char* what;
    bool tall;
    engine::Vec2 at;
    int slot;  // -1: none
  };
  const Case cases[] = {
      {"rectangle 0", false, insideRect(207, 599), 0},
      {"rectangle 2's corner, bounds inclusive", false, {273.69f, 538.45f}, 2},
      {"rectangle 8", false, insideRect(480.16f, 599), 8},
      {"between rectangles", false, {360, 540}, -1},
      {"a tall screen's rectangle 0 is 80 higher", true, insideRect(207, 679), 0},
      {"the plain place on a tall screen", true, insideRect(207, 599), -1},
  };
  for (const Case& c : cases) {
    setTallScreen(c.tall ? 1 : 0);
    EXPECT_EQ(SceneJackpotDrop::landingSlotAt(c.at), c.slot) << c.what;
  }
  // landingSlotAt goes by the current screen height, so the short screen has to be back before the
  // board below uses the plain rectangle.
  setTallScreen(0);
  const int before = ItemStore::getCount(3);
  setIntSetting(kJackpotFreeDropsKey, 1);
  SceneJackpotDrop* board = open();
  startDrop(board);
  holdBallAt(board, insideRect(207, 599));
  board->injectContact(0, 12);
  EXPECT_TRUE(board->granted);
  EXPECT_EQ(ItemStore::getCount(3), before + 1) << "slot 0 pays one of item 3";
  // The prize is counted at the contact itself, but its icon is checked only after these 110
  // frames.
  tick(110);
  EXPECT_TRUE(iconShown(board, 1));
  // The ball still lies in rectangle 0, so only the grant already made keeps this contact from
  // paying again.
  board->injectContact(0, 13);
  EXPECT_EQ(ItemStore::getCount(3), before + 1) << "one prize per drop";
}

TEST_F(JackpotBoard, PassingThroughARectangleWithoutAContactWinsNothing) {
  setIntSetting(kJackpotFreeDropsKey, 1);
  SceneJackpotDrop* board = open();
  // Without the slot walls nothing touches the ball on its way through.
  for (int k = 1; k <= 9; ++k) board->field->removeChildByName("panel_" + std::to_string(k));
  startDrop(board);
  board->ballBody->setGravityEnable(false);
  board->placeBall(board->field->convertToNodeSpace(insideRect(241, 559)));
  board->ballBody->setVelocity({0, -300});
  // At 300 units a second, three frames carry the ball about 15 units down, with neither a contact
  // nor a rest that could win the slot.
  tick(3);
  EXPECT_FALSE(board->granted);
  // A contact once the ball has left the rectangle wins nothing either.
  board->placeBall(board->field->convertToNodeSpace({100, 900}));
  board->injectContact(0, 5);
  EXPECT_FALSE(board->granted);
}

// The ball lies where a contact wins slot 0 in an earlier test; here the visible result panel
// alone must prevent the grant.
TEST_F(JackpotBoard, ContactWhileTheResultShowsGrantsNothing) {
  setIntSetting(kJackpotFreeDropsKey, 1);
  SceneJackpotDrop* board = open();
  startDrop(board);
  board->resultPanel->setVisible(true);
  holdBallAt(board, insideRect(207, 599));
  board->injectContact(0, 12);
  EXPECT_FALSE(board->granted);
}

// The ball falls at x 65, and the time until the prize depends on the cup. If the cup is near and
// moving towards the ball, from 40 to the right or from 100 to the left, it takes 0.64 seconds,
// about 38 frames. If it moves away or is far off, it takes 0.3 seconds, which is 18 frames.
TEST_F(JackpotBoard, CentreHoleWinsSlotFourAfterAFallTimedByTheCup) {
  struct Case {
    const char* what;
    float cupX;
    float lastCupX;
    float seconds;
  };
  const Case cases[] = {
      {"cup at 40 moving right", 40, 39, 0.64f},  {"cup at 40 moving left", 40, 41, 0.3f},
      {"cup far left", -50, -51, 0.3f},           {"cup at 100 moving left", 100, 101, 0.64f},
      {"cup at 100 moving right", 100, 99, 0.3f},
  };
  for (const Case& c : cases) {
    const int before = ItemStore::getCount(1);
    SceneJackpotDrop* board = open();
    // The cup's own movement would overwrite the position set here. Its direction is read from the
    // difference to lastCupX, so 40 after 39 means moving right.
    board->cup->stopAllActions();
    board->cup->setPositionX(c.cupX);
    board->lastCupX = c.lastCupX;
    board->ballBody->setGravityEnable(false);
    board->placeBall({65, -400});
    // An update of zero seconds makes the board notice the ball in the hole without moving
    // anything by time, so the frames counted below start from here.
    board->update(0);
    ASSERT_TRUE(board->cupHandled) << c.what;
    EXPECT_FLOAT_EQ(board->ball->getPositionY(), -395) << c.what;
    int frames = 0;
    // The limit of two seconds ends the loop if no prize comes, and the frame count below then
    // fails instead of the test hanging.
    while (!board->granted && frames < 120) {
      tick();
      ++frames;
    }
    EXPECT_NEAR(frames, c.seconds * kTicksPerSecond, 1.5) << c.what;
    EXPECT_EQ(ItemStore::getCount(1), before + 1) << c.what << ": slot 4 pays one of item 1";
    EXPECT_FALSE(board->ball->isVisible()) << c.what;
  }
}

// A contact with body 7 lights dot_7. The light outlasts the landing, the result and even the next
// press, and goes out only when the next fall begins.
TEST_F(JackpotBoard, PinsHitStayLitUntilTheNextDropStarts) {
  setIntSetting(kJackpotFreeDropsKey, 2);
  SceneJackpotDrop* board = open();
  engine::Node* light = board->pinLights->getChildByName("dot_7");
  ASSERT_NE(light, nullptr);
  EXPECT_FALSE(light->isVisible());
  startDrop(board);
  board->ballBody->setGravityEnable(false);
  board->injectContact(0, 7);
  EXPECT_TRUE(light->isVisible());
  holdBallAt(board, insideRect(207, 599));
  // This contact lands the drop in rectangle 0, which lets the board show its result and become
  // idle within the next two seconds.
  board->injectContact(0, 8);
  tick(2 * kTicksPerSecond);
  EXPECT_FALSE(board->busy);
  EXPECT_TRUE(light->isVisible());
  pressDrop(board);
  tick(17);
  EXPECT_TRUE(light->isVisible()) << "before the fall starts";
  tick(2);
  EXPECT_FALSE(light->isVisible());
}

// The ball may come to rest without a new contact being reported, so lying still in a slot for
// kRestSeconds wins as well. The five extra frames are slack for the timer. Starting from 0 coins,
// slot 2 brings the balance to 2800.
TEST_F(JackpotBoard, BallAtRestInASlotWithoutAContactWinsIt) {
  setIntSetting(kJackpotFreeDropsKey, 1);
  setIntSetting(kCoinsKey, 0);
  SceneJackpotDrop* board = open();
  startDrop(board);
  holdBallAt(board, insideRect(273.69f, 538.45f));
  tick(static_cast<int>(SceneJackpotDrop::kRestSeconds * kTicksPerSecond) + 5);
  EXPECT_TRUE(board->granted);
  EXPECT_EQ(ItemCoins::getCoins(), 2800);
  // The prize ends the drop's mark: nothing is refunded later.
  EXPECT_EQ(getIntSetting(kJackpotDropPaidKey, -1), SceneJackpotDrop::kDropNotPaid);
  EXPECT_FALSE(SceneJackpotDrop::refundUnlandedDrop());
}

// A fall that reaches kLongestFall without a landing is called off. The price returns in the form
// it was paid, a free drop or coins, and the ball goes back to its start with gravity off, ready
// for another press.
TEST_F(JackpotBoard, StalledFallGoesBackAndIsRefunded) {
  struct Case {
    const char* what;
    int freeDrops;
    int coins;
  };
  for (const Case& c : {Case{"a free drop", 1, 100}, Case{"coins", 0, kPrice + 100}}) {
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    setIntSetting(kCoinsKey, c.coins);
    SceneJackpotDrop* board = open();
    startDrop(board);
    // Held outside every slot, as a ball caught on the field would be.
    holdBallAt(board, {100, 900});
    // Half a second before the limit the board must still be busy; the 40 frames after that go 10
    // past the limit.
    tick(static_cast<int>(SceneJackpotDrop::kLongestFall * kTicksPerSecond) - 30);
    EXPECT_TRUE(board->busy) << c.what;
    tick(40);
    EXPECT_FALSE(board->busy) << c.what;
    EXPECT_FALSE(board->granted) << c.what;
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDrops) << c.what;
    EXPECT_EQ(ItemCoins::getCoins(), c.coins) << c.what;
    EXPECT_EQ(board->ball->getPosition(), engine::Vec2(65, 121)) << c.what;
    EXPECT_FALSE(board->ballBody->isGravityEnabled()) << c.what;
    EXPECT_TRUE(board->dropButton->isEnabled()) << c.what;
  }
}

// The stored mark says how the drop under way was paid, so the refund works without the board that
// took the payment. Either opening a board or binding the home icon may give it back, whichever
// happens first.
TEST_F(JackpotBoard, ADropStoppedMidFallIsRefundedOnceWhereTheGameComesBack) {
  enum class Back { Board, HomeIconAfterTheRun };
  struct Case {
    const char* what;
    int freeDrops;
    int coins;
    int mark;
    Back back;
  };
  const Case cases[] = {
      {"a free drop, the board reopened", 1, 100, SceneJackpotDrop::kDropPaidFree, Back::Board},
      {"coins, the board reopened", 0, kPrice + 100, SceneJackpotDrop::kDropPaidCoins, Back::Board},
      {"coins, home after the run ended", 0, kPrice + 100, SceneJackpotDrop::kDropPaidCoins, Back::HomeIconAfterTheRun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    setIntSetting(kCoinsKey, c.coins);
    startDrop(open());
    // The payment is stored with the mark of the drop under way.
    EXPECT_EQ(getIntSetting(kJackpotDropPaidKey, -1), c.mark);
    // Either kind of payment lowers the sum: one free drop and 100 coins go from 101 to 100. One
    // check therefore covers both.
    EXPECT_LT(SceneJackpotDrop::getFreeDrops() + ItemCoins::getCoins(), c.freeDrops + c.coins);
    // The app stops mid-fall: the board goes without a landing.
    runScene();
    // The first return gives the price back and clears the mark; the second must find nothing more
    // to refund.
    for (int comeBack = 0; comeBack < 2; ++comeBack) {
      if (c.back == Back::Board) {
        open();
      } else {
        // With the end in the past the event is over, so the refund has to come from the home icon
        // and not from a newly opened board.
        SceneJackpotDrop::endTime = getNowSecs() - 1;
        engine::Scene* home = runScene();
        engine::Node* holder = createSlotLayout(3461);
        ASSERT_NE(holder, nullptr);
        home->addChild(holder);
        NodeJackpotIcon::create()->bindNode(holder, home);
      }
      EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDrops) << "come back " << comeBack;
      EXPECT_EQ(ItemCoins::getCoins(), c.coins) << "come back " << comeBack;
      EXPECT_EQ(getIntSetting(kJackpotDropPaidKey, -1), SceneJackpotDrop::kDropNotPaid);
    }
    SceneJackpotDrop::endTime = getNowSecs() + 3600;
  }
}

// The result tells whether a mark was found, not whether anything was paid: here it is true with
// both balances unchanged, and it is false when no drop is marked.
TEST_F(JackpotBoard, AnUnknownDropMarkIsClearedAndRefundsNothing) {
  setIntSetting(kJackpotFreeDropsKey, 0);
  setIntSetting(kCoinsKey, 10);
  setIntSetting(kJackpotDropPaidKey, 7);
  EXPECT_TRUE(SceneJackpotDrop::refundUnlandedDrop());
  EXPECT_EQ(ItemCoins::getCoins(), 10);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 0);
  EXPECT_EQ(getIntSetting(kJackpotDropPaidKey, -1), SceneJackpotDrop::kDropNotPaid);
}

TEST_F(JackpotBoard, FallOnItsOwnAlwaysEndsInAPrizeOrARefund) {
  // Whatever path the solver takes, the board is idle again within the longest fall and its result.
  for (const float startX : {65.0f, 40.0f, 90.0f, 10.0f}) {
    setIntSetting(kJackpotFreeDropsKey, 1);
    SceneJackpotDrop* board = open();
    // The ball is moved sideways before the press, so each start sends it down a different path.
    board->placeBall({startX, SceneJackpotDrop::kBallStartY});
    pressDrop(board);
    bool prize = false;
    for (int frame = 0; frame < static_cast<int>((SceneJackpotDrop::kLongestFall + 3) * kTicksPerSecond); ++frame) {
      tick();
      // The grant is kept once seen, so a prize still counts if the board clears its flag before
      // the loop ends.
      prize = prize || board->granted;
    }
    EXPECT_FALSE(board->busy) << startX;
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), prize ? 0 : 1) << startX << ": a prize, or the drop back";
  }
}

// The sample board plays: a ball dropped from the button on its own, with no
// host help, ends in a slot on both screen heights, and the press time (the
// only thing that varies a fall) spreads the drops over the slots.
TEST_F(JackpotBoard, EveryDropFromTheButtonEndsInASlotAndTheDropsSpreadOverTheSlots) {
  constexpr int kPressFrames = 100;
  // Presses this many frames apart sample the moving parts' whole cycles.
  constexpr int kPressSpacing = 7;
  constexpr int kCentreSlot = 4;
  constexpr int kNoSlot = -1;
  constexpr int kFewestSlotsReached = 6;
  // Opens a board, waits `wait` frames, presses drop and follows the fall to
  // its grant: the slot won, or kNoSlot, with where the ball was two seconds
  // before the fall gave up.
  engine::Vec2 stuck;
  auto dropAfter = [&](int wait) {
    // One free drop and no coins pay for exactly this drop, whatever an earlier one left behind.
    setIntSetting(kJackpotFreeDropsKey, 1);
    setIntSetting(kCoinsKey, 0);
    SceneJackpotDrop* board = open();
    if (board == nullptr) return kNoSlot;
    tick(wait);
    pressDrop(board);
    const int lastFrame = static_cast<int>((SceneJackpotDrop::kLongestFall + 1) * kTicksPerSecond);
    // Stops in the frame of the grant, so that the ball's position below is still the one it won
    // with.
    for (int frame = 0; frame < lastFrame && board->busy && !board->granted; ++frame) {
      if (frame == lastFrame - 2 * kTicksPerSecond - 5) stuck = board->ball->getPosition();
      tick();
    }
    if (!board->granted) return kNoSlot;
    // Asked before the position, because the centre hole has no landing rectangle that
    // landingSlotAt could find.
    if (board->cupHandled) return kCentreSlot;
    return SceneJackpotDrop::landingSlotAt(board->ball->convertToWorldSpaceAR(engine::Vec2::ZERO));
  };
  for (const int tall : {0, 1}) {
    setTallScreen(tall);
    const char* screen = tall ? "tall" : "short";
    std::map<int, int> wins;
    std::ostringstream drops;
    for (int press = 0; press < kPressFrames; ++press) {
      const int wait = press * kPressSpacing;
      const int slot = dropAfter(wait);
      ++wins[slot];
      drops << wait << ":" << slot;
      if (slot == kNoSlot) drops << " stuck at (" << stuck.x << ", " << stuck.y << ")";
      drops << " ";
      EXPECT_NE(slot, kNoSlot) << screen << " screen, drop pressed after " << wait << " frames ends in no slot";
    }
    std::set<int> landings;
    std::ostringstream spread;
    for (const auto& [slot, count] : wins) {
      spread << "slot " << slot << ": " << count << "  ";
      if (slot != kCentreSlot && slot != kNoSlot) landings.insert(slot);
    }
    EXPECT_GE(static_cast<int>(landings.size()), kFewestSlotsReached)
        << screen << " screen reaches too few of the eight landing slots: " << spread.str();
    // HasFailure covers the whole test so far, so a failure on the short screen also prints the
    // list for the tall one.
    if (HasFailure()) ADD_FAILURE() << "drops (frames waited:slot): " << drops.str();
  }
}

// The price is checked at the press but taken only when the fall starts. If it has gone in
// between, the fall is dropped: gravity stays off, no coins are charged in its place, and the
// camera returns to where it started.
TEST_F(JackpotBoard, PriceGoneByTheFallLeavesTheBoardIdle) {
  setIntSetting(kJackpotFreeDropsKey, 1);
  setIntSetting(kCoinsKey, 0);
  SceneJackpotDrop* board = open();
  pressDrop(board);
  ASSERT_TRUE(board->busy);
  setIntSetting(kJackpotFreeDropsKey, 0);
  tick(19);
  EXPECT_FALSE(board->busy);
  EXPECT_FALSE(board->ballBody->isGravityEnabled());
  EXPECT_TRUE(board->dropButton->isEnabled());
  EXPECT_EQ(ItemCoins::getCoins(), 0);
  tick(30);
  EXPECT_NEAR(board->camera->getPositionZ(), board->cameraStart.z, 0.01);
}

TEST_F(JackpotBoard, CloseLeadsHomeOnlyWhileIdle) {
  SceneJackpotDrop* board = open();
  release(board, board->closeButton.get(), &SceneJackpotDrop::onCloseButton);
  // The change of scene takes effect in the frame loop, so the home scene is looked up only after
  // it has run.
  tick(2);
  EXPECT_NE(dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_EQ(SceneHome::fromType, EnterFromMiniGame);
}

// Two packs of the same kind are pending and the board hands over one per second, 50000 coins
// each. Three more seconds then show that nothing is delivered twice.
TEST_F(JackpotBoard, PendingCoinPackIsDeliveredOnceASecond) {
  setIntSetting(kCoinsKey, 0);
  SceneJackpotDrop* board = open();
  LayerCoinStore::addPendingPurchase(2, true);
  LayerCoinStore::addPendingPurchase(2, true);
  tick(kTicksPerSecond + 1);
  EXPECT_EQ(ItemCoins::getCoins(), 50000) << "one pack in the first second";
  tick(kTicksPerSecond + 1);
  EXPECT_EQ(ItemCoins::getCoins(), 100000);
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), 100000);
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));
  EXPECT_GE(board->getChildrenCount(), 2u);
}

TEST_F(JackpotBoard, MissingBoardLayoutOpensEmptyAndChargesNothing) {
  writeAsset("minigames/jackpot_drop.csb", "not a layout");
  setIntSetting(kJackpotFreeDropsKey, 1);
  setIntSetting(kCoinsKey, 9000);
  SceneJackpotDrop* board = open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->ballBody, nullptr);
  // The handler gets no button and the board has no ball. It must give up before charging, and the
  // 30 frames after it cover the 19 in which a normal drop would have been paid.
  board->onDropButton(nullptr, TouchEventType::ENDED);
  tick(30);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 1);
  EXPECT_EQ(ItemCoins::getCoins(), 9000);
  EXPECT_FALSE(board->busy);
}

}  // namespace
