// The group searches and the board analysis both boards share, case by case on
// both boards, with the answers where the boards' rule values differ.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/board_marks.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "tests/game/board/both_boards_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::Board;
using quillow::test::boardName;
using quillow::test::kBothBoards;

class SharedGroupSearch : public quillow::test::BothBoardsFixture {};

TEST_F(SharedGroupSearch, WavesCountAndUndoTheSameOnBothBoards) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    PlateIdx start;
    int expected;
    // The waves of the cells of row 1, columns 0 to 3, after the search (-1 unmarked).
    std::vector<float> waves;
  };
  const Case cases[] = {
      {"a line of three", {"00000", "11100", "00000"}, {0, 1}, 3, {0, 1, 2, -1}},
      {"a line of four", {"00000", "11110", "00000"}, {0, 1}, 4, {0, 1, 2, 3}},
      {"two beside the shot", {"00000", "01110", "00000"}, {2, 1}, 3, {-1, 1, 0, 1}},
      {"one beside the shot is too few", {"00000", "11000", "00000"}, {0, 1}, 0, {-1, -1, -1, -1}},
      {"the start joins whatever its colour", {"00000", "21100", "00000"}, {0, 1}, 3, {0, 1, 2, -1}},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth(c.picture);
      EXPECT_EQ(findColourGroup(board, c.start, C::Red, 3), c.expected);
      for (int column = 0; column < 4; ++column)
        EXPECT_EQ(at(board, {column, 1})->markDelay, c.waves[static_cast<std::size_t>(column)]) << column;
    }
}

TEST_F(SharedGroupSearch, AFailedSearchUndoesOnlyTheMarks) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    buildBoth({"00000", "11000", "00000"});
    EXPECT_EQ(findColourGroup(board, {0, 1}, C::Red, 3), 0);
    EXPECT_EQ(at(board, {0, 1})->markType, MarkNone) << "the start";
    EXPECT_EQ(at(board, {1, 1})->markDelay, kUnmarked);
    EXPECT_EQ(at(board, {1, 1})->markType, MarkGroup) << "a member keeps its type";
  }
}

TEST_F(SharedGroupSearch, AFadedPhantomStartCountsButStaysUnmarked) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    buildBoth({"00000", "11100", "00000"});
    at(board, {0, 1})->phantomState = kPhantomFaded;
    EXPECT_EQ(findColourGroup(board, {0, 1}, C::Red, 3), 3);
    EXPECT_EQ(at(board, {0, 1})->markDelay, kUnmarked);
    EXPECT_EQ(at(board, {0, 1})->markType, MarkNone);
    EXPECT_EQ(at(board, {2, 1})->markDelay, 2);
    // The search of a bubble's colour has no phantom rule.
    clearMarks(board);
    EXPECT_EQ(findGroupMatching(board, {0, 1}, *at(board, {1, 1}), 3), 3);
    EXPECT_EQ(at(board, {0, 1})->markDelay, 0);
  }
}

TEST_F(SharedGroupSearch, AReservedBubbleIsNoCandidate) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    buildBoth({"00000", "11100", "00000"});
    // A pick's reservation is a mark like any other: the bubble does not join.
    at(board, {2, 1})->markDelay = -2;
    EXPECT_EQ(findColourGroup(board, {0, 1}, C::Red, 1), 2);
    EXPECT_EQ(at(board, {2, 1})->markDelay, -2);
  }
}

TEST_F(SharedGroupSearch, LinkAndTagRulesOfEachBoard) {
  struct Case {
    Board board;
    int expected;
    bool farRedJoins;
    bool tagged;
  };
  // On the play board a bubble marked with the wave links only when it matches;
  // on the editor board any bubble marked with the wave links. Only the play board tags.
  const Case cases[] = {{Board::Play, 2, false, true}, {Board::Editor, 3, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(boardName(c.board));
    // Red (0, 0) joins the start (0, 1) in the first wave; the yellow (1, 1) was
    // marked with wave 1 by an earlier search; the red (2, 1) touches only the yellow.
    buildBoth({"10000", "12100", "00000"});
    at(c.board, {1, 1})->markDelay = 1;
    at(c.board, {0, 0})->setTag(-7);
    at(c.board, {2, 1})->setTag(-7);
    EXPECT_EQ(findColourGroup(c.board, {0, 1}, C::Red, 1), c.expected);
    EXPECT_EQ(at(c.board, {0, 0})->markDelay, 1);
    EXPECT_EQ(at(c.board, {2, 1})->markDelay == 2, c.farRedJoins);
    EXPECT_EQ(at(c.board, {0, 0})->getTag(), c.tagged ? static_cast<int>(C::Red) : -7);
  }
}

TEST_F(SharedGroupSearch, TheOuterSlotOfAnOddRowTakesPartOnTheEditorBoardOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    PlateIdx start;
    int playExpected;
    int editorExpected;
    // The slot's wave on the editor board after the search (-1 unmarked), and the cell below it.
    float slotWave;
    float belowWave;
  };
  // Row 1 is odd: its column 11 is no cell. A slot joins through the cells next to it,
  // but is no linker for them, since no cell's ring holds it.
  const Case cases[] = {
      {"the slot ends a row's run", {"000000000000", "000000000111", "000000000000"}, {9, 1}, 2, 3, 2, -1},
      {"the slot passes nothing on", {"000000000001", "000000000001", "000000000001"}, {11, 0}, 1, 2, 1, -1},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth(c.picture);
      const bool editor = board == Board::Editor;
      EXPECT_EQ(findColourGroup(board, c.start, C::Red, 1), editor ? c.editorExpected : c.playExpected);
      EXPECT_EQ(at(board, {11, 1})->markDelay, editor ? c.slotWave : kUnmarked);
      EXPECT_EQ(at(board, {11, 2})->markDelay, c.belowWave);
    }
}

