/*
 * Checks the level chest and the star chest: how counts fill them, how perks lower their goals,
 * and how opening, collecting and tips behave. Counts and perks live in settings, while the goals
 * and the stars in flight are statics shared by all tests. Binding a chest works out its goal from
 * the perk settings, so a test writes those first and binds afterwards. Collecting goes through a
 * static call that takes a chest kind, lowers the stored count and redraws the icon.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_level_chest.h"
#include "game/home/item_star_chest.h"
#include "game/home/layer_chest_open.h"
#include "tests/support/content_fixture.h"

namespace {

class Chests : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene_ = runScene();
    // The level chest's goal depends on this setting: a 20 percent perk gives 16 at 3 or 100, but
    // 8 at 2.
    setIntSetting("versions", 100);
  }
  // A chest bound to a fresh copy of the chest layout at a point of the scene.
  template <class Chest>
  Chest* bind(float x, float y) {
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(941));
    EXPECT_NE(holder, nullptr);
    holder->setPosition(x, y);
    scene_->addChild(holder);
    Chest* chest = Chest::create();
    chest->bindNode(holder, scene_);
    return chest;
  }
  static engine::Node* part(ItemChestIcon* chest, int slot) { return part(chest->holder(), slot); }
  static engine::Node* part(engine::Node* node, int slot) { return node->getChildByName(getNameById(slot)); }
  static std::string label(ItemChestIcon* chest) {
    return part(chest, 950)->getChildByName<engine::ui::Text>("Text")->getString();
  }
  // Returns -1 when the chest has no bar node, so a missing bar cannot pass for an empty one.
  static float bar(ItemChestIcon* chest) {
    return part(part(chest, 950), 4) ? dynamic_cast<engine::ui::LoadingBar*>(part(part(chest, 950), 4))->getPercent()
                                     : -1;
  }
  static void release(ItemChestIcon* chest, engine::ui::Widget* button) {
    chest->onTouch(button, engine::ui::TouchEventType::BEGAN);
    chest->onTouch(button, engine::ui::TouchEventType::ENDED);
  }
  // Goes through the view, unlike release, so the touch is dispatched as a real one would be. The
  // view expects window pixels, hence the conversion from design coordinates.
  static void touchDownAt(float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Vec2 pixel = view->designToWindow(engine::Vec2(x, y));
    view->handleTouchBegin(1, pixel.x, pixel.y);
    view->handleTouchEnd(1, pixel.x, pixel.y);
  }
  LayerChestOpen* popup() const { return scene_->getChildByName<LayerChestOpen>(ItemChestIcon::kPopupName); }
  engine::Scene* scene_ = nullptr;
};

TEST_F(Chests, TwentyWinsFillTheLevelChestAndOnlyACollectedChestIsSpent) {
  ItemLevelChest* chest = bind<ItemLevelChest>(650, 1000);
  EXPECT_EQ(chest->chestSkeleton()->getCurrentAnimationName(), "idle");
  EXPECT_FALSE(part(chest, 943)->isVisible()) << "the level chest hides its picture";
  // Five wins more than the goal: the stored count stops at 20 instead of reaching 25.
  for (int i = 0; i < 25; ++i) ItemLevelChest::addLevels(1);
  chest->refresh();
  EXPECT_EQ(ItemLevelChest::getLevels(), 20);
  EXPECT_EQ(label(chest), "20/20");
  EXPECT_EQ(chest->chestSkeleton()->getCurrentAnimationName(), "standby");
  EXPECT_TRUE(chest->openButton()->isVisible());
  EXPECT_TRUE(part(chest, 743)->isVisible());
  EXPECT_FALSE(part(chest, 950)->isVisible());
  ASSERT_NE(chest->button()->getChildByName(ItemChestIcon::kGuideName), nullptr);

  release(chest, chest->openButton());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->getChestKind(), 0);
  EXPECT_EQ(getIntSetting("level_chest_guide", 0), 1);
  EXPECT_EQ(chest->button()->getChildByName(ItemChestIcon::kGuideName), nullptr);
  EXPECT_EQ(ItemLevelChest::getLevels(), 20) << "opening alone spends nothing";
  // A second tap while the popup is up must not stack another. The children are counted by type
  // because a lookup by name returns just one match.
  release(chest, chest->button());
  int popups = 0;
  for (engine::Node* child : scene_->getChildren()) popups += dynamic_cast<LayerChestOpen*>(child) != nullptr;
  EXPECT_EQ(popups, 1);

  // A popup that goes without collecting leaves the chest full.
  popup()->removeFromParent();
  tick(2);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(ItemLevelChest::getLevels(), 20);

  // Collecting is the step that spends: 20 less the goal of 20 leaves 0. The label is read without
  // a refresh call in between.
  ItemChestIcon::collectChest(0);
  EXPECT_EQ(ItemLevelChest::getLevels(), 0);
  EXPECT_EQ(label(chest), "0/20") << "the collect redraws the icon";
  // The chest is full again, but level_chest_guide was set to 1 by the first opening, so no finger
  // appears.
  ItemLevelChest::addLevels(20);
  chest->refresh();
  EXPECT_EQ(chest->button()->getChildByName(ItemChestIcon::kGuideName), nullptr)
      << "the finger shows the first time only";
}

TEST_F(Chests, PerksLowerTheGoalsButNeverBelowOne) {
  struct Case {
    GameItem perk;
    int percent;
    int versions;
    int goal;
  };
  // The goal starts at 20 and loses the perk's percentage: 15 percent gives 17, 35 percent gives
  // 13. A perk of 100 or 150 percent would leave nothing or less, so the goal is held at 1. With
  // versions at 2 the level goals are 8 and 6, which is half of 16 and half of 13 rounded down.
  const Case cases[] = {
      {35, 10, 100, 18}, {35, 20, 100, 16}, {35, 50, 100, 10}, {35, 20, 3, 16},   {35, 20, 2, 8},    {35, 100, 100, 1},
      {35, 150, 100, 1}, {35, 15, 100, 17}, {35, 35, 100, 13}, {35, 35, 2, 6},    {36, 10, 100, 18}, {36, 20, 100, 16},
      {36, 15, 100, 17}, {36, 35, 100, 13}, {36, 50, 100, 10}, {36, 100, 100, 1},
  };
  for (const Case& c : cases) {
    setIntSetting("versions", c.versions);
    setIntSetting(("booster_count" + std::to_string(c.perk)).c_str(), c.percent);
    ItemLevelChest* level = bind<ItemLevelChest>(650, 1000);
    ItemStarChest* star = bind<ItemStarChest>(650, 900);
    const int goal = c.perk == 35 ? ItemLevelChest::levelsNeeded : ItemStarChest::starsNeeded;
    EXPECT_EQ(goal, c.goal) << c.perk << " at " << c.percent << ", versions " << c.versions;
    EXPECT_TRUE(part(c.perk == 35 ? static_cast<ItemChestIcon*>(level) : star, 159)->isVisible());
    // Both chests are bound in every round, so a perk left set would carry over into the following
    // cases.
    setIntSetting(("booster_count" + std::to_string(c.perk)).c_str(), 0);
  }
}

TEST_F(Chests, TheStarChestCountsStarsAgainstItsGoal) {
  setIntSetting("booster_count36", 20);
  setIntSetting("star_chest_star", 15);
  ItemStarChest* chest = bind<ItemStarChest>(650, 1000);
  EXPECT_EQ(label(chest), "15/16");
  // 15 of 16 is 93.75 percent; measured against the unperked goal of 20 the bar would read 75.
  EXPECT_NEAR(bar(chest), 15.0f / 16.0f * 100.0f, 0.01f) << "the bar counts against the goal, as the label";
  EXPECT_TRUE(part(chest, 943)->isVisible()) << "the star chest shows its picture while it fills";
  // The win stores its star; the home scene's flight lands it.
  ItemStarChest::storeWonStars(1);
  // The label shows the stored stars less those in flight, 16 - 1 = 15, so a redraw does not give
  // the landing away.
  chest->refresh();
  EXPECT_EQ(ItemStarChest::getStars(), 16);
  EXPECT_EQ(label(chest), "15/16") << "stored, not landed yet";
  chest->addStar();
  EXPECT_EQ(label(chest), "16/16");
  EXPECT_EQ(ItemStarChest::getStars(), 16) << "the landing stores nothing";
  chest->addStar();
  EXPECT_EQ(label(chest), "16/16") << "a landing beyond the stored stars shows nothing more";
  EXPECT_FALSE(part(chest, 943)->isVisible());
  EXPECT_FLOAT_EQ(chest->button()->getScale(), 1.0f);
  // The bump is an animation: the scale is still 1 right after the landing and drops only once
  // frames pass.
  tick(3);
  EXPECT_LT(chest->button()->getScale(), 1.0f) << "the button bumps";

  setIntSetting("booster_count36", 0);
  // No chest is bound after the perk is cleared, so the static goal would still be 16 and has to
  // be set by hand.
  ItemStarChest::starsNeeded = 20;
  setIntSetting("star_chest_star", 19);
  ItemStarChest::addStars(5);
  EXPECT_EQ(ItemStarChest::getStars(), 20);
  setIntSetting("star_chest_star", 19);
  // Of three stars won at 19 only one fits under 20, and only that one is put in flight.
  ItemStarChest::storeWonStars(3);
  EXPECT_EQ(ItemStarChest::getStars(), 20);
  EXPECT_EQ(ItemStarChest::starsInFlight, 1) << "the flight shows what the goal let in";
  // Stars left in flight would be held back from the labels of later star chests.
  ItemStarChest::starsInFlight = 0;
  setIntSetting("star_chest_star", -4);
  EXPECT_EQ(ItemStarChest::getStars(), 0) << "a stored count below 0 reads 0";
  setIntSetting("level_chest_level", -4);
  EXPECT_EQ(ItemLevelChest::getLevels(), 0);
  ItemStarChest::addStars(-3);
  EXPECT_EQ(ItemStarChest::getStars(), 0);
}

TEST_F(Chests, ACollectTakesOffTheGoalTheBarShowed) {
  // A perk won after the count was stored lowers the goal below it; the collect
  // keeps what lies above the goal instead of dropping it.
  struct Case {
    int kind;
    int perk;
    int stored;
    int after;
  } cases[] = {
      {ItemLevelChest::kChestKind, 20, 19, 3}, {ItemStarChest::kChestKind, 20, 19, 3},
      {ItemStarChest::kChestKind, 20, 16, 0},  {ItemStarChest::kChestKind, 20, 40, 16},
      {ItemStarChest::kChestKind, 0, 20, 0},   {ItemLevelChest::kChestKind, 0, 20, 0},
  };
  for (const Case& c : cases) {
    const bool star = c.kind == ItemStarChest::kChestKind;
    SCOPED_TRACE(testing::Message() << (star ? "star" : "level") << " chest, perk " << c.perk << ", " << c.stored);
    setIntSetting(star ? "booster_count36" : "booster_count35", c.perk);
    setIntSetting(star ? "star_chest_star" : "level_chest_level", c.stored);
    // Binding has to come before the collect, as it brings the static goal in line with this
    // case's perk.
    ItemChestIcon* chest =
        star ? static_cast<ItemChestIcon*>(bind<ItemStarChest>(650, 1000)) : bind<ItemLevelChest>(650, 1000);
    ItemChestIcon::collectChest(c.kind);
    EXPECT_EQ(star ? ItemStarChest::getStars() : ItemLevelChest::getLevels(), c.after);
    chest->getParent()->removeChild(chest);
  }
}

TEST_F(Chests, TipsCloseEachOtherAndAnyTouchClosesThem) {
  ItemLevelChest* level = bind<ItemLevelChest>(650, 1000);
  ItemStarChest* star = bind<ItemStarChest>(650, 880);
  release(level, level->button());
  EXPECT_TRUE(level->isTipOpen());
  EXPECT_TRUE(part(level, 947)->isVisible());
  release(star, star->button());
  EXPECT_TRUE(star->isTipOpen());
  EXPECT_FALSE(level->isTipOpen());
  // isTipOpen turns false at once, while the node stays visible during the closing; 30 frames are
  // half a second, enough to outlast it.
  tick(30);
  EXPECT_FALSE(part(level, 947)->isVisible()) << "a closed tip hides after 1/3 s";
  release(level, level->button());
  // The point lies far from both chests, so the tip closes without its own button being touched.
  touchDownAt(100, 100);
  EXPECT_FALSE(level->isTipOpen());
  EXPECT_FALSE(star->isTipOpen());
  // Left alone, an open tip closes after 2.5 s.
  release(star, star->button());
  // The checks bracket the 2.5 s, which is 150 frames: still open after 140, closed after 160.
  tick(60 * 2 + 20);
  EXPECT_TRUE(star->isTipOpen());
  tick(20);
  EXPECT_FALSE(star->isTipOpen());
}

}  // namespace
