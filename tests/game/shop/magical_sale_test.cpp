// The magical sale: its stages climbed by won stars, the automatic show, the
// popup's lamp run, the icon and the delivered bundle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/particles/particle_system.h"
#include "engine/system/clock.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/node_magical_sale_icon.h"
#include "game/shop/purchase_popups.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using shop_test::findNode;
using shop_test::textOf;
constexpr int kTicksPerSecond = 60;
constexpr int kProduct = 30;
// Long enough for the whole lamp run.
constexpr float kWholeRun = 6.0f;

// Runs the sale from a stored list of four numbers joined by stars: stage, stars shown in the bar,
// stars still pending, and the number of shows. "1*2*2*2" is stage 1 with 2 of 3 stars in the bar,
// 2 more waiting and 2 shows so far.
class MagicalSale : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    java = &platform::JavaBridgeStandIn::installFresh();
    // The list and the end time are static copies of stored settings and would carry over from one
    // test to the next.
    LayerMagicalSale::configs.clear();
    LayerMagicalSale::endTime = -1;
    LevelStore::setCurrentLevel(31);
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    LayerMagicalSale::configs.clear();
    LayerMagicalSale::endTime = -1;
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }

  // A running sale with `left` seconds to go and the list as given.
  static void seed(const std::string& config, int left = 86400) {
    // A negative number of seconds gives a sale that has already ended.
    setDoubleSetting(kMagicalSaleEndKey, static_cast<double>(getNowSecs()) + left);
    // The static copies are reset along with the settings, so that the next query reads the new
    // values and not those of the case before.
    LayerMagicalSale::endTime = -1;
    setStringSetting(kMagicalSaleConfigKey, config);
    LayerMagicalSale::configs.clear();
  }
  // The question mark tells a missing setting from any stored list.
  static std::string stored() { return getStringSetting(kMagicalSaleConfigKey, "?"); }
  // Adding 0.5 rounds to the nearest tick, so a float product just under a whole number does not
  // lose one: 1.05 s are 63 ticks.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

  // Gives null when the popup cannot be created, so the callers check the result first.
  LayerMagicalSale* open(engine::Node* parent) {
    LayerMagicalSale* popup = LayerMagicalSale::create();
    if (popup) parent->addChild(popup, 0, getNameById(2975));
    return popup;
  }
  static std::string label(LayerMagicalSale* popup) { return textOf(popup->progressLabel); }
  static std::string bonus(LayerMagicalSale* popup) { return textOf(popup->bonusLabel); }
  static float percent(LayerMagicalSale* popup) {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(popup->progressBar);
    // A missing bar gives -1, which no check takes for an empty bar.
    return bar ? bar->getPercent() : -1;
  }
  static bool buyEnabled(LayerMagicalSale* popup) { return popup->buyButton && popup->buyButton->isEnabled(); }
  std::vector<int> messages() const { return shop_test::messagesSent(*java); }

  platform::JavaBridgeStandIn* java = nullptr;
};

TEST_F(MagicalSale, ALampRunShowsThePendingStarsAndRaisesTheStageOnce) {
  struct Case {
    const char* config;
    const char* peak;
    int stage;
    const char* bonus;
    int pendingAfter;
  } cases[] = {
      {"0*0*3*1", "3/3", 1, "60%", 0},   // a fresh sale after a 3-star win
      {"0*0*1*0", "1/3", 1, "60%", 0},   // one star: the stage still rises
      {"1*2*2*2", "3/3", 2, "120%", 0},  // 2 shown + 2 pending: the bar stops at 3
      {"3*3*1*3", "3/3", 4, "210%", 1},  // a full bar: no fill, the star waits
  };
  // In the third case 2 + 2 stars are cut to 3 and the surplus is dropped, so nothing stays
  // pending. In the fourth the bar was full before the run, so the waiting star is not used and is
  // still there afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    seed(c.config);
    engine::Scene* scene = runScene();
    LayerMagicalSale* popup = open(scene);
    ASSERT_NE(popup, nullptr);
    // Just after the fill has ended at 1 s and long before the bar empties, so the label shows the
    // highest count of the run.
    seconds(1.05f);
    EXPECT_EQ(label(popup), c.peak);
    seconds(kWholeRun);
    EXPECT_EQ(LayerMagicalSale::getStage(), c.stage);
    EXPECT_EQ(LayerMagicalSale::getProgress(), 0);
    EXPECT_EQ(LayerMagicalSale::getPendingProgress(), c.pendingAfter);
    EXPECT_EQ(bonus(popup), c.bonus);
    EXPECT_EQ(label(popup), "0/3") << "the bar empties after the rise";
    EXPECT_FLOAT_EQ(percent(popup), 0);
    // Stage 4 is the top stage and the only one at which the bundle can be bought.
    EXPECT_EQ(buyEnabled(popup), c.stage == 4);
  }
}

