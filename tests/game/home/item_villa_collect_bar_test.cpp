/*
 * Binds the villa collect bar to its layout, advances time by ticks and checks the label, percent,
 * badge and gift popups. Drawing and completing are separate paths: binding or refreshing draws
 * the stored piece count, while storeCompletion writes the stage, credits the gift and leaves a
 * copy of it in the static giftToShow. flyToBar then runs the timed display, which ends with a
 * LayerChestReward on the bar's parent. Settings and statics outlive a bar, so the stored piece
 * count has to be in place before the bar is bound.
 */
#include "game/home/item_villa_collect_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_villa_entry.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/shop/layer_reward_popup.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kFps = 60;

// The villa number goes into the key as it is, so villa -1 uses furnitureIndex_-1 and can hold
// values of its own in the tests of villas outside the table.
std::string builtKey(int villa) { return "furnitureIndex_" + std::to_string(villa); }
std::string stageKey(int villa) { return "villaCollectTimes_" + std::to_string(villa); }

// scene_ and holder_ are plain pointers to nodes of the running scene. holder_ is the layout of
// the latest bind(), so button(), progress(), percent() and badge() read the newest bar when a
// test binds several in a loop.
class VillaBar : public quillow::test::EngineFixture {
 protected:
  // The flag and the pending gift are static, so they are cleared before and after a test; a gift
  // left by one test would otherwise be there at the start of the next.
  void SetUp() override {
    EngineFixture::SetUp();
    ItemVillaCollectBar::bShowVillaGift = false;
    ItemVillaCollectBar::giftToShow.reset();
    scene_ = runScene();
  }
  void TearDown() override {
    ItemVillaCollectBar::bShowVillaGift = false;
    ItemVillaCollectBar::giftToShow.reset();
    EngineFixture::TearDown();
  }

  // A second call adds another holder beside the first one, which stays on the scene. The scene is
  // passed to bindNode as the parent, which is where gifts() later looks for the popup.
  ItemVillaCollectBar* bind(int villa) {
    holder_ = engine::LayoutReader::createNode(getNameById(1008));
    EXPECT_NE(holder_, nullptr);
    scene_->addChild(holder_);
    ItemVillaCollectBar* bar = ItemVillaCollectBar::create();
    bar->bindNode(holder_, villa, scene_);
    return bar;
  }
  engine::Node* button() const { return childBySlot(holder_, 385); }
  std::string progress() const { return dynamic_cast<engine::ui::Text*>(childBySlot(button(), 1010))->getString(); }
  float percent() const { return dynamic_cast<engine::ui::LoadingBar*>(childBySlot(button(), 4))->getPercent(); }
  engine::Node* badge() const { return childBySlot(button(), 836); }
  std::string badgeText() const { return badge()->getChildByName<engine::ui::Text>("Text")->getString(); }
  // A key that was never written reads as 0, the stage of a villa still being built.
  int stage(int villa) const { return getIntSetting(stageKey(villa).c_str(), 0); }
  // The gift popups on the scene.
  int gifts() const {
    // Looks at direct children of the scene only, and adds 1 for a child whose cast to
    // LayerChestReward succeeds.
    int n = 0;
    for (const engine::Node* child : scene_->getChildren())
      n += dynamic_cast<const LayerChestReward*>(child) != nullptr;
    return n;
  }
  // Adding 0.5 rounds to the nearest tick: 1.35 s becomes 81 ticks and 0.5 s becomes 30.
  void seconds(double s) { tick(static_cast<int>(s * kFps + 0.5)); }

  testing_support::LogCapture log;  // the sample assets have no sounds
  engine::Scene* scene_ = nullptr;
  engine::Node* holder_ = nullptr;
};

// Pieces built against the target, the percent, and the pieces the stars buy.
TEST_F(VillaBar, ShowsProgressAndWhatTheStarsBuy) {
  // The percent is built over target, so 12 of 29 gives 41.3793. The badge is limited by the
  // pieces left as well as by the stars: in villa 0, 10 stars buy 3 pieces at the start, but with
  // 23 of 24 built even 30 stars show 1. With nothing left, as in 26/26, it is 0.
  const struct {
    int villa;
    int built;
    int stars;
    const char* label;
    float percent;
    int badge;
  } cases[] = {
      {1, 12, 40, "12/29", 41.3793f, 6}, {1, 12, 0, "12/29", 41.3793f, 0}, {0, 0, 10, "0/24", 0, 3},
      {0, 23, 30, "23/24", 95.8333f, 1}, {4, 26, 100, "26/26", 100, 0},    {2, 5, 5, "5/27", 18.5185f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "villa " << c.villa << " built " << c.built << " stars " << c.stars);
    // Both values are stored before bind() because the bar draws from them as it is bound; no
    // refresh follows here.
    setIntSetting(builtKey(c.villa).c_str(), c.built);
    GameVilla::setStarCount(c.stars);
    ItemVillaCollectBar* bar = bind(c.villa);
    EXPECT_EQ(progress(), c.label);
    // The expected percents are rounded to four decimals, so they are compared within a tolerance.
    EXPECT_NEAR(percent(), c.percent, 0.001);
    EXPECT_EQ(bar->canBuildCount(), c.badge);
    EXPECT_EQ(badge()->isVisible(), c.badge > 0);
    if (c.badge > 0) {
      EXPECT_EQ(badgeText(), std::to_string(c.badge));
    }
  }
}

