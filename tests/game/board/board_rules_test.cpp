// The shared aim path rules with both boards' rule values on one fixture board:
// where the play board's and the editor board's values part, each keeps its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/area_rules.h"
#include "game/board/board_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/fragile_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/board_fixture.h"

namespace {

struct Trace {
  std::vector<engine::Vec2> points;
  std::vector<engine::Vec2> cut;
  engine::Vec2 end;
  PlateIdx cell = kNoCell;
  PlateIdx pass = kNoCell;
  bool bottom = false;
  AimPath path() { return AimPath{points, cut, end, cell, pass, bottom}; }
};

struct Rule {
  const char* name;
  const AimPathRule* rule;
};
const Rule kBoth[] = {{"play", &kPlayAimPath}, {"editor", &kEditorAimPath}};

// Twelve columns, eight rows, all empty; the cannon at (360, 150).
class BoardRules : public quillow::test::BoardFixture {
 protected:
  // The middle of the board; the cell tests shoot from 10 points left of it,
  // clear of the column edge there.
  static constexpr engine::Vec2 kCannon{360, 150};

  void SetUp() override {
    BoardFixture::SetUp();
    LayerCannonSpecialBall::boosterIndex = -1;
    std::string text;
    for (int r = 0; r < 8; ++r) text += "0 0 0 0 0 0 0 0 0 0 0 0\n";
    buildBoard(text);
  }
  void TearDown() override {
    LayerCannonSpecialBall::boosterIndex = -1;
    BoardFixture::TearDown();
  }
  Bubble* normal(int column, int row) { return put(column, row, NormalBubble::create(BubbleColors::Red)); }
  Bubble* ofKind(int column, int row, BubbleTypes kind) {
    Bubble* bubble = nullptr;
    if (kind == BubbleTypes::Fragile) bubble = FragileBubble::create();
    if (kind == BubbleTypes::Leaf) bubble = LeafBubble::create();
    if (kind == BubbleTypes::ColourToken) bubble = ColourTokenBubble::create(BubbleColors::Red);
    return bubble != nullptr ? put(column, row, bubble) : nullptr;
  }
  Trace trace(const AimPathRule& rule, engine::Vec2 aim, bool rotors = false, float topLine = 0) {
    Trace t;
    const GridView view = board_.gridView();
    const BoardState::ScreenCells cells(board_);
    const AimBoard board{.view = view,
                         .geometry = cells,
                         .start = start_,
                         .width = kDesignWidth,
                         .topLine = topLine > 0 ? topLine : board_.topLinePosition().y,
                         .hasTopWall = false,
                         .topWall = 0,
                         .cellWidth = board_.cellWidth,
                         .bouncersPresent = false,
                         .raysPresent = true,
                         .rotorsPresent = rotors,
                         .shooterIsNormal = true,
                         .armedBall = LayerCannonSpecialBall::armedBall()};
    traceAimPath(rule, board, aim, t.path());
    return t;
  }
  engine::Vec2 start_{kCannon.x - 10, kCannon.y};
};

// Steps of 5 halved past 10 points sideways, or of 3 halved past 5: the first
// wall contact of a flat aim lies lower on the editor board, alike on both sides.
TEST_F(BoardRules, StepSizesMeetTheWallsAtTheirOwnHeights) {
  start_ = kCannon;
  struct Case {
    const AimPathRule* rule;
    float x;
    engine::Vec2 wall;
  };
  const Case cases[] = {
      {&kPlayAimPath, 2, {705, 325}},
      {&kPlayAimPath, -2, {15, 325}},
      {&kEditorAimPath, 2, {705, 322.5f}},
      {&kEditorAimPath, -2, {15, 322.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rule == &kPlayAimPath ? "play " : "editor ") << c.x);
    const Trace t = trace(*c.rule, {c.x, 1});
    ASSERT_GE(t.points.size(), 2u);
    EXPECT_FLOAT_EQ(t.points[1].x, c.wall.x);
    EXPECT_FLOAT_EQ(t.points[1].y, c.wall.y);
  }
}

// A plain shot that hits a bubble: the play board keeps the last free cell; the
// editor takes the hit bubble's reachable free neighbour nearest to the hit,
// and only once the reach sweep has flagged one.
TEST_F(BoardRules, SnapRules) {
  for (int column = 0; column < 12; ++column) normal(column, 0);
  const Trace before = trace(kEditorAimPath, {0, 1});
  EXPECT_EQ(before.cell, (PlateIdx{5, 1}));
  board_.bubbleAt(PlateIdx{4, 1})->reachState = 1;
  EXPECT_EQ(trace(kPlayAimPath, {0, 1}).cell, (PlateIdx{5, 1}));
  EXPECT_EQ(trace(kEditorAimPath, {0, 1}).cell, (PlateIdx{4, 1}));
  board_.bubbleAt(PlateIdx{5, 1})->reachState = 1;
  EXPECT_EQ(trace(kEditorAimPath, {0, 1}).cell, (PlateIdx{5, 1}));
}

// Above a start line of 1 the path reaches a top line drawn inside row 0, over
// a bubble a shot may not end in: the play board keeps the cell before, the
// editor takes that cell.
TEST_F(BoardRules, TopLineCell) {
  board_.startLine = 1;
  normal(5, 0);
  const float insideRowZero = board_.cellToPosition(PlateIdx{5, 0}).y;
  EXPECT_EQ(trace(kPlayAimPath, {0, 1}, false, insideRowZero).cell, (PlateIdx{5, 1}));
  EXPECT_EQ(trace(kEditorAimPath, {0, 1}, false, insideRowZero).cell, (PlateIdx{5, 0}));
}

// Kinds 15 and 16 pass on the play board (16 recorded), kinds 16 and 41 on the editor's (both recorded).
TEST_F(BoardRules, PassThroughKinds) {
  struct Case {
    BubbleTypes kind;
    const AimPathRule* rule;
    bool passes;
    bool recorded;
  };
  const Case cases[] = {
      {BubbleTypes::Fragile, &kPlayAimPath, true, false},      {BubbleTypes::Fragile, &kEditorAimPath, false, false},
      {BubbleTypes::Leaf, &kPlayAimPath, true, true},          {BubbleTypes::Leaf, &kEditorAimPath, true, true},
      {BubbleTypes::ColourToken, &kEditorAimPath, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << (c.rule == &kPlayAimPath ? " play" : " editor"));
    Bubble* bubble = ofKind(5, 4, c.kind);
    ASSERT_NE(bubble, nullptr);
    const Trace t = trace(*c.rule, {0, 1});
    // Passing through, the path goes on to the top line.
    EXPECT_EQ(t.end.y >= board_.topLinePosition().y, c.passes);
    EXPECT_EQ(t.pass == (PlateIdx{5, 4}), c.recorded);
    if (c.recorded) {
      ASSERT_EQ(t.cut.size(), 2u);
      EXPECT_EQ(t.cut.back().x, start_.x);
    }
    put(5, 4, EmptyBubble::create());
  }
}

// A rotor's arm: the play board shields what lies in it while rotors are on the
// board, a faded bubble included; the editor's path stops at an empty cell in
// an arm, whatever the board says of its kinds, and crosses a faded bubble.
TEST_F(BoardRules, RotorArms) {
  auto* rotor = put(3, 4, RotorBubble::create());
  rotor->angle = 0;
  // (5, 4) lies two cells right of the rotor, along its bar.
  const float below = board_.cellToPosition(PlateIdx{5, 5}).y;
  struct Case {
    const AimPathRule* rule;
    bool rotorsOnBoard;
    bool faded;
    bool stopsThere;
  };
  const Case cases[] = {
      {&kPlayAimPath, true, false, true}, {&kPlayAimPath, false, false, false}, {&kEditorAimPath, false, false, true},
      {&kPlayAimPath, true, true, true},  {&kEditorAimPath, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rule == &kPlayAimPath ? "play" : "editor") << " rotors " << c.rotorsOnBoard
                                    << " faded " << c.faded);
    Bubble* there = c.faded ? normal(5, 4) : put(5, 4, EmptyBubble::create());
    there->phantomState = c.faded ? kPhantomFaded : 0;
    const Trace t = trace(*c.rule, {0, 1}, c.rotorsOnBoard);
    EXPECT_EQ(t.end.y < board_.topLinePosition().y, c.stopsThere) << t.end.y;
    if (c.stopsThere) {
      EXPECT_GT(t.end.y, below);
    }
  }
}

