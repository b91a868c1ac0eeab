// The level pass: steps and labels from the current level, what can be
// claimed, the claims through the multi-reward popup, the VIP track and the
// change of season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_level_pass_activated.h"
#include "game/events/timed/layer_level_pass_season_end.h"
#include "game/events/timed/layer_multi_reward.h"
#include "game/events/timed/level_pass_icon.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/play_nodes.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;

// Counts two notifications in checks and iconUpdates, and offers helpers to open the pass, press
// its buttons and find its reward popup.
class LevelPass : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, kNotificationCheckShowLayer, [this](engine::Ref*) { ++checks; });
    center->addObserver(this, kNotificationUpdateFarmPassIcon, [this](engine::Ref*) { ++iconUpdates; });
  }
  void TearDown() override {
    // The observers capture this fixture, so they are removed before it is destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->reset();
    EngineFixture::TearDown();
  }
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

  LayerLevelPass* openPass() {
    // Each call starts a new scene and remembers it, because multiReward() searches that scene.
    scene = runScene();
    LayerLevelPass* pass = LayerLevelPass::create();
    scene->addChild(pass, 0, "LayerLevelPass");
    return pass;
  }
  template <typename T>
  static engine::ui::Widget* button(T* owner, const std::string& name) {
    return dynamic_cast<engine::ui::Widget*>(findNamedNode(owner, name));
  }
  template <typename T>
  static void press(T* owner, const std::string& name) {
    // The touch handler is called directly, so a press also reaches a disabled button; some tests
    // rely on this. A missing button ends only this helper, not the calling test.
    engine::ui::Widget* widget = button(owner, name);
    ASSERT_NE(widget, nullptr) << name;
    owner->onButtonTouch(widget, engine::ui::TouchEventType::BEGAN);
    owner->onButtonTouch(widget, engine::ui::TouchEventType::ENDED);
  }
  LayerMultiReward* multiReward() const {
    // Looks only at direct children of the scene. Null means that no popup is open, so scene must
    // be set before the call.
    for (engine::Node* child : scene->getChildren())
      if (auto* popup = dynamic_cast<LayerMultiReward*>(child)) return popup;
    return nullptr;
  }

  engine::Scene* scene = nullptr;
  int checks = 0;
  int iconUpdates = 0;
};

TEST_F(LevelPass, StepLabelAndClaimsFromTheLevel) {
  struct Case {
    int level;
    int season;
    int step;
    int shown;
    int claimable;
    bool unclaimed;
    bool unclaimedAnyVip;
    bool over;
  };
  // A step is ten levels and a season 200: level 45 gives 44 / 10 = 4 with 4 shown, and level 201
  // in season 1 starts again at 0. Level 11 shows 10, not 0, because a step has just been filled.
  // The step itself is not capped, as 24 at level 250 shows, while the claims stop at the twenty
  // steps of the season.
  const Case cases[] = {
      {1, 0, 0, 0, 0, false, true, false},   {11, 0, 1, 10, 1, true, true, false},
      {45, 0, 4, 4, 2, true, true, false},   {200, 0, 19, 9, 11, true, true, false},
      {201, 1, 0, 0, 0, false, true, false}, {250, 0, 24, 9, 12, true, true, true},
  };
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    LayerLevelPass::setSeason(c.season);
    EXPECT_EQ(LayerLevelPass::getPassStep(), c.step) << c.level;
    EXPECT_EQ(LayerLevelPass::progressInStep(), c.shown) << c.level;
    EXPECT_EQ(LayerLevelPass::countClaimablePassRewards(), c.claimable) << c.level;
    EXPECT_EQ(LayerLevelPass::hasUnclaimedPassReward(false), c.unclaimed) << c.level;
    EXPECT_EQ(LayerLevelPass::hasUnclaimedPassReward(true), c.unclaimedAnyVip) << c.level;
    EXPECT_EQ(LayerLevelPass::isSeasonOver(), c.over) << c.level;
  }
}

