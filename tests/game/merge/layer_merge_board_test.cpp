/*
 * Drives a merge board directly, from hit testing and stored plates to drops, chest pours and
 * timed tips. A board reads its plate from the store when it is made, so tests store a plate
 * first, then act, and compare the cells with the plate written back. Bubbles are kept apart from
 * the plate, in a static table and a key of their own. An item in a bubble fills a cell but is not
 * yet owned. Cells are given as (column, row), with row 0 at the top.
 */
#include "game/merge/layer_merge_board.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/audio.h"
#include "game/core/game_clock.h"
#include "game/merge/item_button_storage.h"
#include "game/merge/item_merge_build_icon.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class MergeBoard : public MergeFixture {
 protected:
  // An empty cell keeps a level field of no meaning: compare it as (0, 0).
  static std::pair<int, int> shown(std::pair<int, int> pair) { return pair.first == 0 ? std::make_pair(0, 0) : pair; }
  // Items per pair on the board.
  static std::map<std::pair<int, int>, int> census(const LayerMergeBoard* board) {
    // Items in bubbles are counted too, unlike in ownedItems(). Empty cells add no entry, so
    // comparing the whole map also proves that nothing else is on the board.
    std::map<std::pair<int, int>, int> counts;
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
      for (int column = 0; column < LayerMergeBoard::kColumns; ++column)
        if (!board->itemAt(column, row)->isEmpty()) ++counts[pairAt(board, column, row)];
    return counts;
  }
};

TEST(MergeBoardGeometry, HitTestDividesByEightySix) {
  struct Case {
    float x, y;
    std::optional<std::pair<int, int>> cell;
  };
  // Cells are 86 wide and high: x 98 = 12 + 86 is in column 1, and y 102 = 16 + 86 is the first of
  // row 7. The hit area reaches a little past the last cells: 12 + 7 * 86 = 614 and 16 + 9 * 86 =
  // 790, yet x 614.9 still gives column 6 and y 792 row 0.
  const Case cases[] = {
      {12, 400, std::nullopt}, {300, 16, std::nullopt}, {615, 400, std::nullopt}, {300, 793, std::nullopt},
      {614.9f, 400, {{6, 4}}}, {300, 792, {{3, 0}}},    {300, 17, {{3, 8}}},      {12.5f, 101.9f, {{0, 8}}},
      {98, 102, {{1, 7}}},     {53, 745.7f, {{0, 0}}},
  };
  for (const Case& c : cases) {
    int column = -1, row = -1;
    const bool hit = LayerMergeBoard::hitTest(engine::Vec2(c.x, c.y), column, row);
    EXPECT_EQ(hit, c.cell.has_value()) << c.x << "," << c.y;
    // The second condition keeps an unexpected hit from dereferencing an empty optional; the check
    // above has reported it by then.
    if (hit && c.cell) {
      EXPECT_EQ(std::make_pair(column, row), *c.cell) << c.x << "," << c.y;
    }
  }
  EXPECT_EQ(LayerMergeBoard::getCellPosition(0, 8), engine::Vec2(53, 55));
  // The grid has 7 * 9 = 63 cells, but the two by two block at the bottom right (columns 5 and 6,
  // rows 7 and 8) is not playable, which leaves 59.
  int valid = 0;
  for (int row = 0; row < LayerMergeBoard::kRows; ++row)
    for (int column = 0; column < LayerMergeBoard::kColumns; ++column)
      valid += LayerMergeBoard::isValidCell(column, row);
  EXPECT_EQ(valid, 59);
  EXPECT_FALSE(LayerMergeBoard::isValidCell(5, 7));
  EXPECT_FALSE(LayerMergeBoard::isValidCell(6, 8));
}

