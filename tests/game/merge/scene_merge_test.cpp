/*
 * Drives the merge event from its stored values and checks what the clock, the scene and the home
 * icon make of them. The clock tests write the level and the end of a run into the store, call the
 * static queries of SceneMerge, and read back which keys were reset and which were left alone. The
 * scene tests open SceneMerge and follow the stored guide step and the closing sequence frame by
 * frame. The icon tests bind ItemMergeIcon to a small layout and compare its text and state with
 * the same stored end. Exact comparisons need getNowSecs to give one value from the setup of a
 * case to its checks.
 */
#include "game/merge/scene_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/item_merge_icon.h"
#include "game/merge/layer_merge_help.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

class MergeClock : public MergeFixture {
 protected:
  static void setLevel(int level) { store()->setIntegerForKey("levelId", level); }
  static void setEnd(double end) { store()->setDoubleForKey("merge_endtime", end); }
  // The fallback of -1 tells a missing key from any end the tests store.
  static double storedEnd() { return store()->getDoubleForKey("merge_endtime", -1); }
  // Every key a new run writes, with a value that is not the reset one.
  static void dirtyRunKeys() {
    for (const char* key : {"merge_plate", "merge_bubbles", "merge_build_finished0", "merge_build_finished4",
                            "merge_order_datas", "merge_item_claim", "merge_item_unlock", "merge_storage"})
      store()->setStringForKey(key, "old");
    for (const char* key :
         {"merge_build_all", "merge_build_index", "merge_order_end", "merge_chest_count1", "merge_chest_count2"})
      store()->setIntegerForKey(key, 7);
    store()->setIntegerForKey("merge_chest_count0", 9);
  }
  // The fallbacks "none" and -1 differ from the reset values, so a key that is missing counts as
  // not reset.
  static bool runKeysReset() {
    for (const char* key : {"merge_plate", "merge_bubbles", "merge_build_finished0", "merge_build_finished4",
                            "merge_order_datas", "merge_item_claim", "merge_item_unlock", "merge_storage"})
      if (store()->getStringForKey(key, "none") != "") return false;
    for (const char* key :
         {"merge_build_all", "merge_build_index", "merge_order_end", "merge_chest_count1", "merge_chest_count2"})
      if (store()->getIntegerForKey(key, -1) != 0) return false;
    // This count restarts at 2 while the other numbers restart at 0, which is why it is handled
    // outside the loops.
    return store()->getIntegerForKey("merge_chest_count0", -1) == 2;
  }
};

// Below the level the query must not start a run as a side effect, so both the end and a run key
// have to stay absent.
TEST_F(MergeClock, LockedBelowLevelTwentyThree) {
  setLevel(22);
  EXPECT_EQ(SceneMerge::getSecondsLeft(), -1);
  EXPECT_FALSE(store()->hasKey("merge_endtime"));
  EXPECT_FALSE(store()->hasKey("merge_plate"));
  EXPECT_FALSE(SceneMerge::shouldAutoShow());
}