// Villa 0 carries the number 2 in its title, so the shown number must not be taken for the index
// used in the settings keys.
TEST_F(VillaBar, TheTitleNamesTheVilla) {
  bind(0);
  EXPECT_EQ(button()->getChildByName<engine::ui::Text>("Text")->getString(), getStringById(292) + "2");
}

// A purchase of the last piece stores the villa's stage 1 and its gift at
// once; 1.3 s later the animated refresh shows it, 0.5 s on the bar shows
// built/built at 100 %; the gift follows, 2.4 s later for villas 0..3 (with the
// villa-view flag), 1 s later for villa 4.
TEST_F(VillaBar, TheLastPieceCompletesTheVillaOnce) {
  // pieces is the villa's full target. giftDelay counts from the moment the bar has filled, not
  // from the purchase.
  const struct {
    int villa;
    int pieces;
    double giftDelay;
    bool flag;
  } cases[] = {{0, 24, 2.4, true}, {3, 26, 2.4, true}, {4, 26, 1.0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.villa);
    ItemVillaCollectBar::bShowVillaGift = false;
    setIntSetting(builtKey(c.villa).c_str(), c.pieces - 1);
    EXPECT_FALSE(ItemVillaCollectBar::storeCompletion(c.villa)) << "a piece short";
    setIntSetting(builtKey(c.villa).c_str(), c.pieces);
    ItemVillaCollectBar* bar = bind(c.villa);
    // Gifts and coins are compared with their values at this point, since the scene and the coin
    // balance carry over from one case to the next.
    const int giftsBefore = gifts();
    EXPECT_EQ(stage(c.villa), 0) << "a plain refresh completes nothing";
    const int coins = ItemStore::getCount(ItemStore::kCoins);
    ASSERT_TRUE(ItemVillaCollectBar::storeCompletion(c.villa));
    EXPECT_EQ(stage(c.villa), 1) << "stored with the purchase";
    ASSERT_TRUE(ItemVillaCollectBar::giftToShow.has_value());
    // The coin amount is drawn at random, so the test takes it from giftToShow instead of
    // expecting a fixed number.
    const int giftCoins = ItemVillaCollectBar::giftToShow->coins;
    EXPECT_EQ(ItemStore::getCount(ItemStore::kCoins), coins + giftCoins) << "the gift with the stage";
    EXPECT_FALSE(ItemVillaCollectBar::storeCompletion(c.villa)) << "once";
    bar->flyToBar(engine::Vec2(10, 10));
    // The refresh is due at 1.3 s, or 78 ticks, and this wait runs 81. The 0.5 s after it
    // therefore ends 3 ticks after the bar has filled.
    seconds(1.35);
    seconds(0.5);
    EXPECT_EQ(progress(), std::to_string(c.pieces) + "/" + std::to_string(c.pieces));
    EXPECT_FLOAT_EQ(percent(), 100);
    EXPECT_EQ(ItemVillaCollectBar::bShowVillaGift, c.flag);
    // This wait and the next one lie on either side of the opening. For a delay of 2.4 s they end
    // 4.15 s and 4.35 s after flyToBar, around 1.3 + 0.5 + 2.4 = 4.2 s.
    seconds(c.giftDelay - 0.1);
    EXPECT_EQ(gifts(), giftsBefore);
    seconds(0.2);
    EXPECT_EQ(gifts(), giftsBefore + 1) << "the gift opens on the bar's parent";
    // Flying to the bar of a finished villa may only redraw it. The 5 s also give the first popup
    // time to leave, which is why the count falls back to giftsBefore.
    bar->flyToBar(engine::Vec2());
    seconds(5.0);
    EXPECT_EQ(stage(c.villa), 1) << "a finished villa never completes again";
    EXPECT_EQ(gifts(), giftsBefore) << "the first gift went, no second came";
    EXPECT_EQ(ItemStore::getCount(ItemStore::kCoins), coins + giftCoins) << "the popup only showed the gift";
  }
}

