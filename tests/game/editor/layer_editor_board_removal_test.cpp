// The editor board's group waves, the hanging test, the drop pass with its
// scores and coins, and the removal's follow-up: the drop, the quest count and
// one turn end, none of it once the level is complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/anchor_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using C = BubbleColors;

constexpr int kColumns = 8;
// An odd row count: the level starts at row 0.
constexpr int kRows = 7;

class EditorRemoval : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    ItemStarMeter::score = 0;
    LayerLevelHud::coinsCount = 0;
  }
  // Rows given from the top as strings of colour codes, '.' for an empty cell.
  LayerEditorBoard* board(const std::vector<std::string>& rows) {
    std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
    for (std::size_t row = 0; row < rows.size(); ++row)
      for (std::size_t column = 0; column < rows[row].size(); ++column)
        if (rows[row][column] != '.')
          text += cell(static_cast<int>(column), kRows - 1 - static_cast<int>(row), rows[row][column] - '0');
    LayerEditorBoard* built = build(text);
    if (built != nullptr) {
      built->clearAllMarks();
      built->updateGoals();
    }
    return built;
  }
  float delayAt(int column, int row) { return at(column, row).markDelay; }
  // Every row from the top, one letter a cell: '.' empty, 'o' a bubble that hangs, 'x' one that falls.
  std::string hanging() {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < ((row & 1) != 0 ? kColumns - 1 : kColumns); ++column) {
        const Bubble& b = at(column, row);
        text += b.isEmpty() ? '.' : b.connectState == 1 ? 'o' : 'x';
      }
      text += '/';
    }
    return text;
  }
};

TEST_F(EditorRemoval, GroupWaves) {
  ASSERT_NE(board({"1112", "2", "1"}), nullptr);
  // A group of three in a row from its left end: waves 0, 1, 2.
  EXPECT_EQ(board_->findColourGroup(PlateIdx{0, 0}, C::Red, 3, 0, false), 3);
  EXPECT_FLOAT_EQ(delayAt(0, 0), 0);
  EXPECT_FLOAT_EQ(delayAt(1, 0), 1);
  EXPECT_FLOAT_EQ(delayAt(2, 0), 2);
  EXPECT_EQ(at(2, 0).markType, MarkGroup);
  board_->clearAllMarks();
  // A pair stays unmarked.
  EXPECT_EQ(board_->findColourGroup(PlateIdx{3, 0}, C::Yellow, 3, 0, false), 0);
  EXPECT_EQ(delayAt(3, 0), kUnmarked);
  EXPECT_EQ(delayAt(0, 1), kUnmarked);
}

// Any bubble marked with the current wave links, whatever marked it and whatever its colour.
TEST_F(EditorRemoval, AnyBubbleOfTheWaveLinks) {
  ASSERT_NE(board({"11.2", "...", "3..."}), nullptr);
  at(2, 2).markDelay = 1;  // a yellow bubble an earlier search left on wave 1, far from the start
  at(2, 2).markType = MarkGroup;
  board_->setBubbleAt(PlateIdx{3, 2}, NormalBubble::create(C::Red), true);
  board_->boardNode->addChild(board_->getBubbleAt(PlateIdx{3, 2}));
  EXPECT_EQ(board_->findColourGroup(PlateIdx{0, 0}, C::Red, 3, 0, false), 3);
  EXPECT_FLOAT_EQ(delayAt(3, 2), 2);
}

TEST_F(EditorRemoval, FadedStartCountsUnmarked) {
  ASSERT_NE(board({"111"}), nullptr);
  at(0, 0).phantomState = kPhantomFaded;
  EXPECT_EQ(board_->findColourGroup(PlateIdx{0, 0}, C::Red, 3, 0, false), 3);
  EXPECT_EQ(delayAt(0, 0), kUnmarked);
  EXPECT_FLOAT_EQ(delayAt(2, 0), 2);
}

// A cone blaster next to a group member goes off from a tenth of a second a wave
// after it, in whole seconds: its cone of empty cells above gets 0.3 s a row.
TEST_F(EditorRemoval, GroupSetsOffANeighbouringConeBlaster) {
  ASSERT_NE(board({"", "", "111"}), nullptr);
  board_->setBubbleAt(PlateIdx{3, 2}, ConeBlasterBubble::create(), true);
  board_->boardNode->addChild(board_->getBubbleAt(PlateIdx{3, 2}));
  board_->updateGoals();
  EXPECT_EQ(board_->findColourGroup(PlateIdx{0, 2}, C::Red, 3, 0, false), 3);
  EXPECT_FLOAT_EQ(delayAt(3, 2), 0);
  EXPECT_EQ(at(3, 2).markType, MarkArea);
  EXPECT_FLOAT_EQ(delayAt(3, 1), 0.3f);
  EXPECT_FLOAT_EQ(delayAt(4, 0), 0.6f);
}