TEST_F(LevelPass, StoredIndexesReadWithinTheTables) {
  struct Case {
    const char* key;
    int stored;
    int (*read)();
    int expected;
  };
  // Both claim marks are held to -1..20 when read, and the season does not go below 0.
  const Case cases[] = {
      {"flower_collect_index", 99, &LayerLevelPass::getCollectIndex, 20},
      {"flower_collect_index", -7, &LayerLevelPass::getCollectIndex, -1},
      {"flower_vcollect_index", 21, &LayerLevelPass::getVipCollectIndex, 20},
      {"flower_vcollect_index", -100, &LayerLevelPass::getVipCollectIndex, -1},
      {"flower_show_index", -3, &LayerLevelPass::getSeason, 0},
  };
  for (const Case& c : cases) {
    setIntSetting(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.stored;
  }
  // A huge stored index claims nothing and reads no row past the tables.
  LevelStore::setCurrentLevel(450);
  // 1000 reads as 20, which means that every step is claimed, although level 450 lies far past the
  // last one.
  setIntSetting("flower_collect_index", 1000);
  setIntSetting("flower_vcollect_index", 1000);
  // Without VIP the VIP rewards are not counted as claimable, so the second index would go
  // untested.
  LayerLevelPass::setVip();
  EXPECT_EQ(LayerLevelPass::countClaimablePassRewards(), 0);
  EXPECT_FALSE(LayerLevelPass::hasUnclaimedPassReward(true));
}

TEST_F(LevelPass, IconShowsProgressBadgeAndOverText) {
  struct Case {
    int level;
    bool visible;
    std::string progress;
    std::string badge;
  };
  // At level 30 the icon is hidden but its texts are filled all the same. Past the end of the
  // season, string 142 takes the place of the progress.
  const Case cases[] = {
      {30, false, "9/10", "1"},
      {45, true, "4/10", "2"},
      {250, true, getStringById(142), "12"},
  };
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    engine::Scene* holderScene = runScene();
    engine::Node* holder = engine::Node::create();
    holderScene->addChild(holder);
    auto* widget = engine::ui::Widget::create();
    // The icon finds its parts by these node names, so the small tree built here must use them
    // exactly.
    widget->setName("Button_level_pass");
    holder->addChild(widget);
    auto* progress = engine::ui::Text::create();
    progress->setName("Text_progress");
    widget->addChild(progress);
    engine::Node* badge = engine::Node::create();
    badge->setName("Node_badge");
    widget->addChild(badge);
    auto* count = engine::ui::Text::create();
    count->setName("Text");
    badge->addChild(count);
    LevelPassIcon* icon = LevelPassIcon::create();
    // Binding comes after the tree is complete. The texts are right at once, with no tick in
    // between.
    icon->bindNode(holder, holderScene);
    EXPECT_EQ(holder->isVisible(), c.visible) << c.level;
    EXPECT_EQ(progress->getString(), c.progress) << c.level;
    EXPECT_EQ(count->getString(), c.badge) << c.level;
  }
}

TEST_F(LevelPass, ClaimStoresTheReachedStepsWithTheirMarksAtThePress) {
  // The popup shown to its end, or gone at once: the goods and the marks are
  // stored at the press, and the popup adds nothing.
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "popup removed at once" : "popup shown");
    LevelStore::setCurrentLevel(45);
    // The first round leaves the mark at 4, so the second has to set it back to have something to
    // claim.
    LayerLevelPass::setCollectIndex(0);
    const int before3 = ItemStore::getCount(3);
    const int before4 = ItemStore::getCount(4);
    LayerLevelPass* pass = openPass();
    EXPECT_TRUE(button(pass, "Button_claim")->isEnabled());
    press(pass, "Button_claim");
    LayerMultiReward* popup = multiReward();
    ASSERT_NE(popup, nullptr);
    // Level 45 has reached steps 0 to 3, and their free rewards are one of item 3 and one of item
    // 4.
    EXPECT_EQ(popup->count(3), 1);
    EXPECT_EQ(popup->count(4), 1);
    // The mark is the index of the next step to claim: 4 after steps 0 to 3.
    EXPECT_EQ(LayerLevelPass::getCollectIndex(), 4);
    EXPECT_FALSE(button(pass, "Button_claim")->isEnabled());
    // Checked before any tick, so the goods cannot have come from the popup's animation.
    EXPECT_EQ(ItemStore::getCount(3), before3 + 1) << "stored with the mark";
    EXPECT_EQ(ItemStore::getCount(4), before4 + 1);
    if (removed) popup->removeFromParent();
    // Long enough for the popup to finish. A second grant on landing would show up in the counts
    // below.
    seconds(3);
    EXPECT_EQ(ItemStore::getCount(3), before3 + 1);
    EXPECT_EQ(ItemStore::getCount(4), before4 + 1);
    // Nothing left to claim: a second press adds no popup.
    press(pass, "Button_claim");
    // Null also shows that the first popup has gone in both rounds.
    EXPECT_EQ(multiReward(), nullptr);
    pass->removeFromParent();
  }
}

