// The merge orders: how many open, the draws of a set, the stored text, the
// period, the icon, and the panel's hand-in, refresh and countdown.
#include "game/merge/layer_merge_order.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/audio.h"
#include "game/core/game_clock.h"
#include "game/home/item_coins.h"
#include "game/merge/item_order_icon.h"
#include "game/merge/node_merge_order_row.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_commits.h"

namespace {

// Orders live twice, as text in the store and as structs in the static LayerMergeOrder::datas. The
// tests steer the draws with setMergeRandomPresets(), whose values are used up in the order the
// code draws them, so a changed order of draws shifts every value after it.
class MergeOrders : public MergeFixture {
 protected:
  // The parameters follow the six numbers of an order in the stored text: reward item, amount,
  // then the family and level of both items asked for.
  static MergeOrderData order(int item, int amount, int familyA, int levelA, int familyB, int levelB) {
    MergeOrderData o;
    o.rewardItem = item;
    o.rewardAmount = amount;
    o.familyA = familyA;
    o.levelA = levelA;
    o.familyB = familyB;
    o.levelB = levelB;
    return o;
  }
  // These orders stored, with an hour of their period left.
  static void storeOrders(const std::vector<MergeOrderData>& orders) {
    // Text, period and memory are set together. With the end still ahead, opening the scene keeps
    // these orders instead of drawing new ones.
    store()->setStringForKey("merge_order_datas", LayerMergeOrder::formatOrders(orders));
    store()->setIntegerForKey("merge_order_end", getNowSecs() + 3600);
    LayerMergeOrder::datas = orders;
  }
  // Counts how often a sound was played since the record was last cleared.
  static std::size_t soundsOf(const std::string& name) {
    const auto& played = engine::Audio::getInstance()->played();
    return static_cast<std::size_t>(std::count_if(played.begin(), played.end(), [&](const engine::Audio::Record& r) {
      return r.file == "sax/" + name + ".ogg";
    }));
  }
  LayerMergeOrder* openPanel(SceneMerge* merge) {
    LayerMergeOrder* panel = LayerMergeOrder::create();
    merge->addChild(panel, 0, "LayerMergeOrder");
    return panel;
  }
  // Counts the cells holding exactly this family and level. Each comparison adds 0 or 1.
  static int onBoard(const LayerMergeBoard* board, MergeItemType family, int level) {
    int n = 0;
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
      for (int column = 0; column < LayerMergeBoard::kColumns; ++column)
        n += pairAt(board, column, row) == std::make_pair(family, level);
    return n;
  }
};

TEST_F(MergeOrders, TheOrderCountFollowsTheFirstReachedPair) {
  struct Case {
    std::vector<std::pair<int, int>> reached;
    int orders;
  };
  // (1, 7) opens 3 orders, (7, 9) 4, (8, 13) 5 and (7, 14) 7. With several reached, the pair
  // giving the most orders decides, whatever the order they were reached in: (8, 13) with (7, 9)
  // gives 5. (1, 6) is one level short and opens none.
  const Case cases[] = {{{}, 0},        {{{1, 7}}, 3},          {{{7, 9}}, 4}, {{{8, 13}}, 5},
                        {{{7, 14}}, 7}, {{{1, 7}, {7, 14}}, 7}, {{{1, 6}}, 0}, {{{8, 13}, {7, 9}}, 5}};
  for (const Case& c : cases) {
    // Reached items pile up in the collection, so without the reset each case would inherit those
    // of the cases before it.
    LayerMergeSet::resetEvent();
    for (const auto& [family, level] : c.reached) LayerMergeSet::unlockMergeCollectionItem(family, level, true);
    EXPECT_EQ(LayerMergeOrder::getOrderCount(), c.orders) << c.reached.size();
  }
}

TEST_F(MergeOrders, TheIconIsLockedUntilOrdersOpen) {
  // Only (2, 1) is on the board, which is none of the pairs that open orders.
  storePlate({{0, 0, 2, 1}});
  SceneMerge* merge = openMergeScene();
  auto* icon = dynamic_cast<ItemOrderIcon*>(findNamed(merge, "ItemOrderIcon"));
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->getButton(), nullptr);
  ASSERT_NE(icon->getLock(), nullptr);
  EXPECT_FALSE(icon->isUnlocked());
  EXPECT_FALSE(icon->getButton()->isEnabled());
  EXPECT_TRUE(icon->getLock()->isVisible());
  EXPECT_FALSE(icon->getBadge()->isVisible());
  EXPECT_TRUE(LayerMergeOrder::datas.empty());
  // The default "x" comes back only if the key is absent, which tells "never stored" from "stored
  // empty".
  EXPECT_EQ(store()->getStringForKey("merge_order_datas", "x"), "x") << "no set drawn, nothing stored";

  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  // Reaching the item is not enough by itself here: saving the board is the step that brings the
  // icon up to date and draws the first three orders.
  merge->getBoard()->saveMergeBoard();
  EXPECT_TRUE(icon->isUnlocked());
  EXPECT_TRUE(icon->getButton()->isEnabled());
  EXPECT_FALSE(icon->getLock()->isVisible());
  EXPECT_EQ(LayerMergeOrder::datas.size(), 3u);
  icon->open();
  EXPECT_NE(findNamed(merge, "LayerMergeOrder"), nullptr);
}

