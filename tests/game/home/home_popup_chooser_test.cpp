/*
 * Runs chooseHomePopup() on a real home scene and checks which row opens, when the level start is
 * offered instead, and when a later kNotificationCheckShowLayer runs the chooser again. Some tests
 * swap the row table for recorders that note which rows were asked and opened; others let the real
 * rows work. popupShown decides whether a post is answered, and showLayerTimes counts the shown
 * runs up to three. Both are static, like the hooks, so the fixture resets them before and after a
 * test.
 */
#include "game/home/home_popup_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_level_quest.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/layer_rate_us.h"
#include "game/home/scene_home.h"
#include "game/house/layer_build.h"
#include "game/level/level_store.h"
#include "game/shop/layer_double_by_video.h"
#include "tests/support/asset_fixture.h"

namespace {

// recordRows() reads this many entries of the real table, so the table has to hold at least 22.
constexpr int kRowCount = 22;

template <typename T>
int childrenOfType(engine::Node* node) {
  // Looks at direct children and no deeper; a class derived from T counts too.
  int n = 0;
  for (engine::Node* child : node->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
  return n;
}

class HomePopupChooserTest : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // Copied before a test can replace the table. The recorders capture this fixture, so
    // TearDown() has to put the real rows back before the fixture is gone.
    savedRows_ = HomePopupChooser::rows();
    resetStatics();
    // After a start-up just rows 1, 4, 7, 8 and 10 would be asked; this way in lets all 22 be
    // asked.
    SceneHome::fromType = EnterFromLeftLevel;
    // The home guides are done, so that row 4 asks for nothing at the levels these tests use.
    for (const char* key : {"level_quest", "merge_guide", "te_guide", "monthly_guide"}) setIntSetting(key, 9);
    home_ = SceneHome::createScene();
    runScene(home_);
  }
  void TearDown() override {
    HomePopupChooser::rows() = savedRows_;
    resetStatics();
    SceneHome::fromType = EnterFromStartUp;
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    AssetFixture::TearDown();
  }
  static void resetStatics() {
    HomePopupChooser::hooks = {};
    HomePopupChooser::requested.clear();
    HomePopupChooser::popupShown = false;
    HomePopupChooser::showLayerTimes = 0;
    LayerBuild::buttonGuideShown = false;
    LayerBuild::guideStandIn = false;
    LayerDailyReward::hasShow = false;
    LayerRateUs::hasShow = false;
    ItemLevelQuest::rewardPending = false;
  }

  // Rows in place of the real ones, with the real rows' needs: each records
  // its ask and applies when its number is in `applying`.
  void recordRows(std::vector<int> applying) {
    std::vector<HomePopupRow> rows;
    for (int i = 0; i < kRowCount; ++i) {
      const int number = i + 1;
      const bool applies = std::find(applying.begin(), applying.end(), number) != applying.end();
      // Row numbers count from 1, so entry i is row i + 1. The number is captured by value, as the
      // loop has moved on by the time a row is asked.
      rows.push_back({savedRows_[i].name, savedRows_[i].needsReturn,
                      [this, number, applies] {
                        asked_.push_back(number);
                        return applies;
                      },
                      [this, number](SceneHome&) { opened_.push_back(number); }});
    }
    HomePopupChooser::rows() = rows;
  }
  void countHooks() {
    HomePopupChooser::hooks.disableTouchShield = [this](SceneHome&) { ++shieldOffs_; };
    HomePopupChooser::hooks.showLevelStartPopup = [this](SceneHome&) { ++levelStarts_; };
    HomePopupChooser::hooks.isGuideVisible = [this](SceneHome&) { return guideVisible_; };
  }
  void run() {
    // The row lists start empty here, but shieldOffs_ and levelStarts_ keep adding up over a test.
    // A run set off by a post does not pass through here, so it appends to the lists.
    asked_.clear();
    opened_.clear();
    chooseHomePopup(*home_);
  }

  SceneHome* home_ = nullptr;
  std::vector<HomePopupRow> savedRows_;
  std::vector<int> asked_;
  std::vector<int> opened_;
  int shieldOffs_ = 0;
  int levelStarts_ = 0;
  bool guideVisible_ = false;
};

TEST_F(HomePopupChooserTest, FirstSceneAfterStartUpAsksOnlyItsRowsThenTheBuildGuide) {
  SceneHome::fromType = EnterFromStartUp;
  recordRows({});
  LayerBuild::guideStandIn = true;
  engine::Node* buildButton = engine::Node::create();
  home_->addChild(buildButton);
  HomePopupChooser::hooks.holderOf = [buildButton](SceneHome&, int) { return buildButton; };
  run();
  EXPECT_EQ(asked_, (std::vector<int>{1, 4, 7, 8, 10}));
  EXPECT_TRUE(LayerBuild::isButtonGuideShown());
  ASSERT_NE(LayerGuide::instance, nullptr);
  EXPECT_TRUE(LayerGuide::instance->isVisible());
  // The guide counts as a shown popup, just like a row that applied.
  EXPECT_TRUE(HomePopupChooser::popupShown);
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 1);
}

TEST_F(HomePopupChooserTest, RowsAreAskedInOrderUntilOneApplies) {
  struct Case {
    std::vector<int> applying;
    int opened;
  };
  const Case cases[] = {{{22}, 22}, {{5, 9}, 5}, {{1, 2, 3}, 1}, {{13, 14}, 13}};
  for (const Case& c : cases) {
    recordRows(c.applying);
    run();
    std::vector<int> expected;
    for (int n = 1; n <= c.opened; ++n) expected.push_back(n);
    EXPECT_EQ(asked_, expected) << c.opened;
    EXPECT_EQ(opened_, std::vector<int>{c.opened});
    // Back to zero, so that four opening runs in a row do not meet the limit of three.
    HomePopupChooser::showLayerTimes = 0;
  }
}

