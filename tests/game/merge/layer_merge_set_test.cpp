// The collection album: its stored bits, the reward levels and their rows, the
// claim that pays at once, the badge, and the new run that forgets the album.
#include "game/merge/layer_merge_set.h"

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/home/item_coins.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/item_set_icon.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/node_merge_set_row.h"
#include "game/shop/layer_reward_popup.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Counts the posts of merge_chest_count_change, so a test can tell an announced change from a call
// that did nothing. Levels count from 1 here, cells and rows from 0.
class MergeAlbum : public MergeFixture {
 protected:
  void SetUp() override {
    MergeFixture::SetUp();
    engine::NotificationCenter::getInstance()->addObserver(&posts, "merge_chest_count_change",
                                                           [this](engine::Ref*) { ++posts; });
  }
  void TearDown() override {
    // The callback holds this fixture's address, so it has to leave the centre before the fixture
    // is destroyed. The address of posts is the key it was added under.
    engine::NotificationCenter::getInstance()->removeAllObservers(&posts);
    MergeFixture::TearDown();
  }
  static std::string unlockText() { return store()->getStringForKey("merge_item_unlock", ""); }
  static void reach(MergeItemType family, int upTo) {
    for (int level = 1; level <= upTo; ++level) LayerMergeSet::unlockMergeCollectionItem(family, level, true);
  }
  // Level 5 is index 4. Null comes back when the family container, the cell or the row is absent,
  // so a test can use it to show that a cell has no reward row.
  static NodeMergeSetRow* rowAt(LayerMergeSet* album, MergeItemType family, int index) {
    engine::Node* container = album->getFamilyContainer(family);
    engine::Node* cell = container ? container->getChildByName(getNameById(3593) + std::to_string(index)) : nullptr;
    return cell ? dynamic_cast<NodeMergeSetRow*>(cell->getChildByName(getNameById(3597))) : nullptr;
  }
  LayerMergeSet* openAlbum() {
    LayerMergeSet* album = LayerMergeSet::create();
    scene->addChild(album, 0, "LayerMergeSet");
    return album;
  }
  int posts = 0;
};

TEST_F(MergeAlbum, EmptyKeyLoadsClearBitsAndTheFirstPairSavesASingleOne) {
  EXPECT_FALSE(LayerMergeSet::isMergeItemUnlocked(1, 3));
  // 16 families of 17 slots give 272 bits. The query above comes first, so the list has been
  // loaded by the time its size is read.
  EXPECT_EQ(LayerMergeSet::unlocks.size(), 272u);
  EXPECT_EQ(unlockText(), "") << "reading saves nothing";
  LayerMergeSet::unlockMergeCollectionItem(1, 3, true);
  const std::string text = unlockText();
  // 272 digits with 271 separators make 543 characters. The two alternate, so bit i stands at
  // character 2 * i, and bit 20 at 40.
  EXPECT_EQ(text.size(), 272u * 2 - 1);
  EXPECT_EQ(text.find('1'), 20u * 2) << "index 1 * 17 + 3";
  EXPECT_EQ(text.find('1', 41), std::string::npos);
  EXPECT_EQ(posts, 1);

  // The marker replaces the saved text while the bit stays set in memory. A repeated unlock that
  // saved would overwrite it.
  store()->setStringForKey("merge_item_unlock", "untouched");
  LayerMergeSet::unlockMergeCollectionItem(1, 3, true);
  EXPECT_EQ(unlockText(), "untouched") << "a pair reached again saves nothing";
  EXPECT_EQ(posts, 1) << "and posts nothing";
}

