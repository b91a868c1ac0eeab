// The buildings' state: the stored delivered flags, which items are needed,
// the deliverable list drawn from the board and the storage, delivery, the
// family cover and a new run.
#include "game/merge/layer_merge_build.h"

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Pairs = std::vector<std::pair<MergeItemType, int>>;

// Tests the static functions of LayerMergeBuild against the stored keys and a bare board, without
// any screen. In building 0 the positions used here are 0 for (1, 5), 1 for (1, 7) and 2 for (3,
// 6).
class MergeBuildings : public MergeFixture {
 protected:
  // Sets single positions, so gaps are possible: flagsWith({0, 2}, 4) gives "1*0*1*0". Every entry
  // of `delivered` must be below `fields`, as the vector is indexed unchecked.
  static std::string flagsWith(const std::vector<int>& delivered, int fields = LayerMergeBuild::kPositions) {
    std::vector<char> flags(fields, '0');
    for (int i : delivered) flags[i] = '1';
    std::string text;
    for (int i = 0; i < fields; ++i) text += (i ? "*" : "") + std::string(1, flags[i]);
    return text;
  }
  int notices = 0;
  // Called after the board is made, so that the notices of the first list are not counted. Each
  // later notice adds one.
  void countNotices() {
    engine::NotificationCenter::getInstance()->addObserver(&observer_, "merge_build_item_finish",
                                                           [this](engine::Ref*) { ++notices; });
  }
  // The observer's lambda holds `this`, and the notification center outlives the test. Without the
  // removal a later notice would write into a destroyed fixture.
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer_);
    MergeFixture::TearDown();
  }

 private:
  // Only its address is used, as the key under which the observer is added and removed. The value
  // means nothing.
  int observer_ = 0;
};

TEST_F(MergeBuildings, StoredFlagsReadPaddedAndWriteBackWhole) {
  struct Case {
    const char* text;
    std::vector<bool> first;
    std::size_t size;
  };
  // A field counts as delivered when it reads as the number 1: "2", "x" and an empty field are
  // false, "01" is true. A short text is filled up with false to 29 fields, and the trailing '*'
  // of the last case adds nothing true.
  const Case cases[] = {
      {"", {false, false, false}, 29},
      {"1*2*1", {true, false, true}, 29},
      {"1*x*01*", {true, false, true, false}, 29},
  };
  for (const Case& c : cases) {
    store()->setStringForKey("merge_build_finished0", c.text);
    const std::vector<bool> flags = LayerMergeBuild::readDeliveredFlags(0);
    EXPECT_EQ(flags.size(), c.size) << c.text;
    EXPECT_EQ(std::vector<bool>(flags.begin(), flags.begin() + c.first.size()), c.first) << c.text;
  }
  // A text with more fields than kPositions is neither cut nor reset. Field 30 is set to prove
  // that the surplus survives loading and saving.
  const std::string longer = flagsWith({0, 30}, 31);
  store()->setStringForKey("merge_build_finished0", longer);
  LayerMergeBuild::loadDeliveredFlags(0);
  EXPECT_EQ(LayerMergeBuild::finished.size(), 31u);
  LayerMergeBuild::saveDeliveredFlags();
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), longer) << "31 fields kept, no trailing separator";
  store()->setStringForKey("merge_build_finished0", "");
  LayerMergeBuild::loadDeliveredFlags(0);
  // Saving writes every field, so an empty stored text comes back as 29 zeros.
  LayerMergeBuild::saveDeliveredFlags();
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), flagsWith({}));
}

TEST_F(MergeBuildings, NeededItemsFollowTheCurrentBuildingAndItsFlags) {
  struct Case {
    int index;
    const char* flags;
    int family, level;
    bool needed;
  };
  // The family and the level must both match, so (1, 4) and (1, 6) fail beside (1, 5). A set flag
  // ends the need, (5, 11) is wanted by building 1 but not by 0, index -3 counts as building 0,
  // and index 5, past the last building, needs nothing.
  const Case cases[] = {
      {0, "", 1, 5, true},  {0, "1", 1, 5, false}, {0, "", 1, 4, false},   {0, "", 1, 6, false}, {0, "", 5, 11, false},
      {1, "", 5, 11, true}, {4, "", 14, 16, true}, {5, "", 14, 16, false}, {-3, "", 1, 5, true}, {4, "", 4, 4, false},
  };
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_build_index", c.index);
    // The flags go under the building that the index really selects: -3 writes those of building
    // 0. For index 5 there is no building, so no flags are stored.
    const int b = std::max(0, c.index);
    if (b < 5) store()->setStringForKey(("merge_build_finished" + std::to_string(b)).c_str(), c.flags);
    EXPECT_EQ(LayerMergeBuild::isItemNeeded(c.family, c.level), c.needed)
        << c.index << " " << c.family << "_" << c.level;
  }
}