// The bar gone before it shows the completion (the home scene left, the
// process killed): the stage and the gift stay stored, once.
TEST_F(VillaBar, TheGiftIsKeptWhenTheBarGoesBeforeShowingIt) {
  // The bar goes before its refresh, during the fill that starts at 1.3 s, and after the fill but
  // before the gift would open at 4.2 s.
  for (double goneAfter : {0.0, 1.4, 2.0}) {
    SCOPED_TRACE(goneAfter);
    // The round before stored stage 1, with which storeCompletion would return false, so the stage
    // goes back to 0.
    setIntSetting(stageKey(1).c_str(), 0);
    setIntSetting(builtKey(1).c_str(), 29);
    ItemVillaCollectBar* bar = bind(1);
    const int coins = ItemStore::getCount(ItemStore::kCoins);
    ASSERT_TRUE(ItemVillaCollectBar::storeCompletion(1));
    // Copied by value, so the check at the end does not depend on what the static holds by then.
    const ItemVillaCollectBar::Gift gift = *ItemVillaCollectBar::giftToShow;
    bar->flyToBar(engine::Vec2());
    seconds(goneAfter);
    bar->removeFromParent();
    holder_->removeFromParent();
    // Well past 4.2 s, so a timer that outlived the bar would have opened its popup by now and
    // gifts() would count it.
    seconds(8.0);
    EXPECT_EQ(gifts(), 0);
    EXPECT_EQ(stage(1), 1);
    EXPECT_EQ(ItemStore::getCount(ItemStore::kCoins), coins + gift.coins);
  }
}

// The gift's three draws in order, at the purchase: coins 5000 + (r mod 4) x
// 1000, booster r mod 2 with r mod 2 + 1, timer 7 + r mod 4 for 30 minutes.
TEST_F(VillaBar, TheGiftDrawsItsThreeRewards) {
  setIntSetting(builtKey(1).c_str(), 29);
  ItemVillaCollectBar* bar = bind(1);
  // The expected rewards are drawn from the same seed in the same order, and the seed is then set
  // again so that storeCompletion gets the same sequence. A draw added or moved there shifts the
  // values after it. A first remainder of 3, for example, means 5000 + 3 x 1000 = 8000 coins. The
  // bar is bound before seeding, so binding cannot use up any of these draws.
  engine::Random::seed(11);
  const int coins = 5000 + (engine::Random::next() % 4) * 1000;
  const int booster = engine::Random::next() % 2;
  const int boosterCount = engine::Random::next() % 2 + 1;
  const int timer = 7 + engine::Random::next() % 4;
  engine::Random::seed(11);
  const int boostersBefore = ItemStore::getCount(booster);
  ASSERT_TRUE(ItemVillaCollectBar::storeCompletion(1));
  EXPECT_EQ(ItemStore::getCount(booster), boostersBefore + boosterCount);
  bar->flyToBar(engine::Vec2());
  // 4.3 s in all, 0.1 s after the gift is due.
  seconds(1.3 + 0.5 + 2.5);
  const LayerChestReward* gift = nullptr;
  for (const engine::Node* child : scene_->getChildren())
    if (auto* g = dynamic_cast<const LayerChestReward*>(child)) gift = g;
  ASSERT_NE(gift, nullptr);
  // Slot 0 holds the coins, slot 1 the booster and slot 2 the timer, whose count is minutes and
  // not pieces.
  EXPECT_EQ(gift->getItem(0), 14);
  EXPECT_EQ(gift->getCount(0), coins);
  EXPECT_EQ(gift->getItem(1), booster);
  EXPECT_EQ(gift->getCount(1), boosterCount);
  EXPECT_EQ(gift->getItem(2), timer);
  EXPECT_EQ(gift->getCount(2), 30);
  // On this plain scene the fly targets are all the point (-1000, -1000); on the home scene slot 0
  // gets the coin counter instead.
  for (const engine::Vec2& point : gift->flyTargets) EXPECT_EQ(point, engine::Vec2(-1000, -1000));
}