TEST_F(MergeBoard, ANewBoardHoldsItsThirtyFiveItems) {
  LayerMergeBoard* board = makeBoard();
  // Keys are (family, level), values are how many: 2 + 7 + 9 + 9 + 8 = 35.
  const std::map<std::pair<int, int>, int> expected = {{{4, 1}, 2}, {{5, 1}, 7}, {{2, 1}, 9}, {{7, 1}, 9}, {{8, 1}, 8}};
  EXPECT_EQ(census(board), expected);
  EXPECT_EQ(pairAt(board, 5, 1), std::make_pair(4, 1));
  EXPECT_EQ(pairAt(board, 6, 1), std::make_pair(4, 1));
  for (int column : {5, 6})
    for (int row : {7, 8}) EXPECT_TRUE(board->itemAt(column, row)->isEmpty());
  EXPECT_EQ(ownedItems(), 35u);
  // Each cell takes four characters, a family and a level with a separator after each, and the
  // four unplayable cells are written as well: 63 * 4 = 252.
  EXPECT_EQ(store()->getStringForKey("merge_plate").size(), 252u + 0) << "63 cells of one-digit fields";
  for (auto pair : {std::make_pair(5, 1), std::make_pair(2, 1), std::make_pair(7, 1), std::make_pair(8, 1)})
    EXPECT_TRUE(LayerMergeSet::isMergeItemUnlocked(pair.first, pair.second));
}