TEST_F(MergeAlbum, StoredTextsOfAnyShapeLoadWithoutHarm) {
  struct Case {
    std::string text;
    std::vector<int> set;
    std::size_t size;
  };
  // 300 pieces with the one set bit at 290, so cutting the list to the usual 272 would lose it.
  const std::string longText = [] {
    std::string t;
    for (int i = 0; i < 300; ++i) t += (i ? "*" : "") + std::string(i == 290 ? "1" : "0");
    return t;
  }();
  // Empty pieces still take a place. The second text splits into empty, empty, 1, x, 2, -1, 01,
  // empty, so bits 2 and 6 are set: 01 reads as one, while x, 2 and -1 leave their bits clear.
  // Short lists are filled up to 272.
  const Case cases[] = {
      {"1*0*1", {0, 2}, 272},
      {"**1*x*2*-1*01*", {2, 6}, 272},
      {"garbage without separators", {}, 272},
      {longText, {290}, 300},
  };
  for (const Case& c : cases) {
    const std::vector<bool> bits = LayerMergeSet::parseBits(c.text);
    EXPECT_EQ(bits.size(), c.size) << c.text;
    std::vector<int> set;
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (bits[i]) set.push_back(static_cast<int>(i));
    EXPECT_EQ(set, c.set) << c.text;
  }
  // A long stored list is kept whole and saved whole.
  store()->setStringForKey("merge_item_unlock", longText);
  // Pair 0,1 is bit 1, which is clear in the long text, so this call is a real change and saves:
  // 300 digits and 299 separators.
  LayerMergeSet::unlockMergeCollectionItem(0, 1, true);
  EXPECT_EQ(LayerMergeSet::formatBits(LayerMergeSet::unlocks).size(), 300u * 2 - 1);
  EXPECT_EQ(unlockText().size(), 300u * 2 - 1);
}

TEST_F(MergeAlbum, PairsOutsideTheAlbumAreRefused) {
  struct Case {
    MergeItemType family;
    int level;
  };
  // The pair itself has to be checked, not just the computed index: 3,-2 gives 3 * 17 - 2 = 49,
  // which is also the bit of 2,15. Pair 15,17 gives 272, one past the last bit.
  for (const Case& c : {Case{16, 1}, Case{-1, 3}, Case{4, 0}, Case{3, -2}, Case{15, 17}}) {
    testing_support::LogCapture log;
    LayerMergeSet::unlockMergeCollectionItem(c.family, c.level, true);
    // Only the last family's levels past the album's end go without a word.
    EXPECT_EQ(log.contains("refused"), c.family != 15) << c.family << "," << c.level << ": " << log.all();
    LayerMergeSet::setClaimed(c.family, c.level, true);
    EXPECT_FALSE(LayerMergeSet::isMergeItemUnlocked(c.family, c.level)) << c.family << "," << c.level;
    EXPECT_FALSE(LayerMergeSet::isClaimed(c.family, c.level)) << c.family << "," << c.level;
  }
  EXPECT_EQ(unlockText(), "");
  EXPECT_EQ(posts, 0);
}

TEST_F(MergeAlbum, ANewRunForgetsTheAlbumInMemoryToo) {
  LayerMergeSet::unlockMergeCollectionItem(7, 14, true);
  LayerMergeSet::setClaimed(7, 14, true);
  EXPECT_EQ(LayerMergeOrder::getOrderCount(), 7);
  LayerMergeSet::resetEvent();
  EXPECT_EQ(unlockText(), "");
  // The default x tells a key stored as empty text from an absent key, which would return x.
  EXPECT_EQ(store()->getStringForKey("merge_item_claim", "x"), "");
  EXPECT_FALSE(LayerMergeSet::isMergeItemUnlocked(7, 14));
  EXPECT_FALSE(LayerMergeSet::isClaimed(7, 14));
  EXPECT_EQ(LayerMergeOrder::getOrderCount(), 0);
}

TEST_F(MergeAlbum, RewardLevelsAndTheirRewards) {
  // isRewardLevel takes the cell index, so 2 and 4 to 16 stand for levels 3 and 5 to 17. rewardOf
  // below takes the level itself.
  for (int index = 0; index < 18; ++index)
    EXPECT_EQ(LayerMergeSet::isRewardLevel(index), index == 2 || (index >= 4 && index <= 16)) << index;
  struct Case {
    int level;
    GameItem item;
    int amount;
  };
  for (const Case& c : {Case{3, 14, 500}, Case{5, 32, 1}, Case{6, 14, 1800}, Case{10, 14, 12000}, Case{16, 14, 600000},
                        Case{17, 14, 500}}) {
    const ItemStore::Item reward = LayerMergeSet::rewardOf(c.level);
    EXPECT_EQ(reward.id, c.item) << c.level;
    EXPECT_EQ(reward.count, c.amount) << c.level;
  }
}

