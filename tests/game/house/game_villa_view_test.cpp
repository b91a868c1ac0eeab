/*
 * Drives the villa list through its public touch and notification entry points and judges it by
 * its node tree, the settings store and the running scene. Each test first writes the settings the
 * list reads, then opens the view, presses nodes and advances time in frames. State passes from
 * the list to the next home scene through the stored "villa2InIndex", so the tests check both that
 * key and GameVilla::m_petIndex. Settings and static flags must be in place before the view is
 * created. Table-driven tests run the fixture's set-up again for each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_view.h"
#include "game/house/layer_build.h"
#include "game/level/level_store.h"
#include "tests/game/house/house_test_support.h"
#include "tests/support/content_fixture.h"

namespace {

// Converts seconds to ticks at 60 per second. The added half rounds to nearest: 0.333333 s gives
// 19.99998, which becomes 20 instead of being cut to 19.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// The unlock show from its start to the new home scene.
constexpr float kShowSeconds = 0.1f + 0.333333f + 0.266667f + 6.5f;

struct RowLook {
  bool locked;
  bool grey;
  bool badge;
  std::string progress;  // empty: the progress node is hidden
};

class VillaList : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    house_test::enterVillaTest();
  }
  // Undoes the set-up in reverse: the villa statics are reset before the base fixture goes, since
  // statics would otherwise carry over into the next test.
  void TearDown() override {
    house_test::leaveVillaTest();
    ContentFixture::TearDown();
  }
  // The list opened on a plain scene.
  GameVillaView* open() {
    scene_ = runScene();
    GameVillaView* view = GameVillaView::create();
    EXPECT_NE(view, nullptr);
    // Adding the view under kName lets a test later prove by name lookup that the list is gone,
    // without touching a view pointer that may be stale.
    if (view) scene_->addChild(view, 0, GameVillaView::kName);
    return view;
  }
  static engine::ui::ScrollView* scroll(GameVillaView* view) {
    // The view's first child is the layout root. A wrong node type gives null from the cast.
    return dynamic_cast<engine::ui::ScrollView*>(childBySlot(childBySlot(view->getChildren().front(), 288), 804));
  }
  static engine::ui::Widget* row(GameVillaView* view, int villa) {
    // Villas count from 0 but the row names count from 1, so villa 0 is "Button_villa_1".
    return dynamic_cast<engine::ui::Widget*>(scroll(view)->getChildByName("Button_villa_" + std::to_string(villa + 1)));
  }
  // Snapshots what a player sees of one row. The row and its slots must exist, as nothing here
  // tests for null.
  static RowLook look(GameVillaView* view, int villa) {
    engine::Node* r = row(view, villa);
    RowLook out{};
    out.locked = r->getChildByName("lock")->isVisible();
    // Only the red channel is compared: 180 counts as grey, and any other value as not grey.
    out.grey = childBySlot(r, 808)->getColor().r == 180;
    out.badge = childBySlot(r, 806)->isVisible();
    engine::Node* progress = childBySlot(r, 809);
    // The text is read only while its parent is visible, so an empty string means hidden even if
    // the label still holds old text.
    if (progress->isVisible()) out.progress = dynamic_cast<engine::ui::Text*>(childBySlot(progress, 649))->getString();
    return out;
  }
  static float barPercent(GameVillaView* view, int villa) {
    return dynamic_cast<engine::ui::LoadingBar*>(childBySlot(childBySlot(row(view, villa), 809), 4))->getPercent();
  }
  // Calls the handler directly, so neither hit testing nor the touch-enabled flag filters the
  // press; an ignored press is therefore the view's own decision. A null button fails the test but
  // returns only from this helper, and the caller goes on.
  static void release(GameVillaView* view, engine::Node* button) {
    ASSERT_NE(button, nullptr);
    view->onTouch(button, engine::ui::TouchEventType::BEGAN);
    view->onTouch(button, engine::ui::TouchEventType::ENDED);
  }
  // Completes villas 0..highest-1 and unlocks up to the highest.
  static void storeHighest(int highest) {
    for (int villa = 0; villa < highest; ++villa) {
      setIntSetting(("furnitureIndex_" + std::to_string(villa)).c_str(), GameVilla::kPieceCounts[villa]);
      setBoolSetting(("complete_pet_" + std::to_string(villa)).c_str(), true);
    }
    // This loop includes the highest villa, which is unlocked but not complete. With highest 2,
    // villas 0 and 1 are complete and villas 0 to 2 are unlocked.
    for (int villa = 0; villa <= highest; ++villa)
      setBoolSetting(("unlock_pet_" + std::to_string(villa)).c_str(), true);
    setIntSetting("maxPetIndex", highest);
  }
  engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

  engine::Scene* scene_ = nullptr;
};

TEST_F(VillaList, RowsShowLocksProgressBadgesAndDot) {
  struct Case {
    const char* name;
    int highest;
    int boughtInHighest;
    bool redDot;
    RowLook rows[5];
    // Whole percent of pieces bought: 5 of 29 is 17.24, shown as 17. Compared only when the
    // highest row expects progress text.
    float highestBar;
  };
  const Case cases[] = {
      {"fresh store: villa 0 only",
       0,
       0,
       false,
       {{false, false, false, "0/24"},
        {true, true, false, ""},
        {true, true, false, ""},
        {true, true, false, ""},
        {true, true, false, ""}},
       0},
      {"villa 0 done, villa 1 at 5 pieces",
       1,
       5,
       true,
       {{false, false, true, ""},
        {false, false, false, "5/29"},
        {true, true, false, ""},
        {true, true, false, ""},
        {true, true, false, ""}},
       17},
      {"all five done",
       4,
       26,
       false,
       {{false, false, true, ""},
        {false, false, true, ""},
        {false, false, true, ""},
        {false, false, true, ""},
        {false, false, true, ""}},
       0},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.highest > 0) storeHighest(c.highest);
    if (c.highest == 0) setBoolSetting("unlock_pet_0", true);
    setIntSetting(("furnitureIndex_" + std::to_string(c.highest)).c_str(), c.boughtInHighest);
    // A full piece count alone is not stored as completion; the separate flag is needed for the
    // badge expected in the "all five done" case.
    if (c.boughtInHighest == GameVilla::kPieceCounts[static_cast<std::size_t>(c.highest)])
      setBoolSetting(("complete_pet_" + std::to_string(c.highest)).c_str(), true);
    setBoolSetting("show_villa_red_dot", c.redDot);
    GameVillaView* view = open();
    ASSERT_NE(view, nullptr) << c.name;
    for (int villa = 0; villa < 5; ++villa) {
      const RowLook got = look(view, villa);
      const RowLook& want = c.rows[villa];
      EXPECT_EQ(got.locked, want.locked) << c.name << " villa " << villa;
      EXPECT_EQ(got.grey, want.grey) << c.name << " villa " << villa;
      EXPECT_EQ(got.badge, want.badge) << c.name << " villa " << villa;
      EXPECT_EQ(got.progress, want.progress) << c.name << " villa " << villa;
    }
    if (!c.rows[c.highest].progress.empty()) {
      EXPECT_FLOAT_EQ(barPercent(view, c.highest), c.highestBar) << c.name;
    }
    engine::Node* dot = childBySlot(scroll(view), 818);
    EXPECT_EQ(dot->isVisible(), c.redDot) << c.name;
    // Rows are 361 apart and the dot sits beside the highest villa: 1798.39 for villa 0, 1437.39
    // for villa 1, 354.39 for villa 4.
    EXPECT_NEAR(dot->getPositionY(), 1798.39f - 361.0f * static_cast<float>(c.highest), 0.01f) << c.name;
    // Opening the list stores this flag only when villa 1 is the highest.
    EXPECT_EQ(getBoolSetting("guide_villa2", false), c.highest == 1) << c.name;
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(childBySlot(row(view, 2), 812))->getString(), "Villa 3") << c.name;
    TearDown();
  }
}

TEST_F(VillaList, ChoosingARow) {
  struct Case {
    const char* name;
    int highest;
    int chosen;
    bool rebuilds;
  };
  const Case cases[] = {
      {"the villa already shown", 0, 0, true},
      {"an older, finished villa", 2, 1, true},
      {"a locked villa", 1, 3, false},
  };
  for (const Case& c : cases) {
    SetUp();
    storeHighest(c.highest);
    setBoolSetting("show_villa_red_dot", true);
    GameVillaView* view = open();
    ASSERT_NE(view, nullptr) << c.name;
    release(view, row(view, c.chosen));
    tick(frames(0.2f));
    // The notice is looked up as the view's last child, after the press has had 12 frames to bring
    // it up.
    engine::Node* noticeRoot = view->getChildren().back();
    if (!c.rebuilds) {
      EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1) << c.name;
      EXPECT_TRUE(getBoolSetting("show_villa_red_dot", false)) << c.name << ": the dot stays";
      EXPECT_EQ(childBySlot(noticeRoot, 575)->getOpacity(), 255) << c.name << ": the notice shows";
      // A further second shows that the locked row did not merely delay a scene change.
      tick(frames(1.0f));
      EXPECT_EQ(running(), scene_) << c.name;
      continue;
    }
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true)) << c.name;
    tick(frames(1.0f));
    ASSERT_NE(dynamic_cast<SceneHome*>(running()), nullptr) << c.name << ": a new home scene";
    EXPECT_EQ(GameVilla::m_petIndex, c.chosen) << c.name << ": the new home read the choice";
    // The default of -1 also stands for "no choice", so this passes only once the new home has
    // consumed the stored index.
    EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1) << c.name << ": read once by the new home";
    TearDown();
  }
}

TEST_F(VillaList, CloseRemovesTheListAndStoresNothing) {
  GameVillaView* view = open();
  ASSERT_NE(view, nullptr);
  engine::Node* close = childBySlot(childBySlot(childBySlot(view->getChildren().front(), 288), 289), 290);
  release(view, close);
  // Checked before any tick: the button must be disabled by the release itself, not when the
  // closing ends.
  EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(close)->isTouchEnabled());
  release(view, row(view, 0));
  tick(frames(0.4f));
  EXPECT_EQ(scene_->getChildByName(GameVillaView::kName), nullptr);
  EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1) << "a row pressed while closing does nothing";
  EXPECT_EQ(running(), scene_);
}

TEST_F(VillaList, UnlockShowOpensTheNewVilla) {
  struct Case {
    const char* name;
    int unlocked;  // the villa the completion just unlocked
    bool atBottomAtOnce;
    bool scrollsToBottom;
  };
  const Case cases[] = {
      {"after villa 0", 1, false, false},
      {"after villa 1: the bottom in 2 s, eased", 2, false, true},
      {"after villa 3: the bottom at once", 4, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    storeHighest(c.unlocked);
    setBoolSetting("show_villa_red_dot", true);
    // Must be set before the view is created, because the list then draws the newly unlocked villa
    // as still locked although the store already has it open.
    ItemVillaCollectBar::bShowVillaGift = true;
    GameVillaView* view = open();
    ASSERT_NE(view, nullptr) << c.name;
    engine::ui::ScrollView* list = scroll(view);
    const float bottom = 0;
    EXPECT_EQ(list->getInnerContainerPosition().y == bottom, c.atBottomAtOnce) << c.name;
    RowLook shown = look(view, c.unlocked);
    EXPECT_TRUE(shown.locked && shown.grey) << c.name << ": the new villa starts locked";
    EXPECT_EQ(shown.progress, "") << c.name;

    release(view, row(view, 0));
    EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1) << c.name << ": rows are inert during the show";

    // The extra frame carries the check past the end of the step, here 7 ticks instead of 6.
    tick(frames(0.1f) + 1);
    shown = look(view, c.unlocked);
    EXPECT_EQ(shown.progress, "0/" + std::to_string(GameVilla::kPieceCounts[c.unlocked])) << c.name;
    EXPECT_TRUE(look(view, c.unlocked - 1).badge) << c.name;
    tick(frames(0.333333f + 0.8f) + 1);
    shown = look(view, c.unlocked);
    EXPECT_FALSE(shown.locked) << c.name;
    EXPECT_FALSE(shown.grey) << c.name << ": tinted white";
    tick(frames(2.0f));
    EXPECT_EQ(list->getInnerContainerPosition().y == bottom, c.scrollsToBottom) << c.name;

    // Ticks so far are 7 + 69 + 120 = 196. This adds 238 - 4 = 234, reaching 430, two frames short
    // of the show's 432.
    tick(frames(kShowSeconds - 0.1f - 0.333333f - 0.8f - 2.0f) - 4);
    EXPECT_TRUE(ItemVillaCollectBar::bShowVillaGift) << c.name << ": the show runs its whole time";
    EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1) << c.name;
    // Reaches tick 436, just past the end, so the flag must fall within this short window.
    tick(6);
    EXPECT_FALSE(ItemVillaCollectBar::bShowVillaGift) << c.name;
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true)) << c.name;
    tick(frames(1.0f));
    ASSERT_NE(dynamic_cast<SceneHome*>(running()), nullptr) << c.name;
    EXPECT_EQ(GameVilla::m_petIndex, c.unlocked) << c.name << ": the new home read the stored choice";
    TearDown();
  }
}

TEST_F(VillaList, ShowVillaViewOpensTheListOnAnOpenVilla) {
  // Fills both areas: 19 items for the first and 15 for the second. It must come before
  // createScene, since the home scene builds from the stored configuration.
  house_test::storeBuildConfig(1, house_test::firstItems(19), house_test::firstItems(15));
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  tick(frames(1.0f));
  ASSERT_TRUE(GameVilla::isShow);
  EXPECT_EQ(home->getChildByName(GameVillaView::kName), nullptr);
  // No tick follows, so the list has to be added while the notification is being delivered.
  engine::NotificationCenter::getInstance()->postNotification("show_villa_view");
  EXPECT_NE(dynamic_cast<GameVillaView*>(home->getChildByName(GameVillaView::kName)), nullptr);
}

}  // namespace