// Finished or unknown states are drawn full and never complete: stage 1's
// target -1, stages 2 and 3 with target 0, a stage past the table, a villa outside it.
TEST_F(VillaBar, FinishedStatesShowFullAndCompleteNothing) {
  // The built counts are free values here, because a full bar repeats the count on both sides of
  // the slash. Villa 2 at stage 3 expects 0/0 at 100 %, so the percent cannot come from dividing
  // the two.
  const struct {
    int villa;
    int stage;
    int built;
  } cases[] = {{0, 1, 24}, {1, 2, 3}, {2, 3, 0}, {2, 9, 7}, {7, 0, 12}, {-1, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "villa " << c.villa << " stage " << c.stage);
    setIntSetting(builtKey(c.villa).c_str(), c.built);
    setIntSetting(stageKey(c.villa).c_str(), c.stage);
    // Plenty of stars, so a hidden badge cannot be explained by an empty balance.
    GameVilla::setStarCount(100);
    ItemVillaCollectBar* bar = bind(c.villa);
    const int giftsBefore = gifts();
    EXPECT_FALSE(ItemVillaCollectBar::storeCompletion(c.villa));
    // The animated refresh is the path that shows a completion. A gift started by it would open
    // after 0.5 + 2.4 = 2.9 s, so the 4 s wait is long enough to notice one.
    bar->refresh(true);
    seconds(4.0);
    EXPECT_EQ(progress(), std::to_string(c.built) + "/" + std::to_string(c.built));
    EXPECT_FLOAT_EQ(percent(), 100);
    EXPECT_EQ(stage(c.villa), c.stage);
    EXPECT_EQ(gifts(), giftsBefore);
    EXPECT_FALSE(ItemVillaCollectBar::bShowVillaGift);
    // The badge is checked only for villas outside 0..4; for a finished villa inside the table the
    // test leaves its state open.
    if (c.villa < 0 || c.villa > 4) {
      EXPECT_FALSE(badge()->isVisible()) << "nothing to buy";
    }
  }
}

TEST_F(VillaBar, AReleaseAsksForTheVillaView) {
  int asked = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view", [&asked](engine::Ref*) { ++asked; });
  ItemVillaCollectBar* bar = bind(0);
  auto* widget = dynamic_cast<engine::ui::Widget*>(button());
  ASSERT_NE(widget, nullptr);
  // onTouch is called directly, without a hit test. A press that ends in CANCELED must post
  // nothing; the ENDED event alone asks for the view.
  bar->onTouch(widget, engine::ui::TouchEventType::BEGAN);
  EXPECT_EQ(widget->getColor(), engine::Color3B(255, 255, 255)) << "no tint";
  bar->onTouch(widget, engine::ui::TouchEventType::CANCELED);
  EXPECT_EQ(asked, 0);
  bar->onTouch(widget, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(asked, 1);
  // The observer holds a reference to the local counter, so it has to be removed before this
  // function returns.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// With the villa open the home scene binds the bar for the current villa; a
// purchase of its last piece opens the gift on the home scene, flying to the
// coin counter, and the entry shows the star balance under its name.
TEST_F(VillaBar, OnTheHomeSceneTheGiftFliesToTheCoinCounter) {
  // The second area finished opens the villa; villa 2 is the current one.
  std::string config = "1";
  // The string has one value per entry, joined by asterisks. It already holds entry 0, so the loop
  // starts at 1; entries 21 to 35 become 1 and the others 0.
  for (int entry = 1; entry < LayerBuild::kConfigSize; ++entry) config += entry >= 21 && entry <= 35 ? "*1" : "*0";
  setStringSetting("build_config", config);
  // The configs are static, so entries left by an earlier test are dropped before the scene is
  // built from the string stored above.
  LayerBuild::configs.clear();
  setIntSetting("maxPetIndex", 2);
  GameVilla::setStarCount(12);
  // 27 is the full target of villa 2, so storeCompletion(2) can succeed below without another
  // purchase.
  setIntSetting(builtKey(2).c_str(), 27);
  SceneHome* home = SceneHome::createScene();
  runScene(home);
  ASSERT_TRUE(GameVilla::isShow);
  ASSERT_EQ(GameVilla::m_petIndex, 2);
  ItemVillaCollectBar* bar = nullptr;
  for (engine::Node* child : home->getChildren())
    if (auto* found = dynamic_cast<ItemVillaCollectBar*>(child)) bar = found;
  ASSERT_NE(bar, nullptr);
  auto* entry = dynamic_cast<ItemVillaEntry*>(home->getChildByName(getNameById(579)));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(ItemVillaCollectBar::storeCompletion(2));
  bar->flyToBar(engine::Vec2());
  // 0.1 s after the gift is due at 4.2 s.
  seconds(1.3 + 0.5 + 2.4 + 0.1);
  EXPECT_EQ(stage(2), 1);
  LayerChestReward* gift = nullptr;
  for (engine::Node* child : home->getChildren())
    if (auto* found = dynamic_cast<LayerChestReward*>(child)) gift = found;
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->flyTargetOf(0), coinCounterTarget(home));
  EXPECT_TRUE(ItemVillaCollectBar::bShowVillaGift);
}

}  // namespace