TEST_F(MergeClock, RunsPausesAndStartsAgain) {
  const double now = getNowSecs();
  struct Case {
    const char* what;
    double end;  // 0: none stored
    int left;
    bool newRun;
  };
  const Case cases[] = {
      {"first query", 0, 5184000, true},
      {"running", now + 1000, 1000, false},
      {"a whole run left", now + 5184000, 5184000, false},
      {"at the end", now, -1, false},
      {"paused", now - 1295999, -1, false},
      {"the pause is over", now - 1296000, 5184000, true},
      {"an hour's step back", now + 5184000 + 3600, 5184000, false},
      {"just under a day's step back", now + 5184000 + 86399, 5184000, false},
      {"a day's step back", now + 5184000 + 86400, 5184000, true},
      {"far ahead", 4e12, 5184000, true},
      {"a fraction", now + 10.75, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setLevel(23);
    // Dirtied again for each case, because a new run in an earlier case has already reset these
    // keys.
    dirtyRunKeys();
    // These three values outlive a run: they are read back unchanged at the end of each case,
    // whether or not a new run started.
    store()->setIntegerForKey("merge_ticket", 33);
    store()->setIntegerForKey("merge_showtime", 5);
    store()->setIntegerForKey("merge_storage_count", 12);
    if (c.end == 0)
      store()->deleteKey("merge_endtime");
    else
      setEnd(c.end);
    EXPECT_EQ(SceneMerge::getSecondsLeft(), c.left);
    EXPECT_EQ(runKeysReset(), c.newRun);
    if (c.newRun) {
      // A new run is counted from now, not from the old end plus the pause.
      EXPECT_EQ(storedEnd(), now + 5184000);
    } else if (c.end != 0) {
      EXPECT_EQ(storedEnd(), c.end) << "nothing written";
    }
    EXPECT_EQ(store()->getIntegerForKey("merge_ticket"), 33);
    EXPECT_EQ(store()->getIntegerForKey("merge_showtime"), 5);
    EXPECT_EQ(store()->getIntegerForKey("merge_storage_count"), 12);
  }
}

// Every 15 tickets count as one chest and five are needed: 2 chests and 45 tickets make 2 + 3 = 5,
// but with 44 tickets only 4. The last showing must lie more than 540 seconds back, so 540 refuses
// and 541 allows.
TEST_F(MergeClock, AutoShowNeedsFiveChestsAndNineMinutes) {
  setLevel(23);
  const int now = getNowSecs();
  struct Case {
    int chests, tickets, shownAgo;  // shownAgo 0: never shown
    bool show;
  };
  const Case cases[] = {{0, 74, 0, false},  {0, 75, 0, true},  {2, 45, 0, true}, {2, 44, 0, false},
                        {5, 0, 540, false}, {5, 0, 541, true}, {5, 0, 0, true}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_chest_count0", c.chests);
    store()->setIntegerForKey("merge_ticket", c.tickets);
    // A stored 0 means never shown. Writing now - 0 instead would mean shown this very second and
    // block the popup.
    store()->setIntegerForKey("merge_showtime", c.shownAgo == 0 ? 0 : now - c.shownAgo);
    // The end lies ahead, so the query finds a running event and does not start a run that would
    // reset the chest count under test.
    setEnd(now + 1000);
    EXPECT_EQ(SceneMerge::shouldAutoShow(), c.show)
        << c.chests << " chests, " << c.tickets << " tickets, " << c.shownAgo;
  }
  // Nine chests and a show time of 0 from the last case meet both other conditions, so only the
  // pause can refuse here.
  store()->setIntegerForKey("merge_chest_count0", 9);
  setEnd(now);
  EXPECT_FALSE(SceneMerge::shouldAutoShow()) << "not while paused";
}

class MergeScene : public MergeFixture {};

// Only guide step 1 opens the help, and opening moves the step to 2 at once, so a second visit no
// longer shows it. The other steps stay as they were, while the show time is stored at each visit.
TEST_F(MergeScene, TheHelpShowsOnceAtTheFirstVisit) {
  for (int guide : {0, 1, 2, 3}) {
    store()->setIntegerForKey("merge_guide", guide);
    SceneMerge* merge = openMergeScene();
    EXPECT_EQ(merge->getChildByName("LayerMergeHelp") != nullptr, guide == 1) << guide;
    EXPECT_EQ(store()->getIntegerForKey("merge_guide"), guide == 1 ? 2 : guide);
    EXPECT_EQ(store()->getIntegerForKey("merge_showtime"), getNowSecs());
    merge->removeFromParent();
  }
}

// Follows the guide through its steps: 1 before the visit, 2 once the help is open, 3 when the
// closed help is gone and the board has put up its own guide.
TEST_F(MergeScene, ClosingTheHelpOffersTheBoardsGuideStep) {
  store()->setIntegerForKey("merge_guide", 1);
  SceneMerge* merge = openMergeScene();
  auto* help = merge->getChildByName<LayerMergeHelp>("LayerMergeHelp");
  ASSERT_NE(help, nullptr);
  auto* close = dynamic_cast<engine::ui::Widget*>(
      help->getChildren()[0]->getChildByName("Holder_panel")->getChildByName("Button_close"));
  ASSERT_NE(close, nullptr);
  // The handler is called directly. Right after it the step is still 2; it moves on only during
  // the 0.4 seconds that follow.
  help->onTouch(close, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(store()->getIntegerForKey("merge_guide"), 2);
  seconds(0.4);
  EXPECT_EQ(merge->getChildByName("LayerMergeHelp"), nullptr);
  EXPECT_EQ(store()->getIntegerForKey("merge_guide"), 3);
  ASSERT_NE(LayerGuide::instance, nullptr);
  EXPECT_TRUE(LayerGuide::instance->isVisible());
  EXPECT_EQ(LayerGuide::instance->tapCatcher->getTag(), 6);
  EXPECT_FLOAT_EQ(merge->getBoard()->itemAt(5, 1)->getScale(), 0.9999f);
}

// Two taps on close must give a single post. It comes around frame 40: none after 39 frames, one
// after 41, when the scene is gone as well.
TEST_F(MergeScene, CloseAsksTheHomeForItsNextPopup) {
  SceneMerge* merge = openMergeScene();
  int posts = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, "check_show_layer", [&](engine::Ref*) { ++posts; });
  auto* close = dynamic_cast<engine::ui::Widget*>(merge->getChildren()[0]
                                                      ->getChildByName("Holder_panel")
                                                      ->getChildByName("Node_top")
                                                      ->getChildByName("Button_close"));
  ASSERT_NE(close, nullptr);
  merge->onTouch(close, engine::ui::TouchEventType::ENDED);
  merge->onTouch(close, engine::ui::TouchEventType::ENDED);
  tick(39);
  EXPECT_EQ(posts, 0);
  tick(2);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(scene->getChildByName("SceneMerge"), nullptr);
  // The observer holds a reference to the local counter, so it has to be removed before the test
  // returns.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

class MergeIcon : public MergeFixture {
 protected:
  // Builds the smallest layout with the names used here: a button that holds the node with the
  // countdown text. Layout and icon are separate nodes, and a test that binds more than one icon
  // removes both.
  ItemMergeIcon* bindIcon() {
    engine::Node* layout = engine::LayoutReader::createNodeFromText(
        R"({"root": {"type": "node", "name": "icon", "children": [
             {"type": "button", "name": "Button_booster", "size": [100, 100], "children": [
               {"type": "node", "name": "Node_collected", "children": [{"type": "text", "name": "Text", "text": ""}]}]}]}})",
        "merge icon");
    scene->addChild(layout);
    ItemMergeIcon* icon = ItemMergeIcon::create();
    icon->bindNode(layout, scene.get());
    return icon;
  }
};