TEST_F(LevelPass, LateVipBuyerClaimsEveryReachedVipStepAtOnce) {
  LevelStore::setCurrentLevel(45);
  // Every reached free step is marked as claimed, so whatever the popup holds comes from the VIP
  // track alone.
  LayerLevelPass::setCollectIndex(4);
  LayerLevelPass::setVip();
  LayerLevelPass* pass = openPass();
  press(pass, "Button_claim");
  LayerMultiReward* popup = multiReward();
  ASSERT_NE(popup, nullptr);
  // VIP steps 0..3 hold 3, 5, 4, 4; the free ones were claimed before.
  EXPECT_EQ(popup->count(3), 1);
  EXPECT_EQ(popup->count(5), 1);
  EXPECT_EQ(popup->count(4), 2);
  EXPECT_EQ(LayerLevelPass::getVipCollectIndex(), 4);
  EXPECT_EQ(LayerLevelPass::getCollectIndex(), 4);
}

TEST_F(LevelPass, EmptyFreeStepsStillAdvanceTheClaims) {
  // Level 25 has reached steps 0 and 1, and step 0 is already claimed. Step 1 has no free reward,
  // so the button is disabled and no popup opens, yet the press moves the mark from 1 to 2.
  LevelStore::setCurrentLevel(25);
  LayerLevelPass::setCollectIndex(1);
  LayerLevelPass* pass = openPass();
  EXPECT_FALSE(button(pass, "Button_claim")->isEnabled());
  press(pass, "Button_claim");
  EXPECT_EQ(multiReward(), nullptr);
  EXPECT_EQ(LayerLevelPass::getCollectIndex(), 2);
}

TEST_F(LevelPass, PastTheSeasonEndClaimsReadTwentySteps) {
  // (330 - 1) / 10 gives step 32, but both marks must stop at 20, the number of steps in a season.
  LevelStore::setCurrentLevel(330);
  LayerLevelPass::setVip();
  LayerLevelPass* pass = openPass();
  press(pass, "Button_claim");
  ASSERT_NE(multiReward(), nullptr);
  EXPECT_EQ(LayerLevelPass::getCollectIndex(), 20);
  EXPECT_EQ(LayerLevelPass::getVipCollectIndex(), 20);
  // The popup adds up equal items from all the claimed steps of both tracks.
  EXPECT_EQ(multiReward()->count(0), 3);
}