TEST_F(MagicalSale, StarsWonWhileTheBarIsFullWaitForTheNextRun) {
  struct Case {
    const char* config;
    const char* after;
  } cases[] = {
      {"1*3*1*1", "2*0*1*1"}, {"1*3*2*1", "2*0*2*1"}, {"2*5*2*2", "3*0*2*2"},  // a bar stored above full reads as full
  };
  // A full bar is worth one stage and leaves the pending stars alone: "1*3*2*1" becomes "2*0*2*1".
  // The stored 5 counts as 3, and its surplus is not carried into the next stage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    seed(c.config);
    LayerMagicalSale* popup = open(runScene());
    ASSERT_NE(popup, nullptr);
    seconds(kWholeRun);
    EXPECT_EQ(stored(), c.after);
    EXPECT_EQ(label(popup), "0/3");
  }
}

TEST_F(MagicalSale, TheLampRunKeepsItsTimesFromTheStart) {
  seed("0*0*2*0");
  LayerMagicalSale* popup = open(runScene());
  ASSERT_NE(popup, nullptr);
  // Half a second of rest, then the bar fills for half a second.
  seconds(0.45f);
  EXPECT_FLOAT_EQ(percent(popup), 0);
  seconds(0.3f);
  EXPECT_GT(percent(popup), 0);
  // Two of three stars fill the bar to 66.7 percent, and at 0.75 s the fill is still on its way
  // there.
  EXPECT_LT(percent(popup), 200.0f / 3);
  seconds(0.3f);
  EXPECT_EQ(label(popup), "2/3") << "at 1 s the label and the lamp";
  ASSERT_NE(popup->bonusGroup, nullptr);
  EXPECT_FALSE(popup->bonusGroup->isVisible());
  // The waits add up from the opening: 0.45, 0.75, 1.05, then 4.75 s. A changed wait moves all the
  // checks after it.
  seconds(3.7f);  // 4.75 s
  EXPECT_FALSE(popup->bonusGroup->isVisible());
  seconds(0.1f);  // 4.85 s: the group shows, the label is still the old one
  EXPECT_TRUE(popup->bonusGroup->isVisible());
  EXPECT_EQ(bonus(popup), "0%");
  seconds(0.1f);  // 4.95 s
  EXPECT_EQ(bonus(popup), "60%");
  EXPECT_EQ(label(popup), "2/3");
  seconds(0.5f);  // 5.45 s: the bar empties
  EXPECT_EQ(label(popup), "0/3");
}

TEST_F(MagicalSale, AtTheTopStageNothingRunsAndTheBundleIsOnSale) {
  seed("4*0*3*4");
  LayerMagicalSale* popup = open(runScene());
  ASSERT_NE(popup, nullptr);
  seconds(kWholeRun);
  EXPECT_EQ(stored(), "4*0*3*4") << "pending stars wait, the stage stays";
  EXPECT_TRUE(buyEnabled(popup));
  EXPECT_EQ(bonus(popup), "210%");
  ASSERT_NE(popup->topStageText, nullptr);
  EXPECT_TRUE(popup->topStageText->isVisible());
  ASSERT_NE(popup->progressPanel, nullptr);
  EXPECT_FALSE(popup->progressPanel->isVisible());
  popup->onTouch(popup->buyButton, engine::ui::TouchEventType::BEGAN);
  popup->onTouch(popup->buyButton, engine::ui::TouchEventType::ENDED);
  // One press, begun and ended, sends message 80 a single time.
  EXPECT_EQ(messages(), std::vector<int>{80});
}

TEST_F(MagicalSale, APopupClosedMidRunKeepsTheRiseAndCountsItOnce) {
  seed("1*1*2*1");
  engine::Scene* scene = runScene();
  LayerMagicalSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  // Stopped in the middle of the fill, before any label has changed. With 1 + 2 = 3 stars the
  // stored list must already read stage 2 with an empty bar.
  seconds(0.6f);
  popup->removeFromParent();
  seconds(kWholeRun);
  EXPECT_EQ(stored(), "2*0*0*1") << "the run's outcome is stored as it starts";
  // The second popup finds no stars to run with, so it shows the bonus of stage 2 at once and
  // leaves the list as it is.
  LayerMagicalSale* again = open(scene);
  ASSERT_NE(again, nullptr);
  seconds(kWholeRun);
  EXPECT_EQ(stored(), "2*0*0*1") << "nothing pending: no second rise";
  EXPECT_EQ(bonus(again), "120%");
}

