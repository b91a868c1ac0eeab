// The building screen: where the deliverable items sit, a delivery from the
// tap to the spot, paging between buildings, the spots' tags, the reward it
// opens for the finished current building, and the purchase-done popup of
// the merge shop's packs.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/home/item_coins.h"
#include "game/merge/layer_merge_build_reward.h"
#include "game/merge/layer_merge_store_complete.h"
#include "game/merge/merge_layouts.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

// Runs the screen inside a real merge scene, because deliveries need the board, the storage and
// the button's list of deliverable items. Tests write the store first, open the scene, and then
// drive the screen through press() with its tags.
class MergeBuildScreen : public MergeFixture {
 protected:
  // A merge run on, so that opening the scene resets nothing the test stores.
  void SetUp() override {
    MergeFixture::SetUp();
    store()->setIntegerForKey("levelId", SceneMerge::kLowestLevel);
    // Called for its effect on the run, as the returned seconds are dropped. The level has to be
    // stored before it.
    SceneMerge::getSecondsLeft();
  }
  // The first `delivered` positions are "1" and the rest "0", always kPositions fields:
  // flagsUpTo(2) gives "1*1*0*0*..." whatever the building's own count is.
  static std::string flagsUpTo(int delivered) {
    std::string text;
    for (int i = 0; i < LayerMergeBuild::kPositions; ++i)
      text += (i ? "*" : "") + std::string(i < delivered ? "1" : "0");
    return text;
  }
  // The merge scene with the board and storage given, and the screen its button opens.
  LayerMergeBuild* openScreen(const std::vector<Placed>& board, const std::string& storage = "") {
    // The board and the storage are written before the scene opens, since the list of deliverable
    // items is drawn up from them at that time.
    storePlate(board);
    store()->setStringForKey("merge_storage", storage);
    merge = openMergeScene();
    auto* button = dynamic_cast<ItemMergeBuildIcon*>(merge->getChildByName("ItemMergeBuildIcon"));
    // A fatal ASSERT needs a function returning void, so this helper records the failure and goes
    // on. The callers then stop at their own ASSERT on the returned screen.
    EXPECT_NE(button, nullptr);
    if (button) button->onTouch();
    return screen();
  }
  // Looks the screen up by name on each call instead of keeping a pointer, so it returns null once
  // the screen has closed and can be used to check just that.
  LayerMergeBuild* screen() const {
    return merge ? dynamic_cast<LayerMergeBuild*>(merge->getChildByName(getNameById(3700))) : nullptr;
  }
  // The x of the visible items in child order. Hidden items are left out but still exist as
  // children, which getChildrenCount() shows.
  static std::vector<float> shownItemXs(const LayerMergeBuild* build) {
    std::vector<float> xs;
    for (const engine::Node* item : build->getItemContainer()->getChildren())
      if (item->isVisible()) xs.push_back(item->getPositionX());
    return xs;
  }
  // Spots are named "family_level", as in "1_5". Returns the first spot of that name, or null when
  // there is none.
  static engine::Node* spotNamed(const LayerMergeBuild* build, const std::string& name) {
    for (const auto& spot : build->getSpots())
      if (spot->getName() == name) return spot.get();
    return nullptr;
  }
  // Not owned: the node tree holds the scene. A test that removes the scene and goes on must set
  // this to null, or screen() would follow a dead pointer.
  SceneMerge* merge = nullptr;
};

TEST_F(MergeBuildScreen, ItemsSitByTheirCountAndOnlyThreeShow) {
  struct Case {
    std::vector<Placed> board;
    std::vector<float> xs;
  };
  // One item sits at 0 and two sit at -100 and 100. From three on they start at -140 with 150
  // between them, so five items lie at -140, 10, 160, 310 and 460, and the last two are hidden.
  const Case cases[] = {
      {{{0, 0, 1, 5}}, {0}},
      {{{0, 0, 1, 5}, {1, 0, 1, 7}}, {-100, 100}},
      {{{0, 0, 1, 5}, {1, 0, 1, 7}, {2, 0, 3, 6}}, {-140, 10, 160}},
      {{{0, 0, 1, 5}, {1, 0, 1, 7}, {2, 0, 3, 6}, {3, 0, 3, 7}, {4, 0, 3, 8}}, {-140, 10, 160}},
  };
  for (const Case& c : cases) {
    LayerMergeBuild* build = openScreen(c.board);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(shownItemXs(build), c.xs) << c.board.size() << " items";
    EXPECT_EQ(build->getItemContainer()->getChildrenCount(), c.board.size());
    EXPECT_TRUE(build->isDeliveryShown());
    EXPECT_FALSE(build->isEmptyStateShown());
    // Each case needs its own scene, because the board is read when the scene opens. The tick lets
    // the removal finish before the static `current` is checked.
    merge->removeFromParent();
    merge = nullptr;
    tick(1);
    EXPECT_EQ(LayerMergeBuild::current, nullptr) << "the screen went with its scene";
  }
  // The formula goes on past the visible three: the last of six items sits at -140 + 150 * 5 =
  // 610, ready to slide in when earlier ones leave.
  for (int n = 3; n <= 6; ++n)
    EXPECT_FLOAT_EQ(LayerMergeBuild::getDeliverableItemX(n - 1, n), -140.0f + 150.0f * (n - 1));
}