// The blue ball's first wall contact ends the path: the editor ends it in the
// wall's cell with the end point there, the play board keeps neither.
TEST_F(BoardRules, BlueBallWall) {
  start_ = kCannon;
  LayerCannonSpecialBall::boosterIndex = 0;
  const Trace play = trace(kPlayAimPath, {2, 1});
  EXPECT_EQ(play.cell, kNoCell);
  EXPECT_EQ(play.end, engine::Vec2(0, 0));
  const Trace editor = trace(kEditorAimPath, {2, 1});
  EXPECT_EQ(editor.end, engine::Vec2(705, 322.5f));
  EXPECT_EQ(editor.cell, board_.positionToCell({705, 322.5f}));
  EXPECT_EQ(play.points.size(), 2u);
  EXPECT_EQ(editor.points.size(), 2u);
}

// A led path meeting a ray cell without a direction: the play board goes on the
// same way and ends once it finds no empty cell; the editor rests on that cell,
// its centre twice at the end.
TEST_F(BoardRules, LedPathEnds) {
  static_cast<EmptyBubble*>(board_.bubbleAt(PlateIdx{2, 3}))->beamMark = kRayRight;
  normal(5, 3);
  const GridView view = board_.gridView();
  const BoardState::ScreenCells cells(board_);
  const AimBoard board{.view = view, .geometry = cells, .start = kCannon, .raysPresent = true};
  const auto centre = [this](int c) { return board_.cellToPosition(PlateIdx{c, 3}); };
  for (const Rule& r : kBoth) {
    SCOPED_TRACE(r.name);
    Trace t;
    t.points.assign(1, kCannon);
    ASSERT_TRUE(followRayPath(*r.rule, board, t.path(), board_.bubbleAt(PlateIdx{2, 3}), PlateIdx{2, 3}));
    if (r.rule == &kPlayAimPath) {
      EXPECT_EQ(t.cell, (PlateIdx{4, 3}));
      EXPECT_EQ(t.points, (std::vector<engine::Vec2>{kCannon, centre(2), centre(4)}));
    } else {
      EXPECT_EQ(t.cell, (PlateIdx{3, 3}));
      EXPECT_EQ(t.points, (std::vector<engine::Vec2>{kCannon, centre(2), centre(3), centre(3)}));
    }
  }
}

