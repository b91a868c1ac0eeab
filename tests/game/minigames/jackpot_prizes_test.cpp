/*
 * Drives the jackpot board from opening to payout: prizes by slot, the timed result sequence, free
 * drops from videos, and the guest meter. Each test writes settings and the video watcher's
 * statics, opens a board in a new scene, calls its handlers directly and steps frames with tick. A
 * grant pays at once but shows its result over time, keeping the board busy until a reset at 1.6
 * s, so many checks depend on which side of that moment they fall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_body.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "tests/support/asset_fixture.h"

namespace {

using engine::ui::TouchEventType;

class JackpotPrizes : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    setTallScreen(0);
    SceneJackpotDrop::endTime = getNowSecs() + 172800;
    // The watcher's state is static, so a ready video or a pending request from an earlier test
    // would otherwise carry over.
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::type = VideoRequestNone;
  }
  void TearDown() override {
    SceneJackpotDrop::endTime = -1;
    AssetFixture::TearDown();
  }
  // Returns the board found by type among the scene's children, or null after recording a failure.
  // Each call makes a new scene and a new board, which stands for a new visit; settings meant for
  // that visit must be written first.
  SceneJackpotDrop* open() {
    engine::Scene* scene = SceneJackpotDrop::createScene();
    runScene(scene);
    for (engine::Node* child : scene->getChildren()) {
      if (auto* board = dynamic_cast<SceneJackpotDrop*>(child)) return board;
    }
    ADD_FAILURE() << "no board";
    return nullptr;
  }
  // Calls the handler itself with both touch phases. A disabled button does not stop such a call,
  // so a refusal seen through this helper comes from the handler.
  static void release(SceneJackpotDrop* board, engine::ui::Widget* button,
                      void (SceneJackpotDrop::*handler)(engine::Ref*, TouchEventType)) {
    (board->*handler)(button, TouchEventType::BEGAN);
    (board->*handler)(button, TouchEventType::ENDED);
  }
  // The prize icons shown once their pop has played.
  static std::vector<int> shownIcons(SceneJackpotDrop* board) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < board->prizeIcons.size(); ++i) {
      // Icon numbers count from 1 while the vector counts from 0, so entry 0 is reported as icon
      // 1. Empty entries are skipped.
      if (board->prizeIcons[i] && board->prizeIcons[i]->isVisible()) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
  }
  // A seed whose first draw mod 4 is r.
  static unsigned int seedDrawing(int r) {
    // Tries seeds 1 to 999 and returns 0 when none fits, so callers must check for 0. The search
    // has already used up the first draw of the seed it returns, so the caller has to seed again.
    for (unsigned int seed = 1; seed < 1000; ++seed) {
      engine::Random::seed(seed);
      if (engine::Random::next() % 4 == r) return seed;
    }
    return 0;
  }
};

TEST_F(JackpotPrizes, EachSlotPaysItsPrizeAndShowsItsIcon) {
  struct Case {
    int slot;
    int icon;
    GameItem item;  // -1: none
    int coins;
    int livesSeconds;
    int freeDrops;
  };
  // Slots 3 and 5 are left out because they draw their prize; the next test covers them. Slots 2
  // and 6 pay the same 2800 coins with the same icon.
  const Case cases[] = {
      {0, 1, 3, 0, 0, 0},     {1, 2, -1, 0, 7200, 0}, {2, 3, -1, 2800, 0, 0}, {4, 5, 1, 0, 0, 0},
      {6, 3, -1, 2800, 0, 0}, {7, 8, -1, 0, 1800, 0}, {8, 9, 2, 0, 0, 0},     {9, 4, -1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    setIntSetting(kCoinsKey, 0);
    setIntSetting(kJackpotFreeDropsKey, 0);
    // Clears the 7200 s won in slot 1 so that slot 7 is measured with its own 1800 s alone.
    setIntSetting("unlimitied_live_end_time", 0);
    const int itemsBefore = c.item >= 0 ? ItemStore::getCount(c.item) : 0;
    SceneJackpotDrop* board = open();
    board->grantJackpotPrize(c.slot);
    EXPECT_TRUE(board->granted) << c.slot;
    EXPECT_TRUE(shownIcons(board).empty()) << c.slot << ": the icon waits for its pop";
    // 100 frames are about 1.67 s, just past the reset at 1.6 s, and the prize icon is still
    // showing then.
    tick(100);
    EXPECT_EQ(shownIcons(board), std::vector<int>{c.icon}) << c.slot;
    if (c.item >= 0) {
      EXPECT_EQ(ItemStore::getCount(c.item), itemsBefore + 1) << c.slot;
    }
    EXPECT_EQ(ItemCoins::getCoins(), c.coins) << c.slot;
    // Slots that pay no lives can leave a negative time, which is raised to 0 for the comparison.
    // The margin of 5 s covers the time that passed in the ticks since the grant.
    EXPECT_NEAR(std::max(LayerLives::getUnlimitedSecondsLeft(), 0), c.livesSeconds, 5) << c.slot;
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDrops) << c.slot;
  }
}

TEST_F(JackpotPrizes, DrawnSlotsPickABoosterByTheSharedRandomSequence) {
  struct Case {
    int draw;
    int icon;
    GameItem item;
  };
  // Draw 0 gives the same icon and item as slot 0, while draws 1 to 3 lead to icons 10 to 12 and
  // items 4 to 6. Both drawing slots share this table.
  const Case cases[] = {{0, 1, 3}, {1, 10, 4}, {2, 11, 5}, {3, 12, 6}};
  for (int slot : {3, 5}) {
    for (const Case& c : cases) {
      SceneJackpotDrop* board = open();
      const int before = ItemStore::getCount(c.item);
      const unsigned int seed = seedDrawing(c.draw);
      ASSERT_NE(seed, 0u);
      // Seeded right before the grant, so that the grant gets the first draw of the sequence.
      // Another draw in between would shift the prize.
      engine::Random::seed(seed);
      board->grantJackpotPrize(slot);
      EXPECT_EQ(ItemStore::getCount(c.item), before + 1) << slot << " draw " << c.draw;
      tick(100);
      EXPECT_EQ(shownIcons(board), std::vector<int>{c.icon}) << slot << " draw " << c.draw;
    }
  }
}

TEST_F(JackpotPrizes, ResultRunsItsSequenceAndTheBoardResetsAfterOnePointSixSeconds) {
  setIntSetting(kJackpotFreeDropsKey, 1);
  SceneJackpotDrop* board = open();
  const engine::Vec3 start = board->cameraStart;
  release(board, board->dropButton.get(), &SceneJackpotDrop::onDropButton);
  tick(19);
  ASSERT_TRUE(board->busy);
  tick(90);
  EXPECT_LT(board->camera->getPositionZ(), start.z - 1) << "the camera moved in";
  // The prize is granted by hand instead of waiting for the ball to land. The frames below count
  // from here: 62 are 1.03 s, before the reset; 102 are 1.7 s, after it; 194 are 3.23 s, after the
  // panel hides.
  board->grantJackpotPrize(4);
  EXPECT_FALSE(board->ball->isVisible()) << "slot 4 hides the ball";
  tick(62);
  EXPECT_TRUE(board->resultPanel->isVisible());
  EXPECT_TRUE(board->busy);
  EXPECT_FALSE(board->resultButton->isEnabled());
  tick(40);
  EXPECT_FALSE(board->busy) << "reset at 1.6 s";
  EXPECT_TRUE(board->ball->isVisible());
  EXPECT_EQ(board->ball->getPosition(), engine::Vec2(65, 121));
  EXPECT_FALSE(board->ballBody->isGravityEnabled());
  EXPECT_TRUE(board->dropButton->isEnabled());
  EXPECT_TRUE(board->closeButton->isEnabled());
  EXPECT_TRUE(board->resultButton->isEnabled());
  EXPECT_NEAR(board->camera->getPositionZ(), start.z, 0.01) << "back in 0.33 s";
  tick(92);
  EXPECT_FALSE(board->resultPanel->isVisible()) << "hidden at 3.1 s";
}

TEST_F(JackpotPrizes, TappingTheResultSkipsItsLastSecond) {
  SceneJackpotDrop* board = open();
  board->grantJackpotPrize(2);
  // The result button only works after the reset, so the tap has to wait for it. Left alone, the
  // panel would stay until 3.1 s, frame 186; after the tap it is gone by frame 131.
  tick(100);
  ASSERT_FALSE(board->busy);
  release(board, board->resultButton.get(), &SceneJackpotDrop::onResultPanelTouch);
  EXPECT_FALSE(board->resultButton->isEnabled());
  tick(31);
  EXPECT_FALSE(board->resultPanel->isVisible());
}

TEST_F(JackpotPrizes, VideoOfTheJackpotKindGrantsAFreeDropAndNoOtherKindDoes) {
  struct Case {
    VideoRequestType kind;
    int freeDrops;
  };
  // The notification is the same for every kind of video. The watcher's type is what tells the
  // board whether the video was its own.
  for (const Case& c : {Case{VideoRequestJackpotDrop, 1}, Case{VideoRequestFreeCoins, 0}, Case{VideoRequestNone, 0}}) {
    setIntSetting(kJackpotFreeDropsKey, 0);
    SceneJackpotDrop* board = open();
    NodeVideoWatcher::type = c.kind;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
    EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), c.freeDrops) << c.kind;
    EXPECT_EQ(board->granted, c.freeDrops > 0) << c.kind;
  }
}

TEST_F(JackpotPrizes, VideoButtonAsksForAJackpotVideoOnlyWhenOneIsReady) {
  for (const bool ready : {false, true}) {
    NodeVideoWatcher::isReady = ready;
    NodeVideoWatcher::type = VideoRequestNone;
    SceneJackpotDrop* board = open();
    ASSERT_NE(board->videoButton, nullptr);
    EXPECT_EQ(board->videoButton->isEnabled(), ready);
    // The release is sent even when the button is off, so the handler's own check for a ready
    // video is what keeps the type at none.
    board->onVideoButton(board->videoButton.get(), TouchEventType::ENDED);
    EXPECT_EQ(NodeVideoWatcher::type, ready ? VideoRequestJackpotDrop : VideoRequestNone) << ready;
  }
}

TEST_F(JackpotPrizes, DropPressedSoonAfterAVideoGrantIsRefused) {
  setIntSetting(kJackpotFreeDropsKey, 0);
  // Enough coins to pay for a drop, so the unchanged 10000 at the end shows that the second press
  // used the free drop.
  setIntSetting(kCoinsKey, 10000);
  SceneJackpotDrop* board = open();
  NodeVideoWatcher::type = VideoRequestJackpotDrop;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
  ASSERT_EQ(SceneJackpotDrop::getFreeDrops(), 1);
  tick(30);
  release(board, board->dropButton.get(), &SceneJackpotDrop::onDropButton);
  tick(30);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 1) << "no drop starts inside the grant's result";
  EXPECT_FALSE(board->ballBody->isGravityEnabled());
  EXPECT_FALSE(board->dropButton->isEnabled());
  // Brings the count to 110 frames, or 1.83 s, since the grant, which is past its reset, so the
  // board takes a press again.
  tick(50);
  ASSERT_FALSE(board->busy);
  release(board, board->dropButton.get(), &SceneJackpotDrop::onDropButton);
  tick(19);
  EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 0);
  EXPECT_TRUE(board->ballBody->isGravityEnabled());
  // This reaches frame 189 after the grant, beyond its reset and also beyond the hiding of its
  // panel at 3.1 s. A leftover timer would have switched gravity off by now.
  tick(60);
  EXPECT_TRUE(board->ballBody->isGravityEnabled()) << "the paid fall is not reset by the earlier grant";
  EXPECT_EQ(ItemCoins::getCoins(), 10000);
}

TEST_F(JackpotPrizes, GuestPressesTenThousandEightHundredSecondsApartFillTheMeter) {
  setIntSetting(kJackpotFreeDropsKey, 0);
  // The meter does not rise in equal steps: the third press adds less than the first two.
  const double expected[] = {25.25, 50.51, 73.23};
  for (int press = 0; press < 4; ++press) {
    // Each press needs a new board, because one visit takes only one press.
    SceneJackpotDrop* board = open();
    ASSERT_NE(board->guestButton, nullptr);
    EXPECT_TRUE(board->guestButton->isEnabled()) << press;
    release(board, board->guestButton.get(), &SceneJackpotDrop::onGuestButton);
    EXPECT_FALSE(board->guestButton->isEnabled()) << press;
    EXPECT_EQ(getIntSetting(kJackpotGuestTimeKey, 0), getNowSecs());
    if (press < 3) {
      EXPECT_NEAR(board->guestMeter->getPercent(), expected[press], 0.01) << press;
      EXPECT_EQ(getIntSetting(kJackpotGuestStepsKey, -1), press + 1);
      EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 0);
    } else {
      EXPECT_FLOAT_EQ(board->guestMeter->getPercent(), 100) << "shown full";
      // The fourth press sets the stored steps back to 0 at once, while the meter stays at 100 and
      // then runs down. Stored steps and shown percent disagree in that time.
      EXPECT_EQ(getIntSetting(kJackpotGuestStepsKey, -1), 0);
      EXPECT_EQ(SceneJackpotDrop::getFreeDrops(), 1);
      tick(160);
      EXPECT_FLOAT_EQ(board->guestMeter->getPercent(), 0) << "run down in 2.5 s";
    }
    // A second press in the same visit does nothing.
    board->guestButton->setEnabled(true);
    release(board, board->guestButton.get(), &SceneJackpotDrop::onGuestButton);
    EXPECT_EQ(getIntSetting(kJackpotGuestStepsKey, -1), press < 3 ? press + 1 : 0);
    // Exactly the spacing, with no second to spare, and the next pass expects the button to be on.
    engine::Clock::advance(10800);
  }
}

TEST_F(JackpotPrizes, BoardOpenedWithinTheSpacingShowsTheGuestButtonOff) {
  struct Case {
    int pressedAgo;  // 0: never
    bool enabled;
  };
  // Unlike the spacing of the automatic showing, this limit is inclusive: after 10799 s the button
  // is still off, after 10800 s it is on.
  for (const Case& c : {Case{0, true}, Case{10799, false}, Case{10800, true}}) {
    setIntSetting(kJackpotGuestTimeKey, c.pressedAgo == 0 ? 0 : getNowSecs() - c.pressedAgo);
    SceneJackpotDrop* board = open();
    EXPECT_EQ(board->guestButton->isEnabled(), c.enabled) << c.pressedAgo;
    EXPECT_EQ(board->guestButton->getColor() == engine::Color3B::WHITE, c.enabled) << c.pressedAgo;
  }
}

TEST_F(JackpotPrizes, GuestIsDrawnOnceAndBadStoredGuestsReadAsZero) {
  // -1 stands for no guest drawn yet. Opening the board draws one from 0 to 29 and stores it, and
  // later openings keep it.
  setIntSetting(kJackpotGuestKey, -1);
  open();
  const int guest = getIntSetting(kJackpotGuestKey, -1);
  EXPECT_GE(guest, 0);
  EXPECT_LT(guest, 30);
  open();
  EXPECT_EQ(getIntSetting(kJackpotGuestKey, -1), guest);
  setIntSetting(kJackpotGuestStepsKey, -3);
  SceneJackpotDrop* board = open();
  EXPECT_FLOAT_EQ(board->guestMeter->getPercent(), 0);
}

}  // namespace