TEST_F(MergeAlbum, ClaimableCountAndScrollHeight) {
  reach(1, 7);
  EXPECT_EQ(LayerMergeSet::countClaimableRewards(), 4) << "levels 3, 5, 6 and 7";
  reach(15, 3);
  EXPECT_EQ(LayerMergeSet::countClaimableRewards(), 5) << "family 15 pays at level 3 only";
  LayerMergeSet::setClaimed(1, 5, true);
  EXPECT_EQ(LayerMergeSet::countClaimableRewards(), 4);
  LayerMergeSet::unlockMergeCollectionItem(0, 3, true);
  EXPECT_EQ(LayerMergeSet::countClaimableRewards(), 4) << "family 0 is no album family";
  // From building index 3 on, the height stays at 6806, even for 9. The first pair is spelled out
  // to give the list its element type.
  for (const auto& [building, height] : {std::pair{0, 3699}, {1, 4694}, {2, 5687}, {3, 6806}, {4, 6806}, {9, 6806}}) {
    store()->setIntegerForKey("merge_build_index", building);
    EXPECT_EQ(LayerMergeSet::getScrollHeight(), height) << building;
  }
}

TEST_F(MergeAlbum, RowsShowReachedClaimedAndLockedLevels) {
  // Family 1 now has level 3 claimed, 5 and 6 open to claim and 7 not reached, while family 2
  // stays untouched. All of it is in place before the album opens.
  reach(1, 6);
  LayerMergeSet::setClaimed(1, 3, true);
  reach(15, 3);
  LayerMergeSet* album = openAlbum();
  struct Case {
    MergeItemType family;
    int index;
    NodeMergeSetRow::Look look;
  };
  const Case cases[] = {{1, 2, NodeMergeSetRow::Look::Claimed},    {1, 4, NodeMergeSetRow::Look::Claimable},
                        {1, 5, NodeMergeSetRow::Look::Claimable},  {1, 6, NodeMergeSetRow::Look::Locked},
                        {15, 2, NodeMergeSetRow::Look::Claimable}, {2, 2, NodeMergeSetRow::Look::Locked}};
  for (const Case& c : cases) {
    NodeMergeSetRow* row = rowAt(album, c.family, c.index);
    ASSERT_NE(row, nullptr) << c.family << "/" << c.index;
    EXPECT_EQ(row->getLook(), c.look) << c.family << "/" << c.index;
    EXPECT_EQ(row->getTag(), c.index + 1);
    ASSERT_NE(row->getButton(), nullptr);
    // Claimed and locked rows both have a disabled button; the grey copy, shown for locked, sets
    // them apart.
    EXPECT_EQ(row->getButton()->isEnabled(), c.look == NodeMergeSetRow::Look::Claimable);
    ASSERT_NE(row->getGreyCopy(), nullptr);
    EXPECT_EQ(row->getGreyCopy()->isVisible(), c.look == NodeMergeSetRow::Look::Locked);
  }
  for (int index : {0, 1, 3}) EXPECT_EQ(rowAt(album, 1, index), nullptr) << "no reward at cell " << index;
  for (int index : {0, 1}) EXPECT_EQ(rowAt(album, 15, index), nullptr);
  // Cell 5 is level 6, the last one reached, and cell 6 is level 7, so the two slots swap
  // visibility between these neighbours.
  engine::Node* cell = album->getFamilyContainer(1)->getChildByName(getNameById(3593) + "5");
  EXPECT_TRUE(childBySlot(cell, 105)->isVisible());
  EXPECT_FALSE(childBySlot(cell, 3595)->isVisible());
  cell = album->getFamilyContainer(1)->getChildByName(getNameById(3593) + "6");
  EXPECT_FALSE(childBySlot(cell, 105)->isVisible());
  EXPECT_TRUE(childBySlot(cell, 3595)->isVisible());
}