TEST_F(HomePopupChooserTest, WonLevelWithNothingQueuedOffersTheLevelStartUnlessAGuideShows) {
  countHooks();
  recordRows({});
  SceneHome::fromType = EnterFromWonLevel;
  run();
  EXPECT_EQ(levelStarts_, 1);
  EXPECT_FALSE(HomePopupChooser::popupShown);
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 0);
  guideVisible_ = true;
  run();
  EXPECT_EQ(levelStarts_, 1);
  // A level left otherwise never offers it.
  guideVisible_ = false;
  SceneHome::fromType = EnterFromLeftLevel;
  run();
  EXPECT_EQ(levelStarts_, 1);
  // One for each of the three runs, whether or not a level start was offered.
  EXPECT_EQ(shieldOffs_, 3);
}

TEST_F(HomePopupChooserTest, AfterThreeShownRunsOnlyTheLevelStartOpens) {
  countHooks();
  recordRows({9});
  SceneHome::fromType = EnterFromWonLevel;
  // The first post comes before a popup was shown and does nothing, so the direct run() brings the
  // count to 1. From then on popupShown is true and the posts themselves run the chooser, to 2 and
  // 3. The fourth post asks no row, offers the level start and clears popupShown, which leaves the
  // fifth without effect.
  for (int i = 0; i < 3; ++i) {
    engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
    if (i == 0) run();
    EXPECT_EQ(HomePopupChooser::showLayerTimes, i + 1);
  }
  asked_.clear();
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(levelStarts_, 1);
  EXPECT_FALSE(HomePopupChooser::popupShown);
  // Nothing more comes back in this visit.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
  EXPECT_EQ(levelStarts_, 1);
}

TEST_F(HomePopupChooserTest, PendingQuestRewardHoldsEverythingAndKeepsTheShield) {
  countHooks();
  recordRows({7});
  ItemLevelQuest::rewardPending = true;
  run();
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(shieldOffs_, 0);
  // Set although nothing opened, because the post that follows the reward is answered only while
  // this flag is true.
  EXPECT_TRUE(HomePopupChooser::popupShown);
  // The quest popup clears the flag and posts: now the chooser runs.
  ItemLevelQuest::rewardPending = false;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
  EXPECT_EQ(opened_, std::vector<int>{7});
  EXPECT_EQ(shieldOffs_, 1);
}

TEST_F(HomePopupChooserTest, BackFromAMiniGameOpensOnePopupAndDoesNotRunAgain) {
  recordRows({16});
  SceneHome::fromType = EnterFromMiniGame;
  run();
  EXPECT_EQ(opened_, std::vector<int>{16});
  // With the flag left false, the post below is not answered, so this visit gets one popup.
  EXPECT_FALSE(HomePopupChooser::popupShown);
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 0);
  opened_.clear();
  engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(HomePopupChooserTest, AnOpenDoubleRewardOfferIsNotAddedTwiceButCounts) {
  LevelStore::setCurrentLevel(60);
  // Keeps the daily reward's row from taking the run first, as it does in the next test.
  LayerDailyReward::hasShow = true;
  // The 13th ask makes the offer.
  setIntSetting("watchx2", 12);
  const std::string name = getNameById(3045);
  run();
  ASSERT_NE(home_->getChildByName(name), nullptr);
  EXPECT_EQ(getIntSetting("watchx2", 0), 13);
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 1);
  // The next ask is the 26th, again a multiple of 13, so an offer is due while the first is still
  // open.
  setIntSetting("watchx2", 25);
  run();
  int offers = 0;
  for (engine::Node* child : home_->getChildren()) offers += child->getName() == name;
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(getIntSetting("watchx2", 0), 26);
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 2);
  EXPECT_TRUE(HomePopupChooser::popupShown);
}

TEST_F(HomePopupChooserTest, TheDailyRewardTakesTheRunBeforeLowerRowsAreAsked) {
  LevelStore::setCurrentLevel(60);
  setIntSetting("watchx2", 12);
  run();
  EXPECT_EQ(childrenOfType<LayerDailyReward>(home_), 1);
  EXPECT_EQ(getIntSetting("watchx2", 0), 12) << "the double-reward row was not asked";
}

TEST_F(HomePopupChooserTest, TheHomeSceneRunsTheChooserHalfASecondAfterItIsBuilt) {
  LevelStore::setCurrentLevel(31);
  // Leftovers of an earlier visit. Had the count been kept, the run would leave it at 3 instead of
  // 1.
  HomePopupChooser::popupShown = true;
  HomePopupChooser::showLayerTimes = 2;
  SceneHome* home = SceneHome::createScene();
  engine::Director::getInstance()->replaceScene(home);
  // Half a second is 30 frames at 60 a second, so nothing may open after 29.
  tick(29);
  EXPECT_EQ(childrenOfType<LayerDailyReward>(home), 0);
  tick(1);
  // A new visit: the counts start over, and the daily reward opens.
  EXPECT_EQ(HomePopupChooser::showLayerTimes, 1);
  EXPECT_EQ(childrenOfType<LayerDailyReward>(home), 1);
}

}  // namespace