TEST_F(MergeBuildings, CountsOfTheCurrentBuildingAndPastTheLast) {
  struct Case {
    int index;
    int required, delivered, families;
  };
  // Field 28 is set in both texts. It lies outside building 0's 13 positions and is not counted
  // there, but it is the last of building 4's 29, so both buildings come to 2.
  store()->setStringForKey("merge_build_finished0", flagsWith({0, 1, 28}));
  store()->setStringForKey("merge_build_finished4", flagsWith({0, 28}));
  // Index -1 reads like 0. Index 5 keeps the 29 required items of building 4, but has nothing
  // delivered and falls back to the 8 families of the start.
  const Case cases[] = {{-1, 13, 2, 8}, {0, 13, 2, 8},  {1, 15, 0, 10}, {2, 20, 0, 12},
                        {3, 23, 0, 14}, {4, 29, 2, 14}, {5, 29, 0, 8}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_build_index", c.index);
    EXPECT_EQ(LayerMergeBuild::getRequiredCount(), c.required) << c.index;
    EXPECT_EQ(LayerMergeBuild::getDeliveredCount(), c.delivered)
        << c.index << ": only the first counts[b] fields count";
    EXPECT_EQ(LayerMergeBuild::getUnlockedFamilyCount(), c.families) << c.index;
    EXPECT_EQ(LayerMergeBuild::getOrderFamilyCount(), c.families) << c.index;
  }
  EXPECT_EQ(LayerMergeBuild::getDeliveredCount(9), 0);
  // Out of range selections are clamped to 0 to 4. The static selectIndex is checked too, as other
  // code reads it directly.
  LayerMergeBuild::setSelectedBuilding(7);
  EXPECT_EQ(LayerMergeBuild::getSelectedBuilding(), 4);
  EXPECT_EQ(LayerMergeBuild::selectIndex, 4) << "stored back clamped";
  LayerMergeBuild::setSelectedBuilding(-2);
  EXPECT_EQ(LayerMergeBuild::getSelectedBuilding(), 0);
}

TEST_F(MergeBuildings, DeliverableListTakesNeededPairsOnceBoardThenStorage) {
  // (1, 5) is on the board twice and (1, 7) both on the board and in the storage, yet each pair is
  // listed once. (2, 3) is not needed. The order is that of first sight, the board before the
  // storage.
  storePlate({{0, 0, 1, 7}, {1, 0, 1, 5}, {2, 0, 2, 3}, {3, 0, 1, 5}});
  // The storage is family and level by turns, with "0*0" for an empty slot: this text is (3, 6),
  // (1, 7) and one free slot.
  store()->setStringForKey("merge_storage", "3*6*1*7*0*0");
  LayerMergeBoard* board = makeBoard();
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (Pairs{{1, 7}, {1, 5}, {3, 6}}));
  countNotices();
  // The notice depends on the list's size, and rebuilding from an unchanged board and storage
  // gives the same three pairs.
  ItemMergeBuildIcon::rebuildDeliverableItems();
  EXPECT_EQ(notices, 0) << "same size, no notice";

  // Position 1 wants (1, 7). The copy on the board is used up and the one in the storage is
  // untouched, but the pair leaves the list, because the building takes it only once.
  ASSERT_TRUE(LayerMergeBuild::deliverPosition(1));
  EXPECT_EQ(pairAt(board, 0, 0), std::make_pair(0, 0)) << "the board's (1, 7) goes first";
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "3*6*1*7*0*0");
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0").substr(0, 4), "0*1*");
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (Pairs{{1, 5}, {3, 6}}));
  EXPECT_GE(notices, 2);
  EXPECT_FALSE(LayerMergeBuild::deliverPosition(1)) << "delivered once";

  // (3, 6) lies only in the storage. Its slot is set to "0*0" in place, so the slots after it
  // don't move up.
  ASSERT_TRUE(LayerMergeBuild::deliverPosition(2));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*1*7*0*0") << "from storage when the board has none";
  EXPECT_EQ(std::count_if(LayerMergeBoard::itemDatas.begin(), LayerMergeBoard::itemDatas.end(),
                          [](const MergeItemData& d) { return d.family == 3 && d.level == 6; }),
            0)
      << "the delivered stored item is no longer counted as owned";
  ItemMergeBuildIcon::rebuildDeliverableItems();
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (Pairs{{1, 5}})) << "the stored (1, 7) is no longer needed";
}