TEST_F(MergeOrders, ThreeOrdersAreLevelSevenSpecialLevelSeven) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  // Order 0: candidate 1, search start 2, family B 3, level B 4. Order 1: amount
  // draw 85 (two items), family A 1, family B 0, level B 4. Order 2: candidate 0, ...
  setMergeRandomPresets({1, 2, 3, 4, 85, 1, 0, 4, 0, 5, 9, 7});
  LayerMergeOrder::generateMergeOrders();
  ASSERT_EQ(LayerMergeOrder::datas.size(), 3u);
  const MergeOrderData& first = LayerMergeOrder::datas[0];
  EXPECT_EQ(std::vector<int>(
                {first.rewardItem, first.rewardAmount, first.familyA, first.levelA, first.familyB, first.levelB}),
            std::vector<int>({14, 4000, 1, 7, 4, 5}))
      << "family A is the one family reached at level 7";
  const MergeOrderData& special = LayerMergeOrder::datas[1];
  EXPECT_EQ(std::vector<int>({special.rewardItem, special.rewardAmount, special.familyA, special.levelA,
                              special.familyB, special.levelB}),
            std::vector<int>({29, 2, 8, 10, 1, 5}));
  const MergeOrderData& last = LayerMergeOrder::datas[2];
  EXPECT_EQ(
      std::vector<int>({last.rewardItem, last.rewardAmount, last.familyA, last.levelA, last.familyB, last.levelB}),
      std::vector<int>({2, 5, 1, 7, 2, 3}));
  EXPECT_EQ(store()->getStringForKey("merge_order_datas"), "14*4000*1*7*4*5*29*2*8*10*1*5*2*5*1*7*2*3");

  // Amount draws below 80 give one item of level 9.
  setMergeRandomPresets({0, 0, 0, 0, 79, 0, 0, 0});
  LayerMergeOrder::generateMergeOrders();
  EXPECT_EQ(LayerMergeOrder::datas[1].rewardAmount, 1);
  EXPECT_EQ(LayerMergeOrder::datas[1].familyA, 7);
  EXPECT_EQ(LayerMergeOrder::datas[1].levelA, 9);
}