TEST_F(EditorRemoval, WaveUnits) {
  struct Case {
    int largestWave;
    bool coneBlasters;
    float unit;
  };
  const Case cases[] = {{0, false, 0.2f}, {2, false, 0.14f}, {5, false, 0.05f}, {9, false, 0.05f}, {2, true, 0.1f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(removalWaveUnit(c.largestWave, c.coneBlasters), c.unit) << c.largestWave;
}

TEST_F(EditorRemoval, HangingThroughMarkedBubbles) {
  ASSERT_NE(board({"1.....2", "1.....1", "1", "1"}), nullptr);
  // A marked bubble below the top passes nothing on; a marked top-line bubble still does.
  at(0, 1).markDelay = 0;
  at(6, 0).markDelay = 0;
  EXPECT_EQ(markConnectedToTop(board_->holdBoard(), kEditorHoldRule), 3);
  EXPECT_EQ(hanging().substr(0, 34), "o.....o./x.....o/x......./x....../");
}

TEST_F(EditorRemoval, FloatersAndNets) {
  ASSERT_NE(board({"1", ".", ".1", ".", "...1"}), nullptr);
  // A floater alone in the air pops where it is; one touching a plain bubble holds it up.
  at(3, 4).setAttachment(BubbleAttachment::Lantern, true);
  at(1, 2).setAttachment(BubbleAttachment::Net, true);
  const engine::RefPtr<Bubble> floater(&at(3, 4));
  const engine::RefPtr<Bubble> netted(&at(1, 2));
  board_->dropUnconnectedBubbles();
  // The netted bubble had only empty cells around: its net goes and it falls in the same pass.
  EXPECT_FALSE(netted->hasAttachment(BubbleAttachment::Net));
  EXPECT_TRUE(at(1, 2).isEmpty());
  EXPECT_TRUE(at(3, 4).isEmpty());
  EXPECT_EQ(floater->getParent(), nullptr);
  EXPECT_NE(netted->getParent(), nullptr);  // still falling
  EXPECT_FALSE(at(0, 0).isEmpty());
}

TEST_F(EditorRemoval, FloaterHeldByAPlainBubble) {
  ASSERT_NE(board({"1", "1"}), nullptr);
  at(0, 1).setAttachment(BubbleAttachment::Lantern, true);
  markConnectedToTop(board_->holdBoard(), kEditorHoldRule);
  EXPECT_EQ(at(0, 1).connectState, 1);
}

// Each pass counts: 40 a pass in a row and 30 a bubble, and its number in coins, a pass that drops nothing too.
TEST_F(EditorRemoval, DropScoresAndCoins) {
  ASSERT_NE(board({"1", ".", "..1", ".", "1"}), nullptr);
  board_->dropCount = 0;
  board_->setBubbleAt(PlateIdx{4, 4}, EmptyBubble::create(), true);
  board_->boardNode->addChild(board_->getBubbleAt(PlateIdx{4, 4}));
  const engine::RefPtr<Bubble> second(&at(0, 4));
  board_->setBubbleAt(PlateIdx{0, 4}, EmptyBubble::create(), false);
  board_->boardNode->addChild(board_->getBubbleAt(PlateIdx{0, 4}));
  board_->dropUnconnectedBubbles();
  EXPECT_EQ(ItemStarMeter::score, 70);
  EXPECT_EQ(LayerLevelHud::coinsCount, 1);
  board_->setBubbleAt(PlateIdx{0, 4}, second.get(), true);
  board_->dropUnconnectedBubbles();
  EXPECT_EQ(ItemStarMeter::score, 70 + 110);
  EXPECT_EQ(LayerLevelHud::coinsCount, 1 + 2);
  // A miss: nothing left to drop, the pass pays all the same.
  board_->dropUnconnectedBubbles();
  EXPECT_EQ(board_->dropCount, 3);
  EXPECT_EQ(ItemStarMeter::score, 70 + 110);
  EXPECT_EQ(LayerLevelHud::coinsCount, 1 + 2 + 3);
}

TEST_F(EditorRemoval, FollowUp) {
  struct Case {
    const char* name;
    bool completeFirst;
    bool recoloured;
    int turnEnds;
  };
  const Case cases[] = {
      {"a plain removal", false, false, 1},
      {"level complete before the callback", true, false, 0},
      {"recoloured cells: the turn ends once, after their search", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(board({"111", "2"}), nullptr);
    testing_support::LogCapture log;
    ASSERT_EQ(board_->findColourGroup(PlateIdx{0, 0}, C::Red, 3, 0, false), 3);
    board_->removeMarkedBubbles(true);
    if (c.completeFirst) board_->levelCompleted = true;
    if (c.recoloured) board_->recolouredCells.push_back(PlateIdx{0, 1});
    tick(180);
    int ends = 0;
    for (const std::string& line : log.lines()) ends += line.find("editor board: turn end") != std::string::npos;
    EXPECT_EQ(ends, c.turnEnds);
    // The drop ran in every case: the yellow bubble hung only from the group.
    EXPECT_TRUE(at(0, 1).isEmpty());
    EXPECT_TRUE(board_->recolouredCells.empty());
  }
}

}  // namespace
