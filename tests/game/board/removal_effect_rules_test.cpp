// The removal effect of each kind on both boards: which of the shared rows it
// shows and which step of the board's own scene follows.
#include <gtest/gtest.h>

#include "game/board/removal_effect_rules.h"

namespace {

enum class Row { None, Layout, Timeline, Skeleton };

// Looks at layout, then timeline, then skeleton and reports the first that is not null, so an
// effect with two rows set would show up as the earlier one. Row::None means that all three
// pointers are null.
Row rowOf(const KindRemovalEffect& effect) {
  if (effect.layout != nullptr) return Row::Layout;
  if (effect.timeline != nullptr) return Row::Timeline;
  if (effect.skeleton != nullptr) return Row::Skeleton;
  return Row::None;
}

// Looks up each listed kind twice, once per board, and compares both the row and the step. The row
// alone would not tell Normal, with PlainPop, from Flip, with FlipShot, since both show Row::None.
TEST(KindRemovalEffect, EachBoardShowsItsRowThenItsStep) {
  using enum KindRemovalStep;
  struct Case {
    BubbleTypes kind;
    Row playRow;
    KindRemovalStep playStep;
    Row editorRow;
    KindRemovalStep editorStep;
  };
  // In the second block the row, the step or both differ between the boards. Leaf keeps the step
  // Nothing but goes from a skeleton to a layout, while Smoke keeps its layout and loses the
  // SmokeCloud step on the editor board.
  const Case cases[] = {
      // Shared rows and steps.
      {BubbleTypes::Normal, Row::None, PlainPop, Row::None, PlainPop},
      {BubbleTypes::Bomb, Row::Timeline, Nothing, Row::Timeline, Nothing},
      {BubbleTypes::Thorn, Row::Layout, Nothing, Row::Layout, Nothing},
      {BubbleTypes::Flip, Row::None, FlipShot, Row::None, FlipShot},
      {BubbleTypes::Countdown, Row::None, CountdownShots, Row::None, CountdownShots},
      {BubbleTypes::ColourBottle, Row::Layout, BottleTargets, Row::Layout, BottleTargets},
      {BubbleTypes::Surprise, Row::Layout, Surprise, Row::Layout, Surprise},
      {BubbleTypes::LiveCounter, Row::Layout, LiveCounterNeighbours, Row::Layout, LiveCounterNeighbours},
      {BubbleTypes::LineBlaster, Row::None, LineBlasterBeam, Row::None, LineBlasterBeam},
      // Where the boards differ.
      {BubbleTypes::Leaf, Row::Skeleton, Nothing, Row::Layout, Nothing},
      {BubbleTypes::Fragile, Row::Layout, Nothing, Row::None, PlainPop},
      {BubbleTypes::JarDrain, Row::Layout, JarDrain, Row::None, JarDrain},
      {BubbleTypes::Smoke, Row::Layout, SmokeCloud, Row::Layout, Nothing},
      {BubbleTypes::Paint, Row::None, Nothing, Row::None, PaintGlass},
      {BubbleTypes::PaintSplash, Row::None, PaintSplash, Row::None, PlainPop},
      {BubbleTypes::GlowwormNest, Row::Layout, GlowwormNest, Row::None, PlainPop},
      {BubbleTypes::IceBall, Row::Skeleton, IceBallShot, Row::None, PlainPop},
      {BubbleTypes::Cauldron, Row::Skeleton, Nothing, Row::None, PlainPop},
      {BubbleTypes::Bee, Row::None, BeeFlight, Row::None, PlainPop},
      {BubbleTypes::Broom, Row::None, BroomSweep, Row::None, PlainPop},
  };
  for (const Case& c : cases) {
    // The table's rows have no names, so a failure is traced to its kind by the enum's number.
    SCOPED_TRACE(static_cast<int>(c.kind));
    const KindRemovalEffect play = kindRemovalEffect(static_cast<int>(c.kind), RemovalBoard::Play);
    const KindRemovalEffect editor = kindRemovalEffect(static_cast<int>(c.kind), RemovalBoard::Editor);
    EXPECT_EQ(rowOf(play), c.playRow);
    EXPECT_EQ(play.step, c.playStep);
    EXPECT_EQ(rowOf(editor), c.editorRow);
    EXPECT_EQ(editor.step, c.editorStep);
  }
}

}  // namespace
