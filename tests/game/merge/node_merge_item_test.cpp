/*
 * Checks the merge items' tables and texts, then their bubble timer and level-up on a real board.
 * The first suites call static functions of NodeMergeItem and need no engine; the last one uses
 * the fixture because it touches the clock, the store and a scene. Bubbles are kept apart from the
 * plate as records of column, row and end second, in the static bubblesEndTime and in the
 * "merge_bubbles" text. The time left is worked out from the end second, so the tests move it by
 * ticking the clock.
 */
#include "game/merge/node_merge_item.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/game_clock.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

TEST(MergeCatalogue, PicturesNameFamilyWordAndLevel) {
  struct Case {
    int family;
    int level;
    const char* picture;
  };
  // The path joins family number, family word and level. Whatever has no picture gets null.png:
  // family 0, levels of 0 and less, unknown families, and levels above the family's cap, such as
  // 11 in family 4 or 4 for the stones of family 15.
  const Case cases[] = {
      {3, 2, "assembly/museum/3_coconut2.png"},
      {15, 2, "assembly/museum/15_magicstone2.png"},
      {14, 16, "assembly/museum/14_adventure16.png"},
      {0, 5, "assembly/museum/null.png"},
      {4, 0, "assembly/museum/null.png"},
      {4, -3, "assembly/museum/null.png"},
      {99, 1, "assembly/museum/null.png"},
      {16, 1, "assembly/museum/null.png"},
      {4, 11, "assembly/museum/null.png"},
      {15, 4, "assembly/museum/null.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NodeMergeItem::getMergeItemImage(c.family, c.level), c.picture) << c.family << "," << c.level;
}

TEST(MergeCatalogue, BonusBubblesFollowTheirTable) {
  std::set<std::pair<int, int>> listed;
  for (const auto& [family, level] : mergeBubbleDatas)
    listed.emplace(static_cast<int>(family), static_cast<int>(level));
  // The set merges duplicates, so this counts 27 different pairs.
  EXPECT_EQ(listed.size(), 27u);
  // The loops run past the valid families and levels on purpose, so a lookup outside the table has
  // to answer false.
  for (int family = 0; family < kMergeFamilyCount + 1; ++family)
    for (int level = -1; level <= 17; ++level)
      EXPECT_EQ(NodeMergeItem::canSpawnMergeBubble(family, level), listed.count({family, level}) == 1)
          << family << "," << level;
  EXPECT_TRUE(NodeMergeItem::canSpawnMergeBubble(13, 14));
  EXPECT_FALSE(NodeMergeItem::canSpawnMergeBubble(7, 5));
  EXPECT_FALSE(NodeMergeItem::canSpawnMergeBubble(15, 1));
}

TEST(MergeCatalogue, PricesAndStoneReach) {
  // Levels below 5 have no buying price and give 0, as do levels outside the table.
  for (int level = 0; level <= 4; ++level) EXPECT_EQ(NodeMergeItem::getBuyPrice(level), 0);
  EXPECT_EQ(NodeMergeItem::getBuyPrice(5), 4000);
  EXPECT_EQ(NodeMergeItem::getBuyPrice(16), 6400000);
  EXPECT_EQ(NodeMergeItem::getSellPrice(16), 50000);
  EXPECT_EQ(NodeMergeItem::getSellPrice(3), 80);
  EXPECT_EQ(NodeMergeItem::getSellPrice(17), 0) << "outside the table";
  EXPECT_EQ(NodeMergeItem::getBuyPrice(-1), 0);
  // Only stones of levels 1 to 3 have a reach, 8, 10 and 12; the 0 at both ends covers the levels
  // just outside.
  const int reach[] = {0, 8, 10, 12, 0};
  for (int level = 0; level <= 4; ++level) EXPECT_EQ(NodeMergeItem::getStoneReach(level), reach[level]);
}

TEST(MergeBubbleText, ReadsThreeFieldsAtATime) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> cells;
  };
  // The fields are column, row and end second, and an incomplete group at the end is ignored. Text
  // that is not a number reads as 0, so x*y*z becomes cell (0, 0). In the long row column 7, row 9
  // and column -1 are off the grid, which leaves only (2, 2).
  const Case cases[] = {
      {"3*1*5000*0*4*5100", {{3, 1}, {0, 4}}},
      {"3*1", {}},
      {"", {}},
      {"3*1*5000*", {{3, 1}}},
      {"x*y*z", {{0, 0}}},
      {"7*1*50*3*9*60*-1*0*70*2*2*80", {{2, 2}}},  // cells off the 7 x 9 grid are skipped
      {"1*1*50*1*1*60", {{1, 1}}},                 // one timer per cell
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> cells;
    for (const MergeBubbleRecord& r : NodeMergeItem::parseMergeBubbles(c.text)) cells.emplace_back(r.column, r.row);
    EXPECT_EQ(cells, c.cells) << c.text;
  }
}