TEST_F(MergeBuildings, StalePairOrBadPositionDeliversNothing) {
  storePlate({{0, 0, 2, 1}});
  makeBoard();
  // Puts a pair into the list that neither the board nor the storage holds, as if the item had
  // gone since the list was made.
  ItemMergeBuildIcon::finishedItems = {{1, 5}};
  testing_support::LogCapture log;
  EXPECT_FALSE(LayerMergeBuild::deliverPosition(0));
  EXPECT_EQ(store()->getStringForKey("merge_build_finished0"), "") << "no flag without the item";
  EXPECT_TRUE(ItemMergeBuildIcon::finishedItems.empty()) << "the stale pair leaves the list";
  EXPECT_TRUE(log.contains("neither")) << log.all();
  // Building 0 has positions 0 to 12, so 13 is the first one past its end even though the stored
  // text has 29 fields. 29 is past those as well.
  for (int position : {-1, 13, 29}) EXPECT_FALSE(LayerMergeBuild::deliverPosition(position)) << position;
  store()->setIntegerForKey("merge_build_index", 5);
  EXPECT_FALSE(LayerMergeBuild::deliverPosition(0));
  // Index 5 belongs to no building, so the refusal must not leave a key behind for it.
  EXPECT_FALSE(store()->hasKey("merge_build_finished5"));
}

TEST_F(MergeBuildings, LastItemOfTheLastBuildingLeavesTheIndexAtFour) {
  std::vector<int> all;
  // Fields 0 to 27 are delivered, which leaves only position 28, the item (13, 15).
  for (int i = 0; i < 28; ++i) all.push_back(i);
  store()->setIntegerForKey("merge_build_index", 4);
  store()->setStringForKey("merge_build_finished4", flagsWith(all));
  storePlate({{0, 0, 13, 15}});
  makeBoard();
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (Pairs{{13, 15}}));
  ASSERT_TRUE(LayerMergeBuild::deliverPosition(28));
  EXPECT_EQ(LayerMergeBuild::getDeliveredCount(), 29);
  // The delivery only sets the flag. Completing the building doesn't move the index, here or for
  // the other buildings, as that waits for the claim of the reward.
  EXPECT_EQ(LayerMergeBuild::getCurrentBuilding(), 4);
  ItemMergeBuildIcon::rebuildDeliverableItems();
  EXPECT_TRUE(ItemMergeBuildIcon::finishedItems.empty());
}

TEST_F(MergeBuildings, NewRunClearsEveryBuilding) {
  store()->setIntegerForKey("merge_build_index", 3);
  store()->setIntegerForKey("merge_build_all", 1);
  // "1*1" gives every building two delivered items, so a building missed by the reset would show a
  // count of 2.
  for (int b = 0; b < 5; ++b) store()->setStringForKey(("merge_build_finished" + std::to_string(b)).c_str(), "1*1");
  LayerMergeBuild::resetEvent();
  EXPECT_EQ(store()->getIntegerForKey("merge_build_index"), 0);
  EXPECT_EQ(store()->getIntegerForKey("merge_build_all"), 0);
  for (int b = 0; b < 5; ++b) EXPECT_EQ(LayerMergeBuild::getDeliveredCount(b), 0) << b;
  EXPECT_TRUE(LayerMergeBuild::isItemNeeded(1, 5));
}

}  // namespace

namespace {

class MergeBuildButton : public MergeFixture {};

// The button follows the deliverable list: a change plays its animation from rest, or jumps to the
// second half if it is already playing, and an empty list puts it back to frame 0.
TEST_F(MergeBuildButton, ShowsProgressAndAnimatesOnChanges) {
  storePlate({{0, 0, 1, 5}});
  store()->setStringForKey("merge_storage", "1*7");
  SceneMerge* merge = openMergeScene();
  auto* button = dynamic_cast<ItemMergeBuildIcon*>(merge->getChildByName("ItemMergeBuildIcon"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getProgressText(), "0/13");
  EXPECT_EQ(button->getThumbnail(), "assembly/visit/thumbnail0.png");
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<std::pair<MergeItemType, int>>{{1, 5}, {1, 7}}));
  engine::Timeline* timeline = button->getTimeline();
  ASSERT_NE(timeline, nullptr);
  // The list was filled while the scene opened, but the timeline moves only with time, so one tick
  // is needed to see it past frame 0.
  tick(1);
  EXPECT_GT(timeline->getCurrentFrame(), 0) << "the board's list made it play from rest";
  EXPECT_EQ(button->getItemPicture(), NodeMergeItem::getMergeItemImage(1, 7));

  // A change while it runs plays the second half; the picture follows later.
  ASSERT_TRUE(LayerMergeBuild::deliverPosition(1));
  tick(1);
  EXPECT_GE(timeline->getCurrentFrame(), ItemMergeBuildIcon::kSecondHalfStart);
  EXPECT_EQ(button->getProgressText(), "1/13");
  EXPECT_EQ(button->getItemPicture(), NodeMergeItem::getMergeItemImage(1, 7));
  seconds(0.75);
  EXPECT_EQ(button->getItemPicture(), NodeMergeItem::getMergeItemImage(1, 5));

  // The wait lets the running animation come to its end. The last delivery then empties the list,
  // and frame 0 is checked without a tick, so the reset happens within the delivery itself.
  seconds(4);
  ASSERT_TRUE(LayerMergeBuild::deliverPosition(0));
  EXPECT_EQ(button->getProgressText(), "2/13");
  EXPECT_EQ(timeline->getCurrentFrame(), 0) << "an empty list rests at frame 0";
}

}  // namespace
