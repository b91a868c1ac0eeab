// The editor board's set-up and grid: geometry by width, screen and start line,
// level records it cannot hold, its random source and picks, and its counts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

std::string header(int columns, int rows, const std::string& more = "") {
  return "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/20\nST 100/200/300\nRC 1/2/3\n" +
         more;
}

class EditorBoard : public quillow::test::EditorBoardFixture {};

TEST_F(EditorBoard, GeometryByWidthScreenAndStartLine) {
  struct Case {
    int columns;
    bool tall;
    int startLine;
    int visibleRows;
    const char* topLine;
  };
  const Case cases[] = {
      {10, false, 0, 9, "begin/delegation/prac_loose.png"},   {10, true, 1, 11, "begin/delegation/prac_loose.png"},
      {11, false, 1, 12, "begin/delegation/prac_loose.png"},  {11, true, 0, 12, "begin/delegation/prac_loose.png"},
      {12, false, 0, 11, "begin/delegation/prac_digest.png"}, {12, true, 1, 13, "begin/delegation/prac_digest.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " columns, tall " << c.tall << ", start line " << c.startLine);
    setTallScreen(c.tall ? 1 : 0);
    LayerEditorBoard* board =
        build(header(c.columns, 7, "SL " + std::to_string(c.startLine) + "\n") + cell(0, 0, 1) + cell(3, 4, 2));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->visibleRowCount, c.visibleRows);
    EXPECT_FLOAT_EQ(board->cellSize, 716.0f / static_cast<float>(c.columns));
    EXPECT_EQ(board->startLine, c.startLine);
    ASSERT_NE(board->topLineSprite, nullptr);
    EXPECT_EQ(board->topLineSprite->getSpriteFrameName(), c.topLine);
    for (int row = 0; row < board->rowCount; ++row)
      for (int column = 0; column < board->columnCount; ++column) {
        const PlateIdx cell{column, row};
        // Every slot holds a node, the outer slot of odd rows too, though it is no cell.
        ASSERT_NE(board->getBubbleAt(cell), nullptr);
        const bool outerOddSlot = (row & 1) != 0 && column == c.columns - 1;
        EXPECT_EQ(board->isValidCell(cell), row >= c.startLine && !outerOddSlot);
        if (!board->isValidCell(cell)) continue;
        EXPECT_EQ(board->positionToCell(board->cellToPosition(cell)), cell);
        for (const PlateIdx& n : board->getNeighbours(cell)) EXPECT_TRUE(board->isValidCell(n));
      }
    // Rows are laid from the bottom: the last row half a cell up, the first highest.
    EXPECT_FLOAT_EQ(board->cellToPosition(PlateIdx{0, 6}).y, board->cellSize / 2);
    EXPECT_GT(board->cellToPosition(PlateIdx{0, 0}).y, board->cellToPosition(PlateIdx{0, 1}).y);
  }
}

TEST_F(EditorBoard, LaysTheRecordsFromTheBottomAndPlaceholdersElsewhere) {
  LayerEditorBoard* board = build(header(10, 5) + cell(0, 0, 1) + cell(9, 4, 2) + cell(4, 2, 3));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(at(0, 4).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(at(0, 4).levelData.row, 4);
  EXPECT_EQ(at(0, 4).levelData.code, 1);
  EXPECT_EQ(at(9, 0).color(), BubbleColors::Yellow);
  EXPECT_EQ(at(4, 2).color(), BubbleColors::Green);
  EXPECT_EQ(at(1, 1).kind, static_cast<int>(BubbleTypes::Empty));
  EXPECT_EQ(at(1, 1).levelData.code, -1);
  EXPECT_EQ(at(1, 1).levelData.col, 1);
  EXPECT_EQ(at(1, 1).getParent(), board->boardNode.get());
  // Both shooter bubbles start red: the level's colours are not known yet when they are made.
  ASSERT_EQ(board->shooterBubbles.size(), 2u);
  EXPECT_EQ(board->shooterBubbles[0]->color(), BubbleColors::Red);
  EXPECT_EQ(board->shooterBubbles[1]->color(), BubbleColors::Red);
  EXPECT_EQ(LayerEditorBoard::instance, board);
  // The editor never takes the play board's place.
  EXPECT_EQ(LayerGameplay::instance, nullptr);
  EXPECT_EQ(board->filledRowCount, 5);
  EXPECT_EQ(board->levelColours,
            (std::set<BubbleColors>{BubbleColors::Red, BubbleColors::Yellow, BubbleColors::Green}));
}

// Records that have no slot are skipped one by one; a level that makes no grid
// builds no board. (A level of no columns keeps the reader's 12.)
TEST_F(EditorBoard, BadLevelsGiveWhatIsValidOrNoBoard) {
  {
    testing_support::LogCapture log;
    LayerEditorBoard* board = build(header(10, 5) + cell(12, 1, 1) + cell(-1, 0, 1) + cell(2, 1, 2));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(at(2, 3).color(), BubbleColors::Yellow);
    EXPECT_TRUE(log.contains("outside the grid")) << log.all();
  }
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"no rows", header(10, 0)},
      {"unreadable", "\x01\x02 not a level at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_EQ(build(c.text), nullptr);
    EXPECT_TRUE(log.contains("no board is built")) << log.all();
  }
  testing_support::LogCapture log;
  LevelStore::setCurrentLevel(2902);
  EXPECT_EQ(LayerEditorBoard::create(), nullptr);
  EXPECT_TRUE(log.contains("missing")) << log.all();
}