TEST_F(MergeBuildScreen, ATappedItemJumpsIntoItsSpotAndTheRestSlideIn) {
  LayerMergeBuild* build = openScreen({{0, 0, 1, 5}, {1, 0, 3, 6}, {2, 0, 3, 7}, {3, 0, 3, 8}});
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->getRewardText(), "10,000");
  EXPECT_EQ(build->getProgressText(), "0/13");
  // The spot's name is the item's family and level, while its tag is the position in the
  // building's list. (1, 5) is position 0 of building 0.
  engine::Node* spot = spotNamed(build, "1_5");
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->getTag(), 0);
  EXPECT_FALSE(spot->isVisible()) << "not delivered yet";

  engine::Node* first = build->getItemContainer()->getChildByName("Item_1_5");
  ASSERT_NE(first, nullptr);
  // The pressed item is passed along because all items share the tag kTagDeliver, so the tag alone
  // doesn't tell which one was tapped.
  build->press(LayerMergeBuild::kTagDeliver, first);
  EXPECT_EQ(build->getItemContainer()->getChildrenCount(), 3u) << "the tapped item leaves at once";
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), "") << "delivered when it lands";
  seconds(0.6);
  EXPECT_EQ(shownItemXs(build), (std::vector<float>{-140, 10, 160})) << "the fourth slid into view";
  seconds(0.2);
  // Field 0 is now "1" and field 1 still "0", so exactly the tapped position was written and not
  // the next one.
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0").substr(0, 4), "1*0*");
  EXPECT_EQ(pairAt(LayerMergeBoard::instance, 0, 0).first, kMergeNoItem) << "taken from the board";
  EXPECT_TRUE(spot->isVisible());
  // The stored flag comes first and the display follows. The progress text and the spot's final
  // scale are read only after another second.
  seconds(1);
  EXPECT_EQ(build->getProgressText(), "1/13");
  EXPECT_FLOAT_EQ(spot->getScale(), 1.0f);
}

// The board is asked again when the item lands, not only when it is tapped. A picture on the
// screen is no proof that the item still exists.
TEST_F(MergeBuildScreen, ItemsWithoutASpotOrTheBoardDeliverNothing) {
  LayerMergeBuild* build = openScreen({{0, 0, 1, 5}});
  ASSERT_NE(build, nullptr);
  engine::Node* item = build->getItemContainer()->getChildByName("Item_1_5");
  ASSERT_NE(item, nullptr);
  // The item left the board behind the screen's back: it lands and builds nothing.
  ASSERT_TRUE(LayerMergeBoard::instance->removeMergeBoardItem(1, 5));
  build->press(LayerMergeBuild::kTagDeliver, item);
  seconds(2);
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), "");
  EXPECT_FALSE(spotNamed(build, "1_5")->isVisible());
  EXPECT_EQ(build->getProgressText(), "0/13");
}

TEST_F(MergeBuildScreen, ClosedDuringTheFlightBuildsNothingAndKeepsTheItem) {
  LayerMergeBuild* build = openScreen({{0, 0, 1, 5}});
  ASSERT_NE(build, nullptr);
  build->press(LayerMergeBuild::kTagDeliver, build->getItemContainer()->getChildByName("Item_1_5"));
  // Pressed right behind the tap, so the screen closes while the item is in the air. The flag and
  // the removal from the board both wait for the landing, so a flight cut short leaves nothing to
  // undo.
  build->press(LayerMergeBuild::kTagClose);
  seconds(2);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), "");
  EXPECT_EQ(pairAt(LayerMergeBoard::instance, 0, 0), (std::pair<int, int>{1, 5}));
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems.size(), 1u) << "still deliverable";
}