TEST_F(MergeOrders, SevenOrdersNeverAskForLevelTwelve) {
  LayerMergeSet::unlockMergeCollectionItem(7, 14, true);
  // Order 0 draws level 13 (7 + 6): a level-7 order from the level-7 table, candidate 5.
  setMergeRandomPresets({6, 5, 0, 0, 0});
  LayerMergeOrder::generateMergeOrders();
  ASSERT_EQ(LayerMergeOrder::datas.size(), 7u);
  EXPECT_EQ(LayerMergeOrder::datas[0].levelA, 7);
  EXPECT_EQ(LayerMergeOrder::datas[0].rewardItem, 4);
  EXPECT_EQ(LayerMergeOrder::datas[0].rewardAmount, 2);
  // Order 2 draws 12 (7 + 5), then 8 (7 + 1).
  setMergeRandomPresets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1});
  LayerMergeOrder::generateMergeOrders();
  EXPECT_EQ(LayerMergeOrder::datas[2].levelA, 8);
  // No presets are left from here on, so the forty rounds try many different draws against the
  // same rule.
  setMergeRandomPresets({});
  for (int round = 0; round < 40; ++round) {
    LayerMergeOrder::generateMergeOrders();
    for (std::size_t i = 0; i < LayerMergeOrder::datas.size(); ++i) {
      // Order 1 is the special order, whose level comes with its amount (9 for one item, 10 for
      // two) and not from the level draw.
      if (i == 1) continue;
      const int level = LayerMergeOrder::datas[i].levelA;
      EXPECT_TRUE(level != 12 && level != 13 && level >= 7 && level <= 14) << level;
    }
  }
}

TEST_F(MergeOrders, TheFamilySearchFallsBackToCapsThenToNone) {
  const std::vector<int> items = {14};
  const std::vector<int> amounts = {100};
  struct Case {
    int level;
    std::vector<std::pair<int, int>> reached;
    int start;
    int family;
  };
  // The search first looks for a family reached at the level, then for one that merely has that
  // many levels, and gives family 0 if neither exists. It starts at family 1 + start: with 2 and 5
  // reached, start 0 finds 2 while start 2 begins at 3 and finds 5. Start 3 with none reached
  // begins at 4, which goes up to level 9.
  const Case cases[] = {
      {9, {{5, 9}, {2, 9}}, 0, 2},  // the first reached family from family 1 on
      {9, {{5, 9}, {2, 9}}, 2, 5},  // from family 3 on
      {9, {}, 0, 3},                // none reached: families 1 and 2 stop below level 9
      {9, {}, 3, 4},
      {15, {}, 0, 0},  // no family of the first eight reaches 15
  };
  for (const Case& c : cases) {
    LayerMergeSet::resetEvent();
    for (const auto& [family, level] : c.reached) LayerMergeSet::unlockMergeCollectionItem(family, level, true);
    // The four draws are the candidate, the search start, family B and level B. The candidate
    // picks the same index in `items` and `amounts`, so both lists must have equal length; here
    // they have one entry each.
    setMergeRandomPresets({0, c.start, 9, 6});
    MergeOrderData o;
    LayerMergeOrder::fillMergeOrderByLevel(c.level, o, items, amounts);
    EXPECT_EQ(o.familyA, c.family) << c.level << " from " << c.start;
    EXPECT_EQ(o.levelA, c.level);
    EXPECT_EQ(o.familyB, 2) << "1 + 9 mod 8";
    EXPECT_EQ(o.levelB, 2) << "1 + 6 mod 5";
    EXPECT_EQ(o.rewardItem, 14);
    EXPECT_EQ(o.rewardAmount, 100);
  }
  // A finished building lets orders use more families.
  store()->setIntegerForKey("merge_build_index", 3);
  LayerMergeSet::resetEvent();
  setMergeRandomPresets({0, 0, 13, 0});
  MergeOrderData o;
  LayerMergeOrder::fillMergeOrderByLevel(15, o, items, amounts);
  EXPECT_EQ(o.familyA, 13);
  EXPECT_EQ(o.familyB, 14);
}