TEST_F(MergeAlbum, LaterFamiliesShowWithTheirBuildings) {
  for (const int building : {0, 4}) {
    store()->setIntegerForKey("merge_build_index", building);
    LayerMergeSet* album = openAlbum();
    for (MergeItemType family = 1; family <= 15; ++family) {
      ASSERT_NE(album->getFamilyContainer(family), nullptr) << family;
      const bool later = family >= 9 && family <= 14;
      EXPECT_EQ(album->getFamilyContainer(family)->isVisible(), !later || building > 0) << family << " at " << building;
    }
    const float height = building == 0 ? 3699 : 6806;
    EXPECT_EQ(album->getScrollView()->getInnerContainerSize().height, height);
    EXPECT_EQ(album->getContent()->getPositionY(), height);
    // The positions of the content and of family 15 add up to 100 at either height, 3699 - 3599
    // and 6806 - 6706, so the family moves down as far as the content moves up.
    EXPECT_EQ(album->getFamilyContainer(15)->getPositionY(), 100 - height);
    album->removeFromParent();
  }
}

TEST_F(MergeAlbum, ClaimsPayAtOnceAndTheGiftPopupOnlyShows) {
  SceneMerge* merge = openMergeScene();
  reach(4, 5);
  reach(14, 16);
  store()->setIntegerForKey("merge_build_index", 4);
  // Taken after the unlocks and before the first claim, so the checks measure what the claims add.
  const int coins = ItemCoins::getCoins();
  const int chests = ItemBlueChest::getChestCount(0);
  const int items = ItemStore::getCount(32);
  LayerMergeSet* album = openAlbum();

  NodeMergeSetRow* five = rowAt(album, 4, 4);
  ASSERT_NE(five, nullptr);
  five->claim();
  EXPECT_EQ(ItemStore::getCount(32), items + 1) << "item 32 at once";
  EXPECT_EQ(ItemBlueChest::getChestCount(0), chests + 1);
  EXPECT_TRUE(LayerMergeSet::isClaimed(4, 5));
  EXPECT_EQ(five->getLook(), NodeMergeSetRow::Look::Claimed);
  auto* gift = merge->getChildByName<LayerGiftReward>("LayerChestReward1");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->getItem(0), 32);
  // Long enough for the popup to finish and remove itself; a second grant on the way would show in
  // the count below.
  seconds(7);
  EXPECT_EQ(merge->getChildByName("LayerChestReward1"), nullptr) << "the popup has gone";
  EXPECT_EQ(ItemStore::getCount(32), items + 1) << "and granted nothing more";
  five->claim();
  EXPECT_EQ(ItemStore::getCount(32), items + 1) << "a claimed row pays once";

  NodeMergeSetRow* sixteen = rowAt(album, 14, 15);
  ASSERT_NE(sixteen, nullptr);
  sixteen->claim();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 600000);
  // The scene closed before the gift lands: nothing is lost and nothing is paid twice.
  merge->removeFromParent();
  seconds(7);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 600000);
  EXPECT_EQ(ItemBlueChest::getChestCount(0), chests + 1);
}

TEST_F(MergeAlbum, TheBadgeCountsClaimableRewardsAndHidesAtNone) {
  SceneMerge* merge = openMergeScene();
  auto* icon = dynamic_cast<ItemSetIcon*>(findNamed(merge, "ItemSetIcon"));
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->getBadge(), nullptr);
  EXPECT_EQ(icon->getShownCount(), 0);
  EXPECT_FALSE(icon->getBadge()->isVisible());
  reach(2, 5);
  // Of levels 1 to 5, levels 3 and 5 pay, so the count is 2. Unlocking posts the change itself, so
  // the test needs no post here.
  EXPECT_EQ(icon->getShownCount(), 2);
  EXPECT_TRUE(icon->getBadge()->isVisible());
  LayerMergeSet::setClaimed(2, 3, true);
  LayerMergeSet::setClaimed(2, 5, true);
  // Posted by hand after both claims, so the icon counts again once neither reward is left.
  engine::NotificationCenter::getInstance()->postNotification("merge_chest_count_change");
  EXPECT_EQ(icon->getShownCount(), 0);
  EXPECT_FALSE(icon->getBadge()->isVisible());
}

}  // namespace