TEST_F(MergeBuildScreen, SpotsTaggedFromTheirPairNames) {
  LayerMergeBuild* build = openScreen({});
  ASSERT_NE(build, nullptr);
  engine::Node* picture = build->getBuildingPicture(0);
  ASSERT_NE(picture, nullptr);
  struct Case {
    const char* name;
    int tagBefore;
    int tag;
  };
  // A name that isn't exactly two numbers gets tag -1: "3_7_1" has three parts and "3_x" a letter.
  // "9_9" is well formed but no position of building 0, so its old tag 5 stays. "5_9" is position
  // 12, the last of the 13, and "3_7" is position 3, which also shows that an earlier -1 is
  // overwritten.
  const Case cases[] = {
      {"3_7_1", 5, -1}, {"ground", 5, -1}, {"3_x", 5, -1}, {"9_9", 5, 5}, {"5_9", 5, 12}, {"3_7", -1, 3},
  };
  for (const Case& c : cases) {
    engine::Node* spot = engine::Node::create();
    spot->setName(c.name);
    spot->setTag(c.tagBefore);
    picture->addChild(spot);
  }
  // The new spots were added after the screen had opened, so the tags have to be bound once more
  // by hand.
  build->bindBuildingSpots();
  for (const Case& c : cases) EXPECT_EQ(spotNamed(build, c.name)->getTag(), c.tag) << c.name;
  // A spot of tag -1 keeps whatever visibility it has.
  spotNamed(build, "3_7_1")->setVisible(true);
  build->refresh();
  EXPECT_TRUE(spotNamed(build, "3_7_1")->isVisible());
}

// Building 1 is current with 2 of its 15 items delivered, and building 0 is finished. The item (6,
// 8) on the board is one that building 1 needs. Paging changes only what is shown and leaves the
// current building alone.
TEST_F(MergeBuildScreen, PagingCrossFadesAndShowsOtherBuildingsWithoutDelivery) {
  store()->setStringForKey("merge_build_finished0", flagsUpTo(13));
  store()->setStringForKey("merge_build_finished1", flagsUpTo(2));
  store()->setIntegerForKey("merge_build_index", 1);
  LayerMergeBuild* build = openScreen({{0, 0, 6, 8}});
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->getProgressText(), "2/15");
  // Building 1 has a neighbour on both sides. At building 0, checked below, there is nothing to go
  // back to.
  EXPECT_TRUE(build->isPreviousShown());
  EXPECT_TRUE(build->isNextShown());

  // Back to the finished building 0: its badge, no delivery and no reward.
  build->press(LayerMergeBuild::kTagPrevious);
  EXPECT_EQ(LayerMergeBuild::selectIndex, 0);
  EXPECT_EQ(build->getProgressText(), "13/13");
  EXPECT_TRUE(build->isBadgeShown());
  EXPECT_FALSE(build->isDeliveryShown());
  EXPECT_FALSE(build->isPreviousShown());
  EXPECT_TRUE(build->getBuildingPicture(1)->isVisible()) << "fading out";
  EXPECT_EQ(build->getBuildingPicture(0)->getOpacity(), 0) << "fading in";
  // Once hidden, the old picture gets its full opacity back. Otherwise it would still be
  // transparent when it is next made visible without a fade.
  seconds(0.6);
  EXPECT_FALSE(build->getBuildingPicture(1)->isVisible());
  EXPECT_EQ(build->getBuildingPicture(1)->getOpacity(), 255) << "restored while hidden";
  EXPECT_EQ(build->getBuildingPicture(0)->getOpacity(), 255);
  EXPECT_EQ(merge->getChildByName(getNameById(3552)), nullptr);

  // On to building 2, later than the current one: its reward, no delivery, no spot.
  build->press(LayerMergeBuild::kTagNext);
  // The second press comes with no time between, while the fade from 0 to 1 is still running. It
  // must count from building 1 and end at 2.
  build->press(LayerMergeBuild::kTagNext);
  EXPECT_EQ(LayerMergeBuild::selectIndex, 2);
  EXPECT_EQ(build->getRewardText(), "35,000");
  EXPECT_EQ(build->getProgressText(), "0/20");
  EXPECT_FALSE(build->isDeliveryShown());
  EXPECT_TRUE(build->isEmptyStateShown());
  // Spots with a negative tag are passed over because a refresh leaves their visibility alone.
  for (const auto& spot : build->getSpots())
    if (spot->getTag() >= 0) {
      EXPECT_FALSE(spot->isVisible()) << spot->getName();
    }

  // The building shown already, or none of the five: nothing changes.
  LayerMergeBuild::selectBuilding(2, true);
  // Unlike setSelectedBuilding(), which clamps 7 to 4, selectBuilding() ignores an index outside 0
  // to 4.
  LayerMergeBuild::selectBuilding(7, false);
  LayerMergeBuild::selectBuilding(-1, false);
  EXPECT_EQ(LayerMergeBuild::selectIndex, 2);
  // The deliverable list belongs to the current building 1, not to the one on show, so (6, 8) is
  // still in it after the paging.
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems.size(), 1u);
}