TEST_F(MagicalSale, TheAutomaticShowWantsThreePointsOncePerStageWhileTheSaleRuns) {
  struct Case {
    const char* config;
    int left;
    bool shows;
  } cases[] = {
      {"1*1*1*1", 86400, false},  // 2 points
      {"1*1*2*1", 86400, true},   // 3 points, shown count = stage
      {"1*1*2*2", 86400, false},  // already shown at this stage
      {"1*7*0*1", 86400, true},   // progress above 3 counts 3
      {"1*1*2*1", -10, false},    // the sale has ended
  };
  // Points are the stars in the bar, at most 3, plus the pending ones: 1 + 1 = 2 is too few, 1 + 2
  // = 3 is enough, and 7 + 0 counts as 3. A show count above the stage means that this stage has
  // had its show.
  for (const Case& c : cases) {
    seed(c.config, c.left);
    EXPECT_EQ(LayerMagicalSale::shouldAutoShow(), c.shows) << c.config << " " << c.left;
  }
}

TEST_F(MagicalSale, TheChooserRecordsTheShowAndOpensThePopupOnTheHomeMap) {
  seed("0*0*3*0");
  setIntSetting("daily_time_day", 68);
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  const HomePopupRow* row = nullptr;
  for (const HomePopupRow& candidate : HomePopupChooser::rows())
    if (std::string(candidate.name) == "magical sale") row = &candidate;
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->needsReturn);
  ASSERT_TRUE(row->applies());
  row->open(*home);
  tick();
  // The fourth number went from 0 to 1, so the show was recorded by opening the row.
  EXPECT_EQ(LayerMagicalSale::loadedConfigs()[3], 1);
  auto* popup = home->getChildByName<LayerMagicalSale>(getNameById(2975));
  ASSERT_NE(popup, nullptr);
  // The popup stores the result of its run at the start: stage 1 and no stars left, which is too
  // few points for another show.
  EXPECT_FALSE(row->applies()) << "the stage rose with the show's run";
  seconds(kWholeRun);
  EXPECT_EQ(bonus(popup), "60%");
}

TEST_F(MagicalSale, TheIconShowsWhileTheSaleRunsAndItsParticleFollowsItsNode) {
  seed("0*0*0*0", 100);
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  auto* icon = home->getChildByName<NodeMagicalSaleIcon>("NodeMagicalSaleIcon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->holder, nullptr);
  EXPECT_TRUE(icon->holder->isVisible());
  ASSERT_NE(icon->particles, nullptr);
  ASSERT_NE(icon->followed, nullptr);
  tick();
  EXPECT_EQ(icon->particles->getPosition().x, icon->followed->getPosition().x);
  EXPECT_EQ(icon->particles->getPosition().y, icon->followed->getPosition().y);
  // Only the clock moves, from 100 s before the end to 1 s after it. The icon notices at the next
  // tick.
  engine::Clock::advance(101);
  tick();
  EXPECT_FALSE(icon->holder->isVisible());
}

TEST_F(MagicalSale, TheDeliveryGrantsTheBundleOnceAndStartsTheSaleOver) {
  seed("4*0*0*4");
  SceneBase* scene = SceneBase::createScene();
  ASSERT_NE(scene, nullptr);
  runScene(scene);
  // Opened before the purchase arrives, so that the checks at the end show an open popup going
  // back to stage 0.
  LayerMagicalSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  const int coins = ItemCoins::getCoins();
  std::vector<int> before;
  for (GameItem id : {1, 0, 5, 4, 6}) before.push_back(ItemStore::getCount(id));
  // Just raises the counter. The running scene finds the pending unit by itself during the
  // following seconds.
  LayerCoinStore::addPendingPurchase(kProduct, true);
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 170000);
  int i = 0;
  // Must list the items in the same order as the loop that filled before, because i walks through
  // the old counts in step with it.
  for (GameItem id : {1, 0, 5, 4, 6})
    EXPECT_EQ(ItemStore::getCount(id), before[static_cast<std::size_t>(i++)] + 3) << id;
  EXPECT_EQ(stored(), "0*0*0*0");
  EXPECT_NE(scene->getChildByName("LayerMagicalSaleComplete"), nullptr);
  EXPECT_FALSE(buyEnabled(popup));
  ASSERT_NE(popup->stageTexts[0], nullptr);
  EXPECT_TRUE(popup->stageTexts[0]->isVisible());
  EXPECT_FALSE(popup->stageTexts[4]->isVisible());
}

TEST_F(MagicalSale, APopupLeftOpenPastTheEndSellsNothing) {
  // Two seconds are left and three are ticked, as ticks move the game's time on too, so the sale
  // ends under the open popup.
  seed("4*0*0*4", 2);
  LayerMagicalSale* popup = open(runScene());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(buyEnabled(popup));
  seconds(3);
  EXPECT_FALSE(buyEnabled(popup));
}

}  // namespace