TEST_F(MergeOrders, StoredTextsOfTheWrongShapeAreNotRead) {
  const std::string eighteen = "14*4000*3*7*5*2*29*1*7*9*4*3*2*5*1*7*8*3";
  struct Case {
    std::string text;
    bool read;
    std::size_t orders;
  };
  // At least three whole orders, 18 numbers, are needed, and numbers left over after the last
  // whole order are dropped: 20 numbers still give 3 orders and 24 give 4. A single bad number
  // rejects the entire text, so no order of it is returned even when the others are fine.
  const Case cases[] = {
      {"14*4000*3*7*5*2*29*1*7*9*4*3*2*5*1*7*8", false, 0},  // 17 numbers
      {eighteen, true, 3},
      {eighteen + "*5*6", true, 3},  // 20: the last two dropped
      {eighteen + "*14*100*1*7*2*2", true, 4},
      {"1*2*3*4*5*", false, 0},                                 // ten characters
      {"14*4000*3*7*5*x*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},   // no number
      {"14*4000*16*7*5*2*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},  // family 16
      {"14*4000*1*8*5*2*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},   // family 1 stops at level 7
      {"14*4000*3*7*5*0*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},   // level 0
      {"7*4000*3*7*5*2*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},    // reward 7
      {"14*-5*3*7*5*2*29*1*7*9*4*3*2*5*1*7*8*3", false, 0},     // no amount
  };
  for (const Case& c : cases) {
    std::vector<MergeOrderData> orders;
    EXPECT_EQ(LayerMergeOrder::parseOrders(c.text, orders), c.read) << c.text;
    EXPECT_EQ(orders.size(), c.orders) << c.text;
  }
  // A bad stored set is logged and replaced by a new one; no other key changes.
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  // The period is still running, so a new set can only come from the bad text and not from the
  // time being up. The plate's key is there to show that nothing else is overwritten.
  store()->setIntegerForKey("merge_order_end", getNowSecs() + 100);
  store()->setStringForKey("merge_order_datas", "14*4000*16*7*5*2*29*1*7*9*4*3*2*5*1*7*8*3");
  store()->setStringForKey("merge_plate", "kept");
  testing_support::LogCapture log;
  LayerMergeOrder::loadMergeOrders();
  EXPECT_TRUE(log.contains("merge orders")) << log.all();
  EXPECT_EQ(LayerMergeOrder::datas.size(), 3u);
  EXPECT_EQ(store()->getStringForKey("merge_order_datas"), LayerMergeOrder::formatOrders(LayerMergeOrder::datas));
  EXPECT_EQ(store()->getStringForKey("merge_plate"), "kept");
  // A short text leaves the orders in memory as they are.
  store()->setStringForKey("merge_order_datas", "");
  const std::string before = LayerMergeOrder::formatOrders(LayerMergeOrder::datas);
  LayerMergeOrder::loadMergeOrders();
  EXPECT_EQ(LayerMergeOrder::formatOrders(LayerMergeOrder::datas), before);
}

TEST_F(MergeOrders, ThePeriodRunsFourHours) {
  const int now = getNowSecs();
  struct Case {
    int end;
    int left;
  };
  // An end is valid from 1 to 14,400 seconds ahead. One that is due, past or never stored gives
  // -1, and so does 14,401, which no period started now could have. Each -1 also starts a new
  // period of four hours.
  for (const Case& c : {Case{now + 14400, 14400}, Case{now + 1, 1}, Case{now + 14401, -1}, Case{now, -1},
                        Case{now - 5, -1}, Case{0, -1}}) {
    store()->setIntegerForKey("merge_order_end", c.end);
    EXPECT_EQ(LayerMergeOrder::getRefreshSecondsLeft(), c.left) << c.end - now;
    if (c.left == -1) {
      EXPECT_EQ(store()->getIntegerForKey("merge_order_end"), now + 14400);
    }
  }
}

TEST_F(MergeOrders, ThePanelRedrawsWithinASecondOfThePeriodsEnd) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  storePlate({{0, 0, 2, 1}});
  storeOrders({order(14, 4000, 1, 7, 2, 1), order(29, 1, 7, 9, 2, 1), order(14, 4000, 1, 7, 2, 1)});
  // Shortens the hour that storeOrders() gave to two seconds, before the panel opens and reads it.
  store()->setIntegerForKey("merge_order_end", getNowSecs() + 2);
  SceneMerge* merge = openMergeScene();
  LayerMergeOrder* panel = openPanel(merge);
  ASSERT_NE(panel->getCountdown(), nullptr);
  EXPECT_EQ(panel->getCountdown()->getString(), formatCountdown(2));
  const std::string old = store()->getStringForKey("merge_order_datas");
  // The first draw is the candidate of order 0, and candidate 5 of the level-7 table gives reward
  // item 4. The old set had 14 there, so the last check tells the two apart.
  setMergeRandomPresets({5, 1, 2, 3, 0, 1, 2, 3, 5, 5, 5, 5});
  // The period is over after 2 seconds, and the panel notices it on its own within the next half
  // second, without a press.
  seconds(2.5);
  EXPECT_NE(store()->getStringForKey("merge_order_datas"), old) << "a new set";
  EXPECT_EQ(panel->getCountdown()->getString(), formatCountdown(14400));
  EXPECT_EQ(LayerMergeOrder::datas[0].rewardItem, 4) << "shown from the new set";
}

TEST_F(MergeOrders, HandIns) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  store()->setIntegerForKey("goldCount", 1000);

  // Not ready: the panel closes with the refusal sound.
  storePlate({{0, 0, 2, 1}});
  storeOrders({order(14, 4000, 1, 7, 2, 1), order(29, 2, 2, 1, 2, 1), order(5, 2, 3, 7, 4, 2)});
  SceneMerge* merge = openMergeScene();
  LayerMergeOrder* panel = openPanel(merge);
  // The scene and the panel may have played sounds while opening. Clearing the record leaves only
  // what the press plays.
  engine::Audio::getInstance()->clearRecord();
  panel->press(LayerMergeOrder::kTagFirstOrder);
  EXPECT_EQ(soundsOf("bd_bla_object"), 1u);
  seconds(0.5);
  EXPECT_EQ(findNamed(merge, "LayerMergeOrder"), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), 1000);
  merge->removeFromParent();

  // A special reward of two items with one free cell: tip 423 and nothing handed in.
  store()->setStringForKey("merge_plate", plateWithFreeCells(1));
  merge = openMergeScene();
  panel = openPanel(merge);
  // The order asks for (2, 1) twice and the full board offers it, so it is the missing room for
  // the reward that stops the hand-in. Counting before and after shows that no item was taken
  // first.
  const int before = onBoard(merge->getBoard(), 2, 1);
  panel->press(LayerMergeOrder::kTagFirstOrder + 1);
  EXPECT_EQ(NodeMergeTipFlat::contentString, getStringById(423));
  EXPECT_EQ(onBoard(merge->getBoard(), 2, 1), before);
  EXPECT_EQ(onBoard(merge->getBoard(), 15, 2), 0);
  merge->removeFromParent();

  // Both items in the storage: taken from there, the booster granted at once.
  storePlate({{0, 0, 2, 1}});
  store()->setStringForKey("merge_storage", "3*7*4*2");
  // The storage keeps its slots in static vectors. Emptying them makes the next scene read the
  // text just stored instead of the slots of the scene before.
  LayerMergeStorage::types.clear();
  LayerMergeStorage::levels.clear();
  merge = openMergeScene();
  panel = openPanel(merge);
  ASSERT_TRUE(LayerMergeOrder::datas[2].isReady());
  const int boosters = ItemStore::getCount(5);
  // Installed after the scene and the panel are open, so only the commits of the press are
  // recorded.
  testing_support::StoreCommits recorder;
  panel->press(LayerMergeOrder::kTagFirstOrder + 2);
  // Both slots are emptied in place, and the saved text has a third empty slot, although only two
  // were stored.
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*0*0*0*0");
  EXPECT_EQ(ItemStore::getCount(5), boosters + 2);
  // The handed-in items and the booster land in one commit.
  ASSERT_EQ(recorder.with("booster_count5").size(), 1u);
  // One commit holds both keys, so an interruption can't take the items without the booster or
  // grant the booster while the items stay.
  EXPECT_EQ(recorder.with("booster_count5").front().count("merge_storage"), 1u);
  // The row is redrawn within the press: nothing on hand, the number in red, and the label back to
  // string 443, which a row shows while it isn't ready.
  EXPECT_EQ(panel->getRow(2)->getCountText(true)->getString(), "0");
  EXPECT_EQ(panel->getRow(2)->getCountText(true)->getTextColor(), engine::Color4B(255, 0, 0, 255));
  EXPECT_EQ(panel->getRow(2)->getClaimLabel()->getString(), getStringById(443));
  seconds(2);
  EXPECT_EQ(ItemStore::getCount(5), boosters + 2) << "the flight grants nothing more";
}

TEST_F(MergeOrders, AHandInTakesBothItemsOrNeither) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  store()->setIntegerForKey("goldCount", 1000);
  struct Case {
    const char* what;
    MergeOrderData asked;
    std::vector<Placed> plate;
    const char* storage;
    bool takeStoredBehind;  // the storage loses its item without a board save, as a building delivery does
    std::pair<int, int> kept;
  };
  // In the first case (1, 7) is taken from the board before the search for (2, 1) fails, so it has
  // to be put back. In the second, one (2, 1) satisfies both halves of the readiness check, as
  // each half counts it by itself, and only taking the second one fails.
  const Case cases[] = {
      {"the storage's item went behind the list", order(14, 4000, 1, 7, 2, 1), {{0, 0, 1, 7}}, "2*1", true, {1, 7}},
      {"a stored order asking one item twice", order(14, 4000, 2, 1, 2, 1), {{0, 0, 2, 1}}, "", false, {2, 1}},
  };
  for (const Case& c : cases) {
    storePlate(c.plate);
    store()->setStringForKey("merge_storage", c.storage);
    LayerMergeStorage::types.clear();
    LayerMergeStorage::levels.clear();
    storeOrders({c.asked, order(29, 1, 7, 9, 2, 1), order(14, 4000, 1, 7, 2, 1)});
    SceneMerge* merge = openMergeScene();
    LayerMergeOrder* panel = openPanel(merge);
    // Both orders look ready, so the press really starts the hand-in and fails halfway instead of
    // being turned away at the start.
    ASSERT_TRUE(LayerMergeOrder::datas[0].isReady()) << c.what;
    if (c.takeStoredBehind) {
      // Taken from the storage without a board save, so the readiness worked out earlier is out of
      // date when the press comes.
      ASSERT_TRUE(LayerMergeStorage::removeStoredItem(2, 1));
    }
    testing_support::LogCapture log;
    panel->press(LayerMergeOrder::kTagFirstOrder);
    EXPECT_TRUE(log.contains("nothing taken")) << c.what << ": " << log.all();
    EXPECT_EQ(onBoard(merge->getBoard(), c.kept.first, c.kept.second), 1) << c.what << ": the item is back";
    EXPECT_EQ(ItemCoins::getCoins(), 1000) << c.what;
    // Recounted from what is on hand now: the item gone from the storage no longer counts.
    EXPECT_EQ(LayerMergeOrder::datas[0].isReady(), !c.takeStoredBehind) << c.what;
    EXPECT_EQ(panel->getRow(0)->getClaimLabel()->getString(), getStringById(c.takeStoredBehind ? 443 : 437)) << c.what;
    merge->removeFromParent();
  }
}

TEST_F(MergeOrders, AHandInAfterThePeriodsEndDrawsTheNewSetInstead) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  store()->setIntegerForKey("goldCount", 1000);
  storePlate({{0, 0, 1, 7}, {1, 0, 2, 1}});
  storeOrders({order(14, 4000, 1, 7, 2, 1), order(29, 1, 7, 9, 2, 1), order(14, 4000, 1, 7, 2, 1)});
  SceneMerge* merge = openMergeScene();
  LayerMergeOrder* panel = openPanel(merge);
  ASSERT_TRUE(LayerMergeOrder::datas[0].isReady());
  // The period ends before the next tick; the press comes first.
  store()->setIntegerForKey("merge_order_end", getNowSecs());
  // Four draws for each of the three orders: candidate 2 gives reward 3 twice, the amount draw 0
  // gives one special item of (7, 9), and candidate 3 gives reward 6 twice. The zeros make every
  // second item (1, 1).
  setMergeRandomPresets({2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0});
  panel->press(LayerMergeOrder::kTagFirstOrder);
  EXPECT_EQ(onBoard(merge->getBoard(), 1, 7), 1) << "nothing handed in";
  EXPECT_EQ(ItemCoins::getCoins(), 1000) << "nothing paid";
  EXPECT_EQ(store()->getStringForKey("merge_order_datas"), "3*2*1*7*1*1*29*1*7*9*1*1*6*2*1*7*1*1");
  EXPECT_EQ(panel->getCountdown()->getString(), formatCountdown(14400));
}