TEST_F(LevelPass, SeasonEndThenCloseStartsTheNextSeason) {
  LevelStore::setCurrentLevel(205);
  // With both marks at 20 nothing is left to claim, so this test deals with the change of season
  // alone.
  LayerLevelPass::setCollectIndex(20);
  LayerLevelPass::setVipCollectIndex(20);
  ASSERT_TRUE(LayerLevelPass::isSeasonOver());
  engine::Scene* home = runScene();
  LayerLevelPassSeasonEnd* end = LayerLevelPassSeasonEnd::create();
  home->addChild(end, 1, kLevelPassSeasonEndName);
  // Set to a value that stands for no layer, so the change made by the OK button can be seen.
  SceneHome::layerToShow = -1;
  press(end, "Button_ok");
  // OK only records that a reset is due and asks for the pass to be shown next. The season changes
  // later, when the pass is closed.
  EXPECT_TRUE(LayerLevelPass::isSeasonResetPending());
  EXPECT_EQ(SceneHome::layerToShow, LayerKindLevelPass);

  // Closing takes the pass out of the scene, and the RefPtr keeps it readable for the parent check
  // at the end.
  engine::RefPtr<LayerLevelPass> pass(LayerLevelPass::create());
  home->addChild(pass.get());
  scene = home;
  press(pass.get(), "Button_close");
  // The reset is complete as soon as the close button is pressed: next season, pending flag
  // cleared, both marks at 0, icon told once.
  EXPECT_EQ(LayerLevelPass::getSeason(), 1);
  EXPECT_FALSE(LayerLevelPass::isSeasonResetPending());
  EXPECT_EQ(LayerLevelPass::getCollectIndex(), 0);
  EXPECT_EQ(LayerLevelPass::getVipCollectIndex(), 0);
  EXPECT_EQ(iconUpdates, 1);
  // The check for the next layer is not posted at the press but within the following 0.4 s.
  EXPECT_EQ(checks, 0);
  seconds(0.4f);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(pass->getParent(), nullptr);
  // Season 1 begins at level 201, so level 205 is in its first step again.
  EXPECT_FALSE(LayerLevelPass::isSeasonOver());
}

TEST_F(LevelPass, VipDeliveryOpensTheVipTrackOncePerSeason) {
  LevelStore::setCurrentLevel(45);
  // The delivery is a method of SceneBase, so a plain scene would not do here.
  auto* home = dynamic_cast<SceneBase*>(runScene(SceneBase::createScene()));
  ASSERT_NE(home, nullptr);
  scene = home;
  auto deliverAndConfirm = [&] {
    // Queues the purchase and has the scene deliver it, then confirms the popup that this opens.
    LayerCoinStore::addPendingPurchase(LayerLevelPass::kProduct, true);
    home->deliverPendingPurchases();
    LayerLevelPassActivated* popup = nullptr;
    for (engine::Node* child : home->getChildren())
      if (auto* found = dynamic_cast<LayerLevelPassActivated*>(child)) popup = found;
    ASSERT_NE(popup, nullptr);
    press(popup, "Button_ok");
    // Gives the confirmed popup time to leave before the next delivery looks for a new one.
    seconds(0.5f);
  };
  deliverAndConfirm();
  EXPECT_TRUE(LayerLevelPass::isVip());
  EXPECT_EQ(getIntSetting("flower_vip0", 0), 1);
  // The first delivery opens the VIP track at step 0, with nothing claimed yet.
  EXPECT_EQ(LayerLevelPass::getVipCollectIndex(), 0);
  // Stands for four claimed VIP steps. If the second delivery set the mark back to 0, they could
  // be claimed again.
  LayerLevelPass::setVipCollectIndex(4);
  // A second delivery in the same season reopens no claimed VIP step.
  deliverAndConfirm();
  EXPECT_EQ(LayerLevelPass::getVipCollectIndex(), 4);
}

}  // namespace

namespace {

// The rows' light follows the VIP rewards still to claim on reached steps.
TEST_F(LevelPass, RowLightsSitOnReachedRowsWithVipRewardsToClaim) {
  LevelStore::setCurrentLevel(45);
  LayerLevelPass::setVip();
  LayerLevelPass* pass = openPass();
  // Searches the node tree afresh at each call, so it can be used both before and after the claim.
  auto lit = [pass] {
    std::vector<int> rows;
    for (int i = 1; i <= LayerLevelPass::kSteps; ++i) {
      engine::Node* light = findNamedNode(findNamedNode(pass, "Row_" + std::to_string(i)), "Node_light");
      if (light && light->getChildByName("light")) rows.push_back(i);
    }
    return rows;
  };
  // Rows are named from 1 and steps count from 0: rows 1 to 4 are the steps 0 to 3 reached at
  // level 45.
  EXPECT_EQ(lit(), (std::vector<int>{1, 2, 3, 4}));
  press(pass, "Button_claim");
  // The lights go out at the press itself, without a tick and without opening the pass again.
  EXPECT_EQ(lit(), std::vector<int>{});
}

}  // namespace