// Both rules halve either way, so mirror-image aims end in mirror-image cells.
TEST_F(BoardRules, MirrorAimsEndInMirrorCells) {
  start_ = kCannon;
  for (int column = 0; column < 12; ++column) normal(column, 0);
  for (const Rule& r : kBoth)
    for (const float x : {0.2f, 0.45f, 0.9f, 1.6f}) {
      SCOPED_TRACE(testing::Message() << r.name << " " << x);
      const PlateIdx right = trace(*r.rule, {x, 1}).cell;
      const PlateIdx left = trace(*r.rule, {-x, 1}).cell;
      ASSERT_EQ(right.row, left.row);
      const int width = (right.row & 1) != 0 ? 11 : 12;
      EXPECT_EQ(left.column, width - 1 - right.column);
    }
}

// The heading an area writes into a bubble's tag: whole degrees, cut towards zero, from a turn of
// 6.283185 (just short of 2 pi), so a diagonal falls a degree short on one side.
TEST(AreaRules, HeadingFromTheCentre) {
  struct Case {
    engine::Vec2 point;
    int heading;
  };
  const Case cases[] = {{{0, 10}, 0},   {{10, 0}, 90},    {{-10, 0}, -90},  {{0, -10}, 180},
                        {{10, 10}, 44}, {{-10, 10}, -45}, {{10, 17.4f}, 29}};
  for (const Case& c : cases)
    EXPECT_EQ(headingFrom(engine::Vec2{0, 0}, c.point), c.heading) << c.point.x << "," << c.point.y;
}

}  // namespace