TEST_F(MergeBuildScreen, TheLastDeliveryOpensTheRewardAndItsClaimShowsTheNextBuilding) {
  store()->setIntegerForKey("goldCount", 0);
  std::string flags = flagsUpTo(13);
  // Every field is one character followed by '*', so character 0 is field 0. This leaves position
  // 0, the item (1, 5), as the only one missing.
  flags[0] = '0';
  store()->setStringForKey("merge_build_finished0", flags);
  // (1, 6) is of no use to building 0 but is needed by building 1. It waits on the board to show
  // that the list is drawn up again after the claim.
  LayerMergeBuild* build = openScreen({{0, 0, 1, 5}, {1, 0, 1, 6}});
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->getProgressText(), "12/13");
  build->press(LayerMergeBuild::kTagDeliver, build->getItemContainer()->getChildByName("Item_1_5"));
  seconds(1.5);
  EXPECT_TRUE(build->isBadgeShown());
  EXPECT_EQ(merge->getChildByName(getNameById(3552)), nullptr) << "a third of a second later";
  // The badge appears first and the popup after a pause: 1.5 seconds after the tap there is none,
  // and after 1.9 it is open.
  seconds(0.4);
  auto* reward = dynamic_cast<LayerMergeBuildReward*>(merge->getChildByName(getNameById(3552)));
  ASSERT_NE(reward, nullptr);
  // A refresh finds the building still finished and unclaimed, which is the very condition that
  // opens the popup. Counting the children by name shows that no second one was added.
  build->refresh();
  seconds(0.5);
  int rewards = 0;
  for (const engine::Node* child : merge->getChildren()) rewards += child->getName() == getNameById(3552);
  EXPECT_EQ(rewards, 1) << "one reward popup at a time";

  // With the half second above, the popup has been open for at least 2.5 seconds, so its count-up
  // is over and collect() is accepted.
  seconds(2);
  ASSERT_TRUE(reward->collect());
  EXPECT_EQ(ItemCoins::getCoins(), 10000);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_index"), 1);
  // The claim moves the selected building along with the stored index, and the open screen redraws
  // itself without being closed.
  EXPECT_EQ(LayerMergeBuild::selectIndex, 1);
  EXPECT_EQ(build->getRewardText(), "20,000");
  EXPECT_EQ(build->getProgressText(), "0/15");
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<std::pair<MergeItemType, int>>{{1, 6}}))
      << "rebuilt for building 1";
  EXPECT_TRUE(build->isDeliveryShown());
}

// The positions are relative to each node's parent. On a tall screen the root's 80 and a group's
// 80 add up, while the delivery panel's -80 offsets the root's rise.
TEST_F(MergeBuildScreen, ATallScreenRaisesThePanelsAndLowersTheDelivery) {
  for (const bool tall : {false, true}) {
    setTallScreen(tall);
    // Created directly in the test's scene, since only the layout matters here and no board or
    // button is needed. The tall setting has to be in place before create().
    auto* build = LayerMergeBuild::create();
    scene->addChild(build);
    engine::Node* root = build->getChildren().front();
    engine::Node* panel = root->getChildByName("Holder_panel");
    ASSERT_NE(panel, nullptr);
    const float up = tall ? 80.0f : 0.0f;
    EXPECT_EQ(root->getPositionY(), up);
    for (const char* group : {"Node_chest_bar", "Node_event_column", "Node_build_info"})
      EXPECT_EQ(panel->getChildByName(group)->getPositionY(), up) << group;
    EXPECT_EQ(panel->getChildByName("Node_boosters")->getChildByName("Panel_delivery")->getPositionY(), -up);
    build->removeFromParent();
  }
  // The setting outlives the screen, so it is put back for the tests that follow.
  setTallScreen(0);
}