TEST(MergeBubbleText, WritesLiveRecordsOnly) {
  const std::vector<MergeBubbleRecord> records = {{1, 2, 110}, {3, 4, 90}, {5, 6, 120}};
  // The second argument is the current time. At 100 the record that ended at 90 is left out, and
  // those ending at 110 and 120 stay in order.
  EXPECT_EQ(NodeMergeItem::formatMergeBubbles(records, 100), "1*2*110*5*6*120");
  // A dropped last record leaves the separator of the one before it.
  EXPECT_EQ(NodeMergeItem::formatMergeBubbles({{1, 2, 110}, {3, 4, 90}}, 100), "1*2*110*");
  EXPECT_EQ(NodeMergeItem::formatMergeBubbles({}, 100), "");
}

class MergeItemNode : public MergeFixture {};

TEST_F(MergeItemNode, BubbleSecondsCountWithinTheMinute) {
  const int now = getNowSecs();
  struct Case {
    int end;
    int left;
  };
  // Only 0 to 60 seconds ahead is a valid rest. An end 61 seconds ahead is longer than a bubble
  // lasts and counts as over, not as 60.
  const Case cases[] = {{now + 60, 60}, {now + 1, 1}, {now, 0}, {now - 5, 0}, {now + 61, 0}};
  for (const Case& c : cases) {
    NodeMergeItem::bubblesEndTime = {{2, 3, c.end}};
    EXPECT_EQ(NodeMergeItem::getMergeBubbleSecondsLeft(2, 3), c.left) << c.end - now;
    // Column and row are not interchangeable: the record is for (2, 3), so (3, 2) has no timer.
    EXPECT_EQ(NodeMergeItem::getMergeBubbleSecondsLeft(3, 2), 0);
  }
}

TEST_F(MergeItemNode, ABubbleShowsSixtyAndItsItemGoesWhenTheMinuteIsOver) {
  storePlate({{2, 3, 5, 4}});
  LayerMergeBoard* board = makeBoard();
  NodeMergeItem* item = board->itemAt(2, 3);
  item->setMergeBubble(true, true, 60);
  EXPECT_EQ(NodeMergeItem::getMergeBubbleSecondsLeft(2, 3), 60);
  EXPECT_NE(store()->getStringForKey("merge_bubbles"), "");
  // 59 * 60 ticks are 59 seconds. The 61 ticks that follow pass the full minute by one frame, and
  // then item, bubble and stored text must all be gone.
  tick(59 * 60);
  EXPECT_EQ(item->getFamily(), 5) << "one second is left";
  EXPECT_TRUE(item->hasBubble());
  tick(61);
  EXPECT_EQ(item->getFamily(), 0);
  EXPECT_FALSE(item->hasBubble());
  EXPECT_EQ(store()->getStringForKey("merge_bubbles"), "");
}

TEST_F(MergeItemNode, LevelUpAtTheCapTurnsToAFamilyWithAHigherCap) {
  storePlate({{0, 0, 1, 7}, {1, 0, 1, 3}, {2, 0, 7, 14}, {3, 0, 14, 16}});
  LayerMergeBoard* board = makeBoard();
  // Start draws r: the families tried are (r + i) mod 8 + 1 for i = 0..7.
  struct Case {
    int draw;
    int family;
  };
  // Draw 0 tries family 1 first, whose cap of 7 is not above the item's level, and moves on to 2.
  // Draw 3 starts at 3 mod 8 + 1 = 4, which is taken at once. Draw 8 wraps to the same start as 0,
  // and 15 to the same as 7.
  const Case cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 4}, {6, 7}, {7, 8}, {8, 2}, {15, 8}};
  for (const Case& c : cases) {
    NodeMergeItem* item = board->itemAt(0, 0);
    // The pass before has changed the item's family and level, so each draw starts again from the
    // capped (1, 7).
    item->set(1, 7);
    setMergeRandomPresets({c.draw});
    EXPECT_TRUE(item->levelUpMergeItem()) << c.draw;
    EXPECT_EQ(item->getFamily(), c.family) << c.draw;
    EXPECT_EQ(item->getLevel(), 8);
    EXPECT_GT(NodeMergeItem::maxLevels[item->getFamily()], 7);
  }
  // Below the cap the family stays and only the level rises, from 3 to 4.
  EXPECT_TRUE(board->itemAt(1, 0)->levelUpMergeItem());
  EXPECT_EQ(pairAt(board, 1, 0), std::make_pair(1, 4));
  // No family among the eight open ones caps above 14, nor above 16.
  for (int column : {2, 3}) {
    // A refused level-up must leave family and level as they were, so a caller may go by the
    // return value alone.
    const auto before = pairAt(board, column, 0);
    EXPECT_FALSE(board->itemAt(column, 0)->levelUpMergeItem());
    EXPECT_EQ(pairAt(board, column, 0), before);
  }
}

}  // namespace
