/*
 * Checks how the neighbours of a landing cell react to a shot, through the result of onShotLanded
 * and the marks it leaves. The last argument tells a real landing (true) from a preview (false):
 * both can mark bubbles, but only the real one cracks a bubble or repaints a pot. Marks stay on
 * the board between calls, so tests that land twice clear them where the second result must stand
 * alone.
 */
#include <gtest/gtest.h>

#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/bubbles/kinds/thorn_bubble.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

class Contacts : public quillow::test::PlayBoardFixture {
 protected:
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
};

TEST_F(Contacts, ShieldReactsOnlyFromTheSidesItPointsTo) {
  // Landing at (4, 2) on an even row: (4, 1) is up-right... the bomb at (3, 1) is up-left.
  buildPlayBoard(emptyBoardText(4, 10));
  BombBubble* bomb = place(3, 1, BombBubble::create());
  bomb->shieldAngle = 60;
  NormalBubble* shot = normal(4, 2);
  EXPECT_EQ(play_->onShotLanded(shot, {4, 2}, true), 1) << "landing below-right of the shield";
  play_->clearAllMarks();
  // The landing cell is an argument of its own, so the same shot can try another side of the
  // shield without being moved.
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, true), 0) << "landing to the right";
}

// The result is overwritten by each reacting neighbour, not added up: with the thorn at 3 and the
// bomb at 5 the bomb's 1 comes last, and swapped the thorn's -1 does.
TEST_F(Contacts, TheLastReactingNeighbourGivesTheResult) {
  struct Case {
    int thornColumn;
    int bombColumn;
    int result;
  };
  // Neighbours go left before right; the bomb goes off in either order.
  for (const Case c : {Case{3, 5, 1}, Case{5, 3, -1}}) {
    buildPlayBoard(emptyBoardText(3, 10));
    place(c.thornColumn, 1, ThornBubble::create());
    place(c.bombColumn, 1, BombBubble::create());
    NormalBubble* shot = normal(4, 1);
    EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, true), c.result) << c.thornColumn;
    EXPECT_EQ(cell(c.bombColumn, 1).markDelay, 0);
  }
}

TEST_F(Contacts, PreviewMarksTheBombsWholeAreaAsTheShotDoes) {
  buildPlayBoard(emptyBoardText(4, 10));
  for (int c = 0; c < 9; ++c) normal(c, 1, C::Blue);
  place(4, 1, BombBubble::create());
  normal(4, 2);
  EXPECT_EQ(play_->onShotLanded(nullptr, {4, 2}, false), 1);
  std::vector<float> preview;
  // The delays are copied before clearAllMarks, which wipes them for the real landing.
  for (int c = 0; c < 9; ++c) preview.push_back(cell(c, 1).markDelay);
  play_->clearAllMarks();
  play_->onShotLanded(&cell(4, 2), {4, 2}, true);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(cell(c, 1).markDelay, preview[static_cast<std::size_t>(c)]) << c;
  // Two runs that marked nothing would also agree, so one delay is checked against a fixed value.
  EXPECT_FLOAT_EQ(cell(5, 1).markDelay, 0.16666667f);
}

TEST_F(Contacts, CrackingBubbleBreaksOnTheThirdRealHitWithItsPlank) {
  buildPlayBoard(emptyBoardText(3, 10));
  auto* cracking = place(3, 1, CrackingBubble::create());
  // The plank is two cells from the landing at (4, 1), so it can change only through the cracking
  // bubble between them.
  auto* plank = place(2, 1, CrackingBubble::create());
  NormalBubble* shot = normal(4, 1);
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, false), 0);
  EXPECT_EQ(cracking->stage, 0) << "the preview never cracks";
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, true), 0);
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, true), 0);
  EXPECT_EQ(cracking->markDelay, kUnmarked);
  EXPECT_EQ(plank->stage, cracking->stage) << "the plank follows";
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, true), 1);
  EXPECT_EQ(cracking->markDelay, 0);
  EXPECT_EQ(plank->markDelay, 0);
}

TEST_F(Contacts, PaintPotChangesOnARealShotAndKeepsItsOnlyColour) {
  buildPlayBoard(emptyBoardText(3, 10));
  PaintBubble* pot = place(3, 1, PaintBubble::create(C::Blue));
  NormalBubble* shot = normal(4, 1, C::Red);
  play_->boardColours = {C::Red, C::Blue};
  EXPECT_EQ(play_->onShotLanded(shot, {4, 1}, false), 0);
  EXPECT_EQ(pot->colour, C::Blue) << "left alone in the preview";
  // The draws index boardColours. Blue is the pot's present colour, so the two draws of 1 are
  // passed over and the 0 gives red.
  setDraws({1, 1, 0});  // blue, blue, red
  play_->onShotLanded(shot, {4, 1}, true);
  EXPECT_EQ(pot->colour, C::Red);
  pot->colour = C::Blue;
  play_->boardColours = {C::Blue};
  play_->onShotLanded(shot, {4, 1}, true);
  EXPECT_EQ(pot->colour, C::Blue) << "no other colour on the board";
  // A rainbow shot sets it off.
  auto* rainbow = place(4, 1, RainbowBubble::create());
  // Even as a preview this marks the pot, unlike the change of colour, which needs a real landing.
  EXPECT_EQ(play_->onShotLanded(rainbow, {4, 1}, false), 1);
  EXPECT_EQ(pot->markDelay, 0);
}

TEST_F(Contacts, NoNeighbourGivesNothing) {
  buildPlayBoard(emptyBoardText(3, 10));
  // A cell far outside the board has no neighbour inside it.
  EXPECT_EQ(play_->onShotLanded(nullptr, {20, 20}, true), 0);
}

}  // namespace