TEST_F(SharedGroupSearch, MostFrequentColourCountsTheBombAndRainbowColours) {
  struct Case {
    const char* name;
    int bigBombs;
    int rainbows;
    C expected;
  };
  // Beside them two red bubbles and one green.
  const Case cases[] = {
      {"three two-ring bombs", 3, 0, C::BigBomb},
      {"three rainbows", 0, 3, C::Rainbow},
      {"a tie goes to the lower colour", 0, 2, C::Red},
      {"one of each", 1, 1, C::Red},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth({"0", "113", "0"});
      std::vector<PlateIdx> cells{{0, 1}, {1, 1}, {2, 1}};
      int column = 3;
      for (int i = 0; i < c.bigBombs + c.rainbows; ++i) {
        const PlateIdx cell{column++, 1};
        if (i < c.bigBombs)
          put(board, cell, BigBombBubble::create());
        else
          put(board, cell, RainbowBubble::create());
        cells.push_back(cell);
      }
      EXPECT_EQ(mostFrequentColour(board, cells), c.expected);
    }
}

// A group member at (5, 3) with wave 14 draws in the unmarked cone blaster next
// to it a tenth of that after it, plus a tenth (1.5 s): the play board's cone keeps
// that mark, the editor's cone marks itself with the whole seconds. The editor's
// cone-blaster tail next to the member forwards it to the cone blaster above the
// tail (marked or not); the play board's tail forwards nothing.
TEST_F(SharedGroupSearch, ConeBlastersNextToAMemberAreDrawnIn) {
  constexpr PlateIdx kMember{5, 3};
  constexpr PlateIdx kBeside{6, 2};
  // (6, 3) is beside the member; (7, 2) is above that tail but not beside the member.
  constexpr PlateIdx kTail{6, 3};
  constexpr PlateIdx kAboveTail{7, 2};
  struct Case {
    const char* name;
    PlateIdx blaster;
    float blasterMark;
    bool tail;
    float tailMark;
    // The blaster's mark afterwards on the play board and on the editor board.
    float play;
    float editor;
  };
  const Case cases[] = {
      {"an unmarked cone blaster beside it", kBeside, kUnmarked, false, kUnmarked, 1.5f, 1},
      {"a marked cone blaster beside it", kBeside, 4, false, kUnmarked, 4, 4},
      {"a tail beside it, its cone blaster unmarked", kAboveTail, kUnmarked, true, kUnmarked, kUnmarked, 1},
      {"a tail beside it, its cone blaster marked", kAboveTail, 4, true, kUnmarked, 4, 1},
      {"a marked tail beside it", kAboveTail, kUnmarked, true, 0, kUnmarked, kUnmarked},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth({"111111", "222222", "111111", "222222", "111111", "222222"});
      ConeBlasterBubble* blaster = put(board, c.blaster, ConeBlasterBubble::create());
      blaster->markDelay = c.blasterMark;
      if (c.tail) {
        Bubble* tail = put(board, kTail, EmptyBubble::create());
        tail->kind = static_cast<int>(BubbleTypes::ConeBlasterTail);
        tail->markDelay = c.tailMark;
      }
      Bubble* member = at(board, kMember);
      member->markDelay = 14;
      member->markType = MarkGroup;
      if (board == Board::Play)
        play_.markConeBlastersAround(member);
      else
        board_->triggerAdjacentSpecial44(member);
      const float expected = board == Board::Play ? c.play : c.editor;
      EXPECT_FLOAT_EQ(blaster->markDelay, expected);
      EXPECT_EQ(blaster->markType, expected != c.blasterMark ? MarkArea : MarkNone) << "the cone went off";
      EXPECT_EQ(member->markDelay, 14) << "the member keeps its wave";
    }
}

}  // namespace
