/*
 * Drives the home scene through the whole building flow with simulated touches and counted frames.
 * A test stores a progress and a star count, opens the home, buys a row of the offer, waits for
 * the popup to hand the item over, then picks and confirms a style. Purchase, reward and area
 * switch are expected to be stored in the touch that causes them, before any animation runs, and
 * two tests remove the popup or the home midway to show it. The length of each wait decides which
 * stage a check sees.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/house/layer_build_not_enough.h"
#include "game/house/layer_build_reward.h"
#include "game/house/layer_build_select.h"
#include "game/house/node_build_button.h"
#include "game/level/level_store.h"
#include "tests/game/house/house_test_support.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 per second: 0.3 gives 18 and 1.5 gives 90. The added half
// keeps a product just under a whole number from losing a frame.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

constexpr float kBuildSeconds = 1.5f;  // the sample item skeletons' "ani_" animations

// Presets static members that outlive a test and puts back those that would reach the next one.
// configs is emptied on both sides, so no progress held in memory passes from test to test.
class HouseScreens : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    SceneHome::fromType = EnterFromStartUp;
    ItemStarMeter::starsCount = 0;
    GameVilla::isShow = false;
    LayerDailyReward::hasShow = true;
    LayerBuild::configs.clear();
  }
  void TearDown() override {
    GameVilla::isShow = false;
    LayerDailyReward::hasShow = false;
    LayerBuild::configs.clear();
    ContentFixture::TearDown();
  }
  // Progress, stars and level are stored before the scene is created, because what it shows comes
  // from them. A test may call this again in a loop; each call runs a new scene in place of the
  // last.
  SceneHome* home(int stars, int area = 0, const std::map<int, int>& areaZero = {},
                  const std::map<int, int>& areaOne = {}) {
    house_test::storeBuildConfig(area, areaZero, areaOne);
    GameVilla::setStarCount(stars);
    LevelStore::setCurrentLevel(12);
    SceneHome* scene = SceneHome::createScene();
    EXPECT_NE(scene, nullptr);
    runScene(scene);
    tick(frames(1.0f));
    return scene;
  }
  static LayerBuild* screen(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren())
      if (auto* layer = dynamic_cast<LayerBuild*>(child)) return layer;
    return nullptr;
  }
  // Gives null both when no child has that name and when the child is of another type, so tests
  // use it for presence and absence alike.
  template <class Popup>
  static Popup* popup(engine::Node* scene, const char* name) {
    return dynamic_cast<Popup*>(scene->getChildByName(name));
  }
  // A release on the button as its handler gets it.
  template <class Owner>
  static void release(Owner* owner, engine::Node* button) {
    // A fatal assert leaves this helper only; the test that called it goes on.
    ASSERT_NE(owner, nullptr);
    ASSERT_NE(button, nullptr);
    owner->onTouch(button, engine::ui::TouchEventType::ENDED);
  }
  // Style indexes start at 0 here, while the stored entry and the ani_ names use the index plus 1.
  static engine::Node* styleButton(LayerBuild* build, int style) {
    engine::Node* inner = childBySlot(childBySlot(build->getChildren().front(), 3083), 96);
    return inner ? inner->getChildByName("Button_style_" + std::to_string(style)) : nullptr;
  }
  static engine::Node* confirmButton(LayerBuild* build) {
    return childBySlot(childBySlot(childBySlot(build->getChildren().front(), 3083), 96), 7);
  }
  // Opens the offer from the building screen and buys its row.
  LayerBuildSelect* buyRow(SceneHome* scene, int row) {
    // Payment and record happen inside the buy touch, so a caller can check both without running a
    // frame. The offer is returned even when there were too few stars.
    release(screen(scene), screen(scene)->getBuildButton());
    auto* offer = popup<LayerBuildSelect>(scene, "LayerBuildSelect");
    EXPECT_NE(offer, nullptr);
    if (!offer) return nullptr;
    release(offer, offer->getBuyButton(row));
    return offer;
  }
  // Buys the first offered item, waits for the flight and confirms the style.
  void buyAndConfirm(SceneHome* scene, int style) {
    buyRow(scene, 0);
    // These 150 frames cover the popup's flight, after which the screen has the item selected for
    // the style and confirm buttons. No frame runs after the confirm, so callers see what that
    // touch alone did.
    tick(frames(2.5f));
    LayerBuild* build = screen(scene);
    release(build, styleButton(build, style));
    release(build, confirmButton(build));
  }
};

TEST_F(HouseScreens, BackdropShowsTheBuiltItemsLoopingTheirStyle) {
  // The stored entries 1, 3 and 2 pick the looping animation, so item 4 plays ani_3_stop. An item
  // whose entry is 0 keeps its skeleton hidden.
  SceneHome* scene = home(0, 0, {{0, 1}, {4, 3}, {18, 2}});
  LayerBuild* build = screen(scene);
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->getLocalZOrder(), -2);
  for (int item = 0; item < 19; ++item) {
    engine::SkeletonAnimation* skeleton = build->getItemSkeleton(item);
    ASSERT_NE(skeleton, nullptr) << item;
    const bool built = item == 0 || item == 4 || item == 18;
    EXPECT_EQ(skeleton->isVisible(), built) << item;
    if (!built) continue;
    {
      const int style = item == 0 ? 1 : item == 4 ? 3 : 2;
      EXPECT_EQ(skeleton->getCurrentAnimationName(), "ani_" + std::to_string(style) + "_stop") << item;
      EXPECT_TRUE(skeleton->getCurrent()->getLoop()) << item;
    }
  }
  EXPECT_EQ(build->getItemHolder()->getChildByName("stars"), nullptr) << "no selection, no preview";
}

TEST_F(HouseScreens, OfferRowsFollowTheBuiltItems) {
  struct Case {
    const char* name;
    std::map<int, int> built;
    std::array<int, 3> rows;
  };
  std::map<int, int> allButTwo = house_test::firstItems(19);
  allButTwo.erase(15);
  allButTwo.erase(16);
  // An empty row is -1. With nothing built the popup offers item 3 alone, though getOfferedItems
  // gives 3, 17 and 18 for that state; from the first built item on it fills up to three rows.
  const std::vector<Case> cases{
      {"new player", {}, {3, -1, -1}},
      {"after the first item", {{3, 1}}, {17, 18, 0}},
      {"two left", allButTwo, {15, 16, -1}},
      {"none left", house_test::firstItems(19), {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SceneHome* scene = home(0, 0, c.built);
    release(screen(scene), screen(scene)->getBuildButton());
    auto* offer = popup<LayerBuildSelect>(scene, "LayerBuildSelect");
    ASSERT_NE(offer, nullptr) << c.name;
    EXPECT_EQ(offer->getOffered(), c.rows) << c.name;
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(offer->getBuyButton(row)->getParent()->isVisible(), c.rows[static_cast<std::size_t>(row)] >= 0)
          << c.name << " row " << row;
  }
}

TEST_F(HouseScreens, PurchasePaysAndRecordsInOneTouch) {
  struct Case {
    const char* name;
    int area;
    int stars;
    int starsAfter;
    bool bought;
  };
  const std::vector<Case> cases{
      {"exact stars in area 0", 0, 3, 0, true},
      {"one short in area 0", 0, 2, 2, false},
      {"exact stars in area 1", 1, 6, 0, true},
      {"one short in area 1", 1, 5, 5, false},
  };
  for (const Case& c : cases) {
    // The area 1 rows start with all 19 items of area 0 built. The first offer is then item 0 for
    // 6 stars, against item 3 for 3 stars in area 0.
    SceneHome* scene = home(c.stars, c.area, c.area == 1 ? house_test::firstItems(19) : std::map<int, int>{});
    const int item = c.area == 0 ? 3 : 0;
    LayerBuildSelect* offer = buyRow(scene, 0);
    ASSERT_NE(offer, nullptr) << c.name;
    EXPECT_EQ(GameVilla::getStarCount(), c.starsAfter) << c.name;
    EXPECT_EQ(LayerBuild::isItemBuilt(c.area, item), c.bought) << c.name << ": recorded in the same touch";
    EXPECT_EQ(popup<LayerBuildNotEnough>(scene, "LayerBuildNotEnough") != nullptr, !c.bought) << c.name;
    tick(frames(0.5f));
    if (!c.bought) {
      EXPECT_EQ(popup<LayerBuildSelect>(scene, "LayerBuildSelect"), nullptr) << c.name;
    }
  }
}

TEST_F(HouseScreens, FlightCutShortKeepsTheItemBought) {
  SceneHome* scene = home(3);
  LayerBuildSelect* offer = buyRow(scene, 0);
  ASSERT_NE(offer, nullptr);
  tick(frames(0.3f));
  // After 18 frames the popup is still flying. Removing it stops the hand-over, and 3 more
  // seconds, longer than a full flight, show that nothing makes up for it later.
  offer->removeFromParent();
  tick(frames(3.0f));
  // Forces the next check to read the stored setting instead of the list in memory.
  LayerBuild::configs.clear();
  EXPECT_TRUE(LayerBuild::isItemBuilt(0, 3));
  EXPECT_EQ(GameVilla::getStarCount(), 0);
  EXPECT_EQ(screen(scene)->getSelectedItem(), -1) << "the building screen was never handed the item";
}

TEST_F(HouseScreens, PurchaseStepSelectsTheItemWithStyleZero) {
  SceneHome* scene = home(3);
  buyRow(scene, 0);
  tick(frames(2.5f));
  EXPECT_EQ(popup<LayerBuildSelect>(scene, "LayerBuildSelect"), nullptr) << "the popup went after its flight";
  LayerBuild* build = screen(scene);
  EXPECT_EQ(build->getSelectedItem(), 3);
  EXPECT_EQ(build->getSelectedStyle(), 0);
  // The selection light is numbered from 1: style 0 plays select_light_1, and touching style 1
  // changes it to select_light_2.
  EXPECT_EQ(build->getItemSkeleton(3)->getCurrentAnimationName(), "select_light_1");
  ASSERT_NE(build->getItemHolder()->getChildByName("stars"), nullptr);
  release(build, styleButton(build, 1));
  EXPECT_EQ(build->getItemSkeleton(3)->getCurrentAnimationName(), "select_light_2");
}

TEST_F(HouseScreens, ConfirmStoresTheStyleAndSmokesForSomeItems) {
  struct Case {
    const char* name;
    int area;
    std::map<int, int> built;
    int item;
    const char* smoke;
  };
  // Each case leaves exactly one item first in offer order.
  auto areaZeroUpTo = [](int item) {
    std::map<int, int> built;
    for (int k = 0; k < 19; ++k) {
      const int offered = LayerBuild::offerOrder0[static_cast<std::size_t>(k)];
      // Everything ahead of the wanted item counts as built: for item 18 that is 3 and 17, for
      // item 3 nothing.
      if (offered == item) break;
      built[offered] = 1;
    }
    return built;
  };
  std::vector<Case> cases;
  // In area 0 these seven items bring smoke with the build, each from a file numbered one higher,
  // so item 18 loads AbuildSmoke_19. Item 2 and the first item of area 1 are the cases without
  // smoke.
  for (int item : {0, 1, 3, 6, 8, 12, 18}) cases.push_back({"smoking item", 0, areaZeroUpTo(item), item, nullptr});
  cases.push_back({"item 2", 0, areaZeroUpTo(2), 2, nullptr});
  cases.push_back({"area 1", 1, house_test::firstItems(19), 0, nullptr});
  for (Case& c : cases) {
    const bool smokes = c.area == 0 && c.item != 2;
    const std::string smokeFile = "att_online/att_hold/AbuildSmoke_" + std::to_string(c.item + 1) + ".skel";
    SceneHome* scene = home(6, c.area, c.area == 0 ? c.built : house_test::firstItems(19));
    buyAndConfirm(scene, 2);
    EXPECT_EQ(LayerBuild::getItemEntry(c.area, c.item), 3) << c.name << " " << c.item << ": style index 2 stores 3";
    LayerBuild* build = screen(scene);
    EXPECT_EQ(build->getItemSkeleton(c.item)->getCurrentAnimationName(), "ani_3") << c.item;
    auto* smoke = dynamic_cast<engine::SkeletonAnimation*>(build->getItemHolder()->getChildByName("smoke"));
    EXPECT_EQ(smoke != nullptr, smokes) << c.name << " " << c.item;
    if (smoke) {
      EXPECT_EQ(smoke->getSkeletonFile(), smokeFile);
    }
  }
}

TEST_F(HouseScreens, BarsComeBackAfterTheBuildAndAConfirmActsOnce) {
  SceneHome* scene = home(3);
  buyAndConfirm(scene, 0);
  LayerBuild* build = screen(scene);
  const std::string saved = getStringSetting("build_config", "");
  // The second release comes while the build animation plays and must not change what is stored.
  release(build, confirmButton(build));
  EXPECT_EQ(getStringSetting("build_config", ""), saved);
  tick(frames(kBuildSeconds) + frames(kBuildSeconds / 2));
  EXPECT_TRUE(LayerBuild::isBuildGuideShown()) << "the bars came back and their guide was asked once";
  EXPECT_EQ(popup<LayerBuildReward>(scene, "LayerBuildReward"), nullptr);
}

TEST_F(HouseScreens, LastItemPlaysTheAreaCompleteAndOpensTheReward) {
  std::map<int, int> built = house_test::firstItems(19);
  built.erase(16);
  SceneHome* scene = home(3, 0, built);
  const int coins = ItemCoins::getCoins();
  buyAndConfirm(scene, 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 5000) << "stored at the confirm";
  LayerBuild* build = screen(scene);
  // The repeated confirm must not credit another 5000 coins. The children are counted after it, so
  // the count includes the colour layer and the area animation.
  release(build, confirmButton(build));
  std::size_t children = build->getChildrenCount();
  // Build and area animation take 348 frames together. The check at 346 finds no reward and the
  // one at 349 finds it, which pins the moment to within three frames.
  tick(frames(kBuildSeconds + 4.3f) - 2);
  EXPECT_EQ(popup<LayerBuildReward>(scene, "LayerBuildReward"), nullptr);
  EXPECT_EQ(build->getChildrenCount(), children) << "the colour layer and the animation are up";
  tick(3);
  ASSERT_NE(popup<LayerBuildReward>(scene, "LayerBuildReward"), nullptr);
  EXPECT_EQ(build->getChildrenCount(), children - 2) << "the colour layer and the animation went";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 5000) << "one reward popup, credited once";
  tick(frames(10));
  EXPECT_EQ(ItemCoins::getCoins(), coins + 5000);
}

TEST_F(HouseScreens, TallScreenRaisesTheTopBarAndTheAreaAnimation) {
  // Goes before home(), which lays out the top bar, and is set back to 0 at the end so that later
  // tests get the normal screen.
  setTallScreen(1);
  std::map<int, int> built = house_test::firstItems(19);
  built.erase(16);
  SceneHome* scene = home(3, 0, built);
  LayerBuild* build = screen(scene);
  EXPECT_FLOAT_EQ(childBySlot(build->getChildren().front(), 3092)->getPositionY(), 160);
  buyAndConfirm(scene, 0);
  engine::SkeletonAnimation* complete = nullptr;
  for (engine::Node* child : build->getChildren())
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child)) complete = skeleton;
  ASSERT_NE(complete, nullptr);
  EXPECT_FLOAT_EQ(complete->getPositionY(), 720);
  setTallScreen(0);
}

TEST_F(HouseScreens, TheLastConfirmStoresTheRewardAndTheAreaSwitchThePopupOnlyShows) {
  struct Case {
    const char* name;
    int area;
    bool moves;
  };
  const std::vector<Case> cases{{"area 0", 0, true}, {"area 1", 1, false}};
  // Each area runs twice: once through to the claim, and once with the home replaced right after
  // the confirm. Both must leave the same stored result, because the popup only shows what the
  // confirm has already saved.
  for (bool claim : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (claim ? ", claimed" : ", home gone after the confirm"));
      std::map<int, int> area0 = house_test::firstItems(19);
      std::map<int, int> area1;
      // Either area is left one item short: area 0 without item 16, area 1 with 14 of its 15.
      if (c.area == 0)
        area0.erase(16);
      else
        area1 = house_test::firstItems(14);
      SceneHome* scene = home(100, c.area, area0, area1);
      const int coins = ItemCoins::getCoins();
      const int booster = ItemStore::getCount(6);
      buyAndConfirm(scene, 0);
      // Empties configs before reading the area, so the answer comes from the settings. The
      // current area is 1 in both rows: area 0 moves on to it, area 1 stays. The seconds left run
      // down, so only a lower bound of 1740 is asked.
      const auto expectStored = [&](const char* when) {
        EXPECT_EQ(ItemCoins::getCoins(), coins + 5000) << when;
        EXPECT_EQ(ItemStore::getCount(6), booster + 1) << when;
        EXPECT_GT(ItemStore::getUnlimitedSecondsLeft(9), 29 * 60) << when;
        LayerBuild::configs.clear();
        EXPECT_EQ(LayerBuild::getCurrentArea(), 1) << when;
        EXPECT_TRUE(LayerBuild::isAreaComplete(c.area)) << when;
      };
      expectStored("at the confirm");
      if (!claim) {
        runScene();
        tick(frames(12.0f));
        expectStored("after the home went");
        continue;
      }
      tick(frames(kBuildSeconds + 4.3f) + 2);
      auto* reward = popup<LayerBuildReward>(scene, "LayerBuildReward");
      ASSERT_NE(reward, nullptr);
      EXPECT_EQ(reward->movedToNextArea(), c.moves);
      EXPECT_FALSE(reward->getClaimButton()->isEnabled());
      tick(frames(3.0f) + 1);
      ASSERT_TRUE(reward->getClaimButton()->isEnabled());
      release(reward, reward->getClaimButton());
      // Counted after the first claim, when its icons are in the scene, so an equal count means
      // the second claim added none.
      const std::size_t flying = scene->getChildrenCount();
      release(reward, reward->getClaimButton());
      EXPECT_EQ(scene->getChildrenCount(), flying) << "a second claim sends no icons";
      // One second after the claim the old home still runs; three seconds later it has been
      // replaced if the area moved on.
      tick(frames(1.0f));
      EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
      tick(frames(3.0f));
      engine::Scene* now = engine::Director::getInstance()->getRunningScene();
      EXPECT_EQ(now != scene, c.moves) << "the home is rebuilt only when the area moved on";
      expectStored("after the claim");
      if (c.moves) {
        tick(frames(1.0f));
        LayerBuild* next = screen(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getArea(), 1);
      }
    }
  }
}

TEST_F(HouseScreens, HomeButtonShowsProgressAndBadge) {
  struct Case {
    int built;
    int stars;
    float bar;
    const char* text;
    bool badge;
  };
  // The bar drops the fraction: 7 of 19 is 36.8 percent and shows 36. The badge lights for 7 stars
  // with nothing built, but not for 3 stars with all 19 built, as nothing is left to buy.
  const std::vector<Case> cases{{7, 0, 36, "7/19", false}, {0, 7, 0, "0/19", true}, {19, 3, 100, "19/19", false}};
  for (const Case& c : cases) {
    SceneHome* scene = home(c.stars, 0, house_test::firstItems(c.built));
    auto* button = dynamic_cast<NodeBuildButton*>(scene->getChildByName("NodeBuildButton"));
    ASSERT_NE(button, nullptr);
    engine::Node* widget = button->getButton();
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(childBySlot(widget, 4))->getPercent(), c.bar) << c.text;
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(childBySlot(widget, 1010))->getString(), c.text);
    EXPECT_EQ(button->getBadge()->isVisible(), c.badge) << c.text;
  }
}

}  // namespace