TEST_F(MergeOrders, RewardsArePaidAtTheHandInNotOnArrival) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  store()->setIntegerForKey("goldCount", 1000);
  // Holds the items of two orders at once, (1, 7) with (2, 1) and (7, 9) with the other (2, 1), so
  // both can be handed in one after the other.
  storePlate({{0, 0, 1, 7}, {1, 0, 2, 1}, {2, 0, 7, 9}, {3, 0, 2, 1}});
  storeOrders({order(14, 4000, 1, 7, 2, 1), order(29, 2, 7, 9, 2, 1), order(14, 4000, 1, 7, 2, 1)});
  SceneMerge* merge = openMergeScene();
  LayerMergeOrder* panel = openPanel(merge);
  // Three open orders: rows of 204.18 points from 1338 - 4 * 204.18 down, the other four hidden.
  for (int k = 0; k < LayerMergeOrder::kMaxOrders; ++k) {
    ASSERT_NE(panel->getRowHolder(k), nullptr);
    // The 4 is the number of closed orders, 7 - 3. Row 0 lies at 1338 - 816.72 = 521.28 and row 2
    // at 1338 - 1225.08 = 112.92.
    EXPECT_NEAR(panel->getRowHolder(k)->getPositionY(), 1338 - 204.18 * (4 + k), 0.01) << k;
    EXPECT_EQ(panel->getRowHolder(k)->isVisible(), k < 3) << k;
  }
  EXPECT_EQ(panel->getRow(0)->getClaimLabel()->getString(), getStringById(437));
  EXPECT_EQ(panel->getRow(0)->getCountText(true)->getTextColor(), engine::Color4B(0, 65, 255, 255));

  panel->press(LayerMergeOrder::kTagFirstOrder + 1);
  EXPECT_EQ(onBoard(merge->getBoard(), 15, 1), 2) << "the special items are on the board at once";
  EXPECT_EQ(onBoard(merge->getBoard(), 7, 9), 0);
  panel->press(LayerMergeOrder::kTagFirstOrder);
  // 1,000 + 4,000, read straight after the press with no time passed, so the flying coins are only
  // for show.
  EXPECT_EQ(ItemCoins::getCoins(), 5000);
  EXPECT_FALSE(LayerMergeOrder::datas[0].isReady()) << "the order stays, its items handed in";
  EXPECT_EQ(LayerMergeOrder::datas.size(), 3u);
  // The scene goes while the coins fly: nothing is lost, nothing paid twice.
  merge->removeFromParent();
  // Time goes on after the scene has been removed, so that any payment tied to the end of the
  // flight would show up as a second 4,000.
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), 5000);
}