// Above one day the text gives days rounded up, so 86401 seconds read as 2 days, while exactly
// 86400 still reads as a countdown. Without a running event, either in the pause or below the
// level, the icon shows the countdown for -1, is disabled, hides the text's parent and turns grey.
TEST_F(MergeIcon, ShowsDaysOrTheCountdown) {
  const int now = getNowSecs();
  struct Case {
    int level;
    int left;  // seconds to the stored end
    std::string text;
    bool enabled;
  };
  const Case cases[] = {{23, 86401, "2 " + getStringById(438), true},
                        {23, 86400, formatCountdown(86400), true},
                        {23, 61, formatCountdown(61), true},
                        {23, 0, formatCountdown(-1), false},
                        {22, 5000, formatCountdown(-1), false}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("levelId", c.level);
    store()->setDoubleForKey("merge_endtime", now + c.left);
    ItemMergeIcon* icon = bindIcon();
    EXPECT_EQ(icon->getCountdown()->getString(), c.text) << c.left;
    EXPECT_EQ(icon->getButton()->isEnabled(), c.enabled);
    EXPECT_EQ(icon->getCountdown()->getParent()->isVisible(), c.enabled);
    EXPECT_EQ(icon->getLayoutNode()->getColor() == engine::Color3B(200, 200, 200), !c.enabled);
    icon->getLayoutNode()->removeFromParent();
    icon->removeFromParent();
  }
}

TEST_F(MergeIcon, TicksEverySecondAndOpensTheScene) {
  store()->setIntegerForKey("levelId", 23);
  // Two seconds more than a day: the text starts as days and has changed to the countdown of 86400
  // after two seconds, with one frame to spare.
  store()->setDoubleForKey("merge_endtime", getNowSecs() + 86402);
  ItemMergeIcon* icon = bindIcon();
  EXPECT_EQ(icon->getCountdown()->getString(), "2 " + getStringById(438));
  tick(60 * 2 + 1);
  EXPECT_EQ(icon->getCountdown()->getString(), formatCountdown(86400));
  icon->onTouch(icon->getButton(), engine::ui::TouchEventType::ENDED);
  EXPECT_NE(scene->getChildByName<SceneMerge>("SceneMerge"), nullptr);
  // A second tap must not stack another scene. The children are counted because a lookup by name
  // could not tell one from two.
  icon->onTouch(icon->getButton(), engine::ui::TouchEventType::ENDED);
  int scenes = 0;
  for (engine::Node* child : scene->getChildren()) scenes += child->getName() == "SceneMerge";
  EXPECT_EQ(scenes, 1);
}

}  // namespace