TEST_F(MergeBoard, StoredPlatesAndWhatCountsAsNone) {
  // The plate runs row by row from (0, 0): an empty cell is "0*0*", and the item at (1, 0) follows
  // as "3*2*".
  EXPECT_EQ(plateOf({{1, 0, 3, 2}}).substr(0, 12), "0*0*3*2*0*0*");
  struct Case {
    const char* what;
    std::string plate;
    bool newBoard;
    std::vector<Placed> kept;
  };
  // At four characters a cell, 125 characters end inside the 32nd of the 63 cells.
  std::string shortPlate = plateOf({{1, 0, 3, 2}}).substr(0, 125);
  std::string garbled = plateOf({{1, 0, 3, 2}});
  // Overwrites just the four characters of cell (0, 0). Both fields then read as 0, an empty cell,
  // and the rest of the plate is kept.
  garbled.replace(0, 4, "a*b*");
  // In the last case family 20, level 0, (4, 11) and (15, 4) are not items, and (5, 8) lies in the
  // unplayable block, so only the item at (6, 0) survives.
  const Case cases[] = {
      {"125 characters", shortPlate, true, {}},
      {"no separators", std::string(200, '1'), true, {}},
      {"a plate", plateOf({{1, 0, 3, 2}, {4, 8, 14, 16}}), false, {{1, 0, 3, 2}, {4, 8, 14, 16}}},
      {"non-numbers read as 0", garbled, false, {{1, 0, 3, 2}}},
      {"no valid pair",
       plateOf({{0, 0, 20, 1}, {1, 0, 4, 0}, {2, 0, 4, 11}, {3, 0, 15, 4}, {5, 8, 2, 1}, {6, 0, 2, 1}}),
       false,
       {{6, 0, 2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store()->setStringForKey("merge_plate", c.plate);
    // Has to exist before the board, which reads the plate and logs while it is being made.
    testing_support::LogCapture log;
    LayerMergeBoard* board = makeBoard();
    if (c.newBoard) {
      // Five different pairs are the mark of a freshly filled board.
      EXPECT_EQ(census(board).size(), 5u);
    } else {
      std::map<std::pair<int, int>, int> expected;
      for (const auto& [column, row, family, level] : c.kept) {
        EXPECT_EQ(pairAt(board, column, row), std::make_pair(family, level));
        ++expected[{family, level}];
      }
      EXPECT_EQ(census(board), expected);
      EXPECT_EQ(store()->getStringForKey("merge_plate"), plateOf(c.kept)) << "the cleaned plate is stored";
    }
    EXPECT_EQ(log.contains("held no valid item"), std::string(c.what) == "no valid pair") << log.all();
    board->removeFromParent();
  }
}

TEST_F(MergeBoard, TheNoticeFollowsTheWrite) {
  storePlate({{0, 0, 2, 1}});
  std::vector<std::string> seen;
  // The observer reads the store inside the notice, so it sees the new plate only if the write
  // came first.
  engine::NotificationCenter::getInstance()->addObserver(
      this, "merge_plate_data_change", [&](engine::Ref*) { seen.push_back(store()->getStringForKey("merge_plate")); });
  LayerMergeBoard* board = makeBoard();
  ASSERT_TRUE(board->addMergeBoardItem(3, 2));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), plateOf({{0, 0, 2, 1}, {1, 0, 3, 2}}));
  // The observer holds a reference to the local list, so it must be gone before the test returns.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(MergeBoard, FreeCellsFoundOneByOneOrCountedAsAWhole) {
  struct Case {
    int n;
    bool found;    // hasFreeCells
    bool counted;  // canAddItems
  };
  // With four cells free, both methods agree for n of 1 or more. They differ below that: for 0 and
  // -1 the search finds no cell and says no, while the count says that nothing is too much.
  const Case cases[] = {{0, false, true}, {-1, false, true}, {4, true, true}, {5, false, false}, {3, true, true}};
  store()->setStringForKey("merge_plate", plateWithFreeCells(4));
  LayerMergeBoard* board = makeBoard();
  for (const Case& c : cases) {
    EXPECT_EQ(board->hasFreeCells(c.n), c.found) << c.n;
    EXPECT_EQ(board->canAddItems(c.n), c.counted) << c.n;
  }
}

TEST_F(MergeBoard, AddAndRemoveItems) {
  // The one free cell is (0, 0): the first add fills it and the second finds the board full.
  store()->setStringForKey("merge_plate", plateWithFreeCells(1));
  LayerMergeBoard* board = makeBoard();
  EXPECT_TRUE(board->addMergeBoardItem(9, 3));
  EXPECT_EQ(pairAt(board, 0, 0), std::make_pair(9, 3));
  EXPECT_FALSE(board->addMergeBoardItem(9, 3)) << "full";
  EXPECT_FALSE(board->removeMergeBoardItem(9, 4));
  // Gives (1, 0) the same pair as (0, 0), but in a bubble, so the removal below has two candidates
  // and must take the one outside.
  board->itemAt(1, 0)->setMergeBubble(true, true, 60);
  board->itemAt(1, 0)->set(9, 3);
  board->setSelection(engine::Vec2(0, 0));
  EXPECT_TRUE(board->removeMergeBoardItem(9, 3));
  EXPECT_TRUE(board->itemAt(0, 0)->isEmpty()) << "the first one outside a bubble";
  EXPECT_EQ(pairAt(board, 1, 0), std::make_pair(9, 3));
  // Removing the selected item also clears the selection, for which (-1, -1) stands.
  EXPECT_EQ(board->getSelection(), engine::Vec2(-1, -1));
  // The pair is still on the board, but only in a bubble, where removal by pair doesn't reach it.
  // Removal by cell does, and takes the bubble along.
  EXPECT_FALSE(board->removeMergeBoardItem(9, 3));
  board->removeMergeItemAt(6, 8);  // an invalid cell: nothing
  board->removeMergeItemAt(1, 0);
  EXPECT_TRUE(board->itemAt(1, 0)->isEmpty());
  EXPECT_FALSE(board->itemAt(1, 0)->hasBubble());
}

// One drop of the item at (0, 0) onto a cell, on a board of the source and one target at (1, 0).
TEST_F(MergeBoard, DropRule) {
  struct Case {
    const char* what;
    std::pair<int, int> source;
    std::pair<int, int> target;  // (0, 0) for an empty cell
    bool sourceBubble, targetBubble;
    std::pair<int, int> dropCell;  // (-1, -1): off the board
    std::pair<int, int> afterSource, afterTarget;
    bool bubbleAtSource;  // where a bubble ends up
    bool bubbleAtTarget;
  };
  const std::pair<int, int> none{0, 0};
  // Equal pairs outside bubbles merge into the next level; a bubble on either side makes the drop
  // a swap. Family 15 is the stones, which turn into a copy of the target: level 1 reaches items
  // up to level 8, level 2 up to 10, level 3 up to 12. So (15, 1) on (2, 8) leaves (2, 8) in both
  // cells, while on (3, 9) it only swaps. A stone may copy an item in a bubble, and the bubble
  // stays.
  const Case cases[] = {
      {"own cell", {2, 3}, {2, 3}, false, false, {0, 0}, {2, 3}, {2, 3}, false, false},
      {"equal pair merges", {2, 3}, {2, 3}, false, false, {1, 0}, none, {2, 4}, false, false},
      {"unequal levels swap", {2, 3}, {2, 4}, false, false, {1, 0}, {2, 4}, {2, 3}, false, false},
      {"other family swaps", {2, 3}, {5, 3}, false, false, {1, 0}, {5, 3}, {2, 3}, false, false},
      {"a bubble swaps and travels", {2, 3}, {2, 3}, false, true, {1, 0}, {2, 3}, {2, 3}, true, false},
      {"both in bubbles swap", {2, 3}, {2, 3}, true, true, {1, 0}, {2, 3}, {2, 3}, true, true},
      {"onto an empty cell", {2, 3}, none, false, false, {1, 0}, none, {2, 3}, false, false},
      {"stone 1 at reach 8", {15, 1}, {2, 8}, false, false, {1, 0}, {2, 8}, {2, 8}, false, false},
      {"stone 1 past reach", {15, 1}, {3, 9}, false, false, {1, 0}, {3, 9}, {15, 1}, false, false},
      {"stone 2 at reach 10", {15, 2}, {3, 10}, false, false, {1, 0}, {3, 10}, {3, 10}, false, false},
      {"stone 2 past reach", {15, 2}, {5, 11}, false, false, {1, 0}, {5, 11}, {15, 2}, false, false},
      {"stone 3 at reach 12", {15, 3}, {6, 12}, false, false, {1, 0}, {6, 12}, {6, 12}, false, false},
      {"stone 3 past reach", {15, 3}, {7, 13}, false, false, {1, 0}, {7, 13}, {15, 3}, false, false},
      {"stone copies into a bubble item", {15, 1}, {2, 3}, false, true, {1, 0}, {2, 3}, {2, 3}, false, true},
      {"stone on stone swaps", {15, 1}, {15, 2}, false, false, {1, 0}, {15, 2}, {15, 1}, false, false},
      {"stone on an empty cell moves", {15, 1}, none, false, false, {1, 0}, none, {15, 1}, false, false},
      {"onto the bottom-right block", {2, 3}, none, false, false, {6, 8}, {2, 3}, none, false, false},
      {"off the board in a bubble", {2, 3}, none, true, false, {-1, -1}, {2, 3}, none, true, false},
      {"off the board, not on the storage", {2, 3}, none, false, false, {-1, -1}, {2, 3}, none, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Placed> items = {{0, 0, c.source.first, c.source.second}};
    if (c.target.first != 0) items.emplace_back(1, 0, c.target.first, c.target.second);
    storePlate(items);
    // The end times are static and outlive a board, so both they and their stored form are
    // emptied, or a bubble of the last case could return.
    NodeMergeItem::bubblesEndTime.clear();
    store()->setStringForKey("merge_bubbles", "");
    LayerMergeBoard* board = makeBoard();
    if (c.sourceBubble) board->itemAt(0, 0)->setMergeBubble(true, true, 40);
    if (c.targetBubble) board->itemAt(1, 0)->setMergeBubble(true, true, 50);
    const engine::Vec2 point =
        c.dropCell.first < 0 ? engine::Vec2(700, 1200) : worldOf(board, c.dropCell.first, c.dropCell.second);
    // The first argument is a cell, column and row held in a vector; the second is a point in
    // world coordinates.
    board->onMergeBoardDrop(engine::Vec2(0, 0), point);
    EXPECT_EQ(shown(pairAt(board, 0, 0)), c.afterSource);
    EXPECT_EQ(shown(pairAt(board, 1, 0)), c.afterTarget);
    EXPECT_EQ(board->itemAt(0, 0)->hasBubble(), c.bubbleAtSource);
    EXPECT_EQ(board->itemAt(1, 0)->hasBubble(), c.bubbleAtTarget);
    EXPECT_FALSE(board->isDragging());
    // Bubble times are looked up by cell, so a swap has to move the time too: the target's 50
    // seconds must now be found under (0, 0).
    if (c.targetBubble && !c.sourceBubble && c.bubbleAtSource) {
      EXPECT_EQ(NodeMergeItem::getMergeBubbleSecondsLeft(0, 0), 50) << "the bubble keeps its seconds";
    }
    std::vector<MergePlateCell> stored;
    ASSERT_TRUE(LayerMergeBoard::parsePlate(store()->getStringForKey("merge_plate"), stored));
    // Entries 0 and 1 of the plate are the cells (0, 0) and (1, 0), which shows that the drop was
    // stored and not only displayed.
    EXPECT_EQ(shown({stored[0].family, stored[0].level}), c.afterSource);
    EXPECT_EQ(shown({stored[1].family, stored[1].level}), c.afterTarget);
    if (c.dropCell == std::make_pair(0, 0) || c.dropCell == std::make_pair(6, 8)) {
      EXPECT_EQ(board->getSelection(), engine::Vec2(0, 0)) << "its own cell is selected";
    }
    board->removeFromParent();
  }
}

TEST_F(MergeBoard, SomeMergesReleaseABonusBubble) {
  storePlate({{0, 0, 1, 4}, {1, 0, 1, 4}, {2, 0, 1, 5}, {3, 0, 1, 5}});
  LayerMergeBoard* board = makeBoard();
  engine::Audio::getInstance()->reset();
  // This merge comes first, while the board has no bubble yet, so the full census can show that
  // making (1, 6) adds nothing.
  board->onMergeBoardDrop(engine::Vec2(2, 0), worldOf(board, 3, 0));
  EXPECT_EQ(pairAt(board, 3, 0), std::make_pair(1, 6));
  EXPECT_EQ(census(board), (std::map<std::pair<int, int>, int>{{{1, 4}, 2}, {{1, 6}, 1}})) << "(1, 6) releases none";

  // Two (1, 4) make one (1, 5), and this merge also puts a second (1, 5) into a free cell, in a
  // bubble of 60 seconds.
  board->onMergeBoardDrop(engine::Vec2(0, 0), worldOf(board, 1, 0));
  const auto counts = census(board);
  EXPECT_EQ(counts.at({1, 5}), 2) << "the merged item and its copy in a bubble";
  int bubbles = 0;
  for (int row = 0; row < LayerMergeBoard::kRows; ++row)
    for (int column = 0; column < LayerMergeBoard::kColumns; ++column)
      if (board->itemAt(column, row)->hasBubble()) {
        ++bubbles;
        EXPECT_EQ(pairAt(board, column, row), std::make_pair(1, 5));
        EXPECT_EQ(NodeMergeItem::getMergeBubbleSecondsLeft(column, row), 60);
      }
  EXPECT_EQ(bubbles, 1);
  // Owned are the (1, 6) and the merged (1, 5); the board holds three items in all.
  EXPECT_EQ(ownedItems(), 2u) << "the bubble's item is not owned yet";
  EXPECT_TRUE(LayerMergeSet::isMergeItemUnlocked(1, 5));
}

TEST_F(MergeBoard, DraggingHighlightsWhatWouldMergeOrCopy) {
  storePlate({{0, 0, 2, 3}, {1, 0, 2, 3}, {2, 0, 2, 4}, {3, 0, 15, 1}, {4, 0, 3, 8}, {5, 0, 3, 9}});
  LayerMergeBoard* board = makeBoard();
  struct Case {
    std::pair<int, int> from, over;
    bool glow;
  };
  // The dragged item glows, not the one beneath it. Equal pairs glow, and so does stone 1 over
  // level 8; level 9, an empty cell and the item's own cell do not.
  const Case cases[] = {{{0, 0}, {1, 0}, true}, {{0, 0}, {2, 0}, false}, {{0, 0}, {0, 0}, false},
                        {{3, 0}, {4, 0}, true}, {{3, 0}, {5, 0}, false}, {{3, 0}, {6, 0}, false}};
  for (const Case& c : cases) {
    const engine::Vec2 from(static_cast<float>(c.from.first), static_cast<float>(c.from.second));
    board->onMergeItemDragged(from, worldOf(board, c.over.first, c.over.second));
    EXPECT_EQ(board->itemAt(c.from.first, c.from.second)->isGlowShown(), c.glow) << c.over.first;
  }
  // The cases move the drag from place to place without a drop, so it is still going on here.
  EXPECT_TRUE(board->isDragging());
}

TEST_F(MergeBoard, TipsPulseOneAndThreeSecondsIntoEveryFiveSecondCycle) {
  storePlate({{0, 0, 2, 1}, {4, 4, 2, 1}, {1, 0, 5, 2}});
  // Fixed random picks keep the choice of tips the same in each run.
  setMergeRandomPresets(std::vector<int>(20, 0));
  LayerMergeBoard* board = makeBoard();
  EXPECT_EQ(board->getTips().size(), 4u) << "the pair, listed from both sides";
  std::vector<int> pulseSeconds;
  for (int second = 1; second <= 15; ++second) {
    // A pulse shows as a fall in this number, so the second in which it falls is noted.
    const int before = board->getTipPulses();
    tick(60);
    if (board->getTipPulses() < before) pulseSeconds.push_back(second);
  }
  // The first five seconds pass without a pulse. Then come 5 + 1, 5 + 3, 10 + 1 and 10 + 3.
  EXPECT_EQ(pulseSeconds, (std::vector<int>{6, 8, 11, 13}));
}

}  // namespace

namespace {

class MergeBoardSources : public MergeFixture {};

TEST_F(MergeBoardSources, AChestOfNoItemsOrNoLevelPoursNothing) {
  storePlate({{0, 0, 2, 1}});
  LayerMergeBoard* board = makeBoard();
  // Kept to show that the refused calls, with a count or a level of 0 or less, leave the stored
  // plate as it was.
  const std::string plate = store()->getStringForKey("merge_plate");
  testing_support::LogCapture log;
  board->spawnChestItems(0, 3);
  board->spawnChestItems(6, 0);
  board->spawnChestItems(-2, -2);
  EXPECT_EQ(store()->getStringForKey("merge_plate"), plate);
  EXPECT_TRUE(log.contains("refused")) << log.all();
  // Three items of level 1 join the one already there, which makes four.
  board->spawnChestItems(3, 1);
  EXPECT_EQ(ownedItems(), 4u);
  for (const MergeItemData& item : LayerMergeBoard::itemDatas)
    if (item.family != kMergeNoItem) {
      EXPECT_EQ(item.level, 1);
    }
}

TEST_F(MergeBoardSources, BuildingsAreOfferedThePlateOutsideBubbles) {
  storePlate({{0, 0, 2, 1}, {1, 0, 1, 5}, {3, 2, 1, 7}});
  // An entry is column, row and end time. An end 30 seconds ahead keeps the bubble over the (1, 7)
  // at (3, 2) alive during the test.
  store()->setStringForKey("merge_bubbles", "3*2*" + std::to_string(getNowSecs() + 30));
  // The key was written directly, so the bubbles have to be loaded before the plate is gathered,
  // or (1, 7) would not be known to be in one.
  NodeMergeItem::loadMergeBubbles();
  ItemMergeBuildIcon::finishedItems.clear();
  LayerMergeBoard::collectPlateItemsForBuild();
  // Of the three items only (1, 5) is offered: (2, 1) is not needed by a building, and (1, 7) is
  // in the bubble.
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<std::pair<MergeItemType, int>>{{1, 5}}))
      << "the needed pair in a bubble and the unneeded one are left out";
}

}  // namespace
