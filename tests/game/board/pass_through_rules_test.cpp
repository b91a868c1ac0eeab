// The bubbles a shot picks up as it passes: the kinds each board takes, and the
// one scan both boards run along a flight segment.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/board/both_boards_fixture.h"

namespace {

using quillow::test::Board;
using quillow::test::boardName;
using quillow::test::kBothBoards;

TEST(PassThroughPickUps, EachBoardTakesItsKinds) {
  struct Case {
    const char* name;
    BubbleTypes kind;
    int ropeState;
    bool play;
    bool editor;
  };
  const Case cases[] = {
      {"a leaf", BubbleTypes::Leaf, 0, true, true},
      {"a fragile bubble", BubbleTypes::Fragile, 0, true, false},
      {"a free colour token", BubbleTypes::ColourToken, 0, true, true},
      {"a token on its first rope", BubbleTypes::ColourToken, 1, true, true},
      {"a token on its second rope", BubbleTypes::ColourToken, kRopeStateSecond, false, true},
      {"a plain bubble", BubbleTypes::Normal, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rule reads only the kind and the rope.
    const engine::RefPtr<Bubble> bubble(NormalBubble::create(BubbleColors::Red));
    bubble->kind = static_cast<int>(c.kind);
    bubble->ropeState = c.ropeState;
    EXPECT_EQ(kPlayPassThrough.takes(*bubble), c.play);
    EXPECT_EQ(kEditorPassThrough.takes(*bubble), c.editor);
  }
}

class PassThroughScan : public quillow::test::BothBoardsFixture {
 protected:
  // The cell under a point as the board maps it.
  class Under final : public CellGeometry {
   public:
    Under(const PassThroughScan& test, Board board) : test_(test), board_(board) {}
    engine::Vec2 cellCentre(PlateIdx cell) const override { return test_.centre(board_, cell); }
    PlateIdx cellUnder(const engine::Vec2& point) const override {
      return board_ == Board::Play ? test_.play_.positionToCell(point) : test_.board_->positionToCell(point);
    }

   private:
    const PassThroughScan& test_;
    Board board_;
  };

  engine::Vec2 centre(Board board, PlateIdx cell) const {
    return board == Board::Play ? play_.cellToPosition(cell) : board_->cellToPosition(cell);
  }
  float reach(Board board) const { return board == Board::Play ? play_.cellWidth : board_->cellSize; }
  GridView view(Board board) const { return board == Board::Play ? play_.gridView() : board_->gridView(); }

  struct Taken {
    PlateIdx cell;
    float share;
  };
  // Flies from one cell's centre to another's and lists what the scan hands over.
  std::vector<Taken> fly(Board board, PlateIdx from, PlateIdx to) {
    std::vector<Taken> taken;
    takePassedBubbles(view(board), Under(*this, board), centre(board, from), centre(board, to), reach(board),
                      board == Board::Play ? kPlayPassThrough : kEditorPassThrough,
                      [&](PlateIdx cell, Bubble*, float share) {
                        taken.push_back({cell, share});
                      });
    return taken;
  }
};

// Leaves beside the way are taken in the order the shot meets them, reserved at
// once; a marked one, and a plain bubble, stay.
TEST_F(PassThroughScan, TakesUnmarkedPickUpsInTheOrderTheShotMeetsThem) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    buildBoth({"000000000", "000000000", "000000000", "000000000"});
    const PlateIdx first{3, 2};
    const PlateIdx second{6, 2};
    const PlateIdx marked{5, 2};
    for (const PlateIdx cell : {first, second, marked})
      put(board, cell, createBubbleOfKind(BubbleTypes::Leaf))->setPosition(centre(board, cell));
    at(board, marked)->markDelay = 0;
    put(board, {4, 2}, NormalBubble::create(BubbleColors::Red))->setPosition(centre(board, {4, 2}));

    const std::vector<Taken> taken = fly(board, {1, 2}, {8, 2});
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].cell, first);
    EXPECT_EQ(taken[1].cell, second);
    EXPECT_LT(taken[0].share, taken[1].share);
    EXPECT_GE(taken[0].share, 0.0f);
    EXPECT_EQ(at(board, first)->markDelay, kReservedMark);
    EXPECT_EQ(at(board, second)->markDelay, kReservedMark);
    EXPECT_EQ(at(board, marked)->markDelay, 0.0f);
    EXPECT_TRUE(fly(board, {1, 2}, {8, 2}).empty()) << "a reserved bubble is not taken twice";
  }
}

// A pick-up more than a cell from every sample of the way stays.
TEST_F(PassThroughScan, LeavesAPickUpOutOfReach) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    buildBoth({"000000000", "000000000", "000000000", "000000000"});
    put(board, {4, 0}, createBubbleOfKind(BubbleTypes::Leaf))->setPosition(centre(board, {4, 0}));
    EXPECT_TRUE(fly(board, {1, 3}, {8, 3}).empty());
    EXPECT_EQ(at(board, {4, 0})->markDelay, kUnmarked);
  }
}

}  // namespace