TEST_F(MergeOrders, TheRefreshCostsFiveHundredCoinsOrOpensTheShop) {
  LayerMergeSet::unlockMergeCollectionItem(1, 7, true);
  storePlate({{0, 0, 2, 1}});
  storeOrders({order(14, 4000, 1, 7, 2, 1), order(29, 1, 7, 9, 2, 1), order(14, 4000, 1, 7, 2, 1)});
  SceneMerge* merge = openMergeScene();
  LayerMergeOrder* panel = openPanel(merge);
  // Set after the scene is open and one coin short of the price. The press must leave both the
  // coins and the orders as they were.
  store()->setIntegerForKey("goldCount", 499);
  panel->press(LayerMergeOrder::kTagRefresh);
  EXPECT_NE(merge->getChildByName("LayerMergeStore"), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), 499);
  EXPECT_EQ(store()->getStringForKey("merge_order_datas"), "14*4000*1*7*2*1*29*1*7*9*2*1*14*4000*1*7*2*1");

  // Exactly the price is enough and leaves 0. The period still has most of its hour to run, so the
  // new set comes from the payment alone.
  store()->setIntegerForKey("goldCount", 500);
  setMergeRandomPresets({2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0});
  panel->press(LayerMergeOrder::kTagRefresh);
  EXPECT_EQ(ItemCoins::getCoins(), 0);
  EXPECT_EQ(store()->getStringForKey("merge_order_datas"), "3*2*1*7*1*1*29*1*7*9*1*1*6*2*1*7*1*1");
}

}  // namespace