// The slide-in and the opening of the board: level 1 at once and after 0.7 s, the others after 1.6 s.
TEST_F(EditorBoard, LevelOneStartsSoonerWithoutTheSlide) {
  struct Case {
    int level;
    int openAfterFrames;
  };
  for (const Case& c : {Case{1, 42}, Case{2900, 96}}) {
    SCOPED_TRACE(c.level);
    LayerEditorBoard* board = build(header(10, 5) + cell(0, 0, 1), c.level);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->touchBlocker, nullptr);
    board->touchBlocker->setEnabled(true);
    EXPECT_EQ(board->boardNode->getPosition().y < 0, c.level != 1);
    tick(c.openAfterFrames - 2);
    EXPECT_TRUE(board->touchBlocker->isEnabled());
    tick(3);
    EXPECT_FALSE(board->touchBlocker->isEnabled());
  }
}

TEST_F(EditorBoard, EntersItsPlayCountUpToLevel499) {
  auto& java = platform::JavaBridgeStandIn::installFresh();
  for (const int level : {499, 500}) {
    java.clearJournal();
    ASSERT_NE(build(header(10, 5) + cell(0, 0, 1), level), nullptr);
    int sent = 0;
    for (const platform::JavaCall& call : java.journal())
      if (call.kind == platform::JavaCall::Kind::Event && call.name == "a_enter_play_times9") {
        ++sent;
        EXPECT_EQ(call.value, "499@1");
      }
    EXPECT_EQ(sent, level == 499 ? 1 : 0);
  }
}

// The preset draws come first, from the back; then the board's own generator.
TEST_F(EditorBoard, RandomDrawsAndPicks) {
  LayerEditorBoard* board = build(header(10, 5) + cell(0, 4, 2) + cell(1, 4, 1));
  ASSERT_NE(board, nullptr);
  LayerEditorBoard::rands = {7, 5};
  // 5 mod 2 picks the second colour in ascending order.
  EXPECT_EQ(board->pickLevelColour(), BubbleColors::Yellow);
  EXPECT_EQ(board->randomInt(), 7);
  EXPECT_TRUE(LayerEditorBoard::rands.empty());
  EXPECT_GE(board->randomInt(), 0);

  // Two plain bubbles in row 0: the same draws never reserve one twice.
  LayerEditorBoard::rands = {0, 0, 0, 0};
  Bubble* first = board->pickRandomNormalBubble(false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->markDelay, -2);
  Bubble* second = board->pickRandomNormalBubble(false);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(board->pickRandomNormalBubble(true), nullptr);
}

TEST_F(EditorBoard, APlaceholderBoardPicksNothing) {
  LayerEditorBoard* board = build(header(10, 5));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->filledRowCount, 0);
  EXPECT_EQ(board->pickRandomNormalBubble(false), nullptr);
  EXPECT_EQ(board->pickLevelColour(), BubbleColors::Red);
}

TEST_F(EditorBoard, MostFrequentColourTakesTheLowerOnTies) {
  LayerEditorBoard* board = build(header(10, 5) + cell(0, 4, 2) + cell(1, 4, 3) + cell(2, 4, 3) + cell(3, 4, 2));
  ASSERT_NE(board, nullptr);
  const std::vector<PlateIdx> cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {-1, 0}, {20, 9}};
  EXPECT_EQ(board->getMostFrequentColour(cells), BubbleColors::Yellow);
  EXPECT_EQ(board->getMostFrequentColour({{4, 0}, {5, 1}}), BubbleColors::None);
}

// The lowest row in use: kind-41 cells do not hold a row, an empty cell hanging from a linked bubble does.
TEST_F(EditorBoard, FilledRowsCountLinkedHoldsAndSkipTokens) {
  LayerEditorBoard* board = build(header(10, 7) + cell(0, 6, 1));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->countFilledRows(), 1);
  const auto put = [board](PlateIdx at, Bubble* bubble) {
    board->boardNode->addChild(bubble);
    board->setBubbleAt(at, bubble, true);
  };
  put({4, 4}, ColourTokenBubble::create(BubbleColors::Red));
  EXPECT_EQ(board->countFilledRows(), 1);
  put({4, 2}, LinkedBubble::create());
  // (4, 3) is empty and lies below the linked bubble.
  EXPECT_EQ(board->countFilledRows(), 4);
}

}  // namespace