TEST_F(MergeBuildScreen, ClosesAThirdOfASecondAfterItsButtonOnce) {
  LayerMergeBuild* build = openScreen({});
  ASSERT_NE(build, nullptr);
  EXPECT_TRUE(build->isEmptyStateShown());
  // With nothing to deliver, the button of the empty state closes the screen. The help press after
  // it meets a screen that is already closing and opens nothing.
  build->press(LayerMergeBuild::kTagEmpty);
  build->press(LayerMergeBuild::kTagHelp);
  EXPECT_EQ(merge->getChildByName("LayerMergeBuildHelp"), nullptr) << "closing takes no more presses";
  seconds(0.4);
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(MergeBuildScreen, HelpAndOverviewOpenBesideIt) {
  LayerMergeBuild* build = openScreen({});
  ASSERT_NE(build, nullptr);
  build->press(LayerMergeBuild::kTagHelp);
  // The screen stays open under the help and still takes presses. Both popups become children of
  // the merge scene rather than of this screen.
  build->press(LayerMergeBuild::kTagOverview);
  EXPECT_NE(merge->getChildByName("LayerMergeBuildHelp"), nullptr);
  EXPECT_NE(merge->getChildByName("LayerMergeOverView"), nullptr);
}

TEST_F(MergeBuildScreen, TheBuildingGuideFollowsTheButtonTheFirstItemAndTheDelivery) {
  // Stage 0 starts the guide from its beginning. Each stage is stored when its pointer appears, so
  // the stored number tells how far the guide has come.
  store()->setIntegerForKey("merge_build_guide", 0);
  storePlate({{0, 0, 1, 5}});
  merge = openMergeScene();
  seconds(1.8);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_guide"), 0);
  // The two short waits bracket the moment: still stage 0 at 1.8 seconds after the scene opened,
  // stage 1 at 2.0.
  seconds(0.2);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_guide"), 1) << "at the button once it showed the item";

  dynamic_cast<ItemMergeBuildIcon*>(merge->getChildByName("ItemMergeBuildIcon"))->onTouch();
  LayerMergeBuild* build = screen();
  ASSERT_NE(build, nullptr);
  seconds(0.6);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_guide"), 2) << "at the first item";

  build->press(LayerMergeBuild::kTagDeliver, build->getItemContainer()->getChildByName("Item_1_5"));
  // The stage must not advance with the tap. It is still 2 after 1.3 seconds and becomes 3 by 1.6,
  // when the item has landed and been built.
  seconds(1.3);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_guide"), 2);
  seconds(0.3);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_guide"), 3) << "at the information panel once built";
}

class MergeStoreComplete : public MergeFixture {};

TEST_F(MergeStoreComplete, ShowsThePacksChestAndCoinsAndClosesOnce) {
  struct Case {
    int type;
    const char* coins;
  };
  for (const Case& c : {Case{1, "20,000"}, Case{2, "50,000"}}) {
    // The pack is handed over through a static member, so it has to be set before create(), which
    // has no parameter for it.
    LayerMergeStoreComplete::type = c.type;
    auto* popup = LayerMergeStoreComplete::create();
    scene->addChild(popup, 3, "LayerMergeStoreComplete");
    EXPECT_EQ(popup->getCoinsText(), c.coins);
    EXPECT_EQ(popup->getShownChest(), c.type);
    // Both chests are always in the layout and one is hidden: the node at the end of the path 3725
    // belongs to type 1, the one at 3724 to type 2. The paths differ only in the last slot.
    engine::Node* small = findBySlots(popup->getChildren().front(), {288, 289, 3725});
    engine::Node* large = findBySlots(popup->getChildren().front(), {288, 289, 3724});
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->isVisible(), c.type == 1);
    EXPECT_EQ(large->isVisible(), c.type == 2);
    popup->close();
    popup->close();
    // The popup has to be gone before the next round, which adds another one under the same name.
    seconds(0.4);
    EXPECT_EQ(scene->getChildByName("LayerMergeStoreComplete"), nullptr);
  }
}

}  // namespace
