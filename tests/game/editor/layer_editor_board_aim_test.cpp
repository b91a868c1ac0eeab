// The editor board's touches and aim: the cursor cell, the aim path with the
// editor's rule, the aim display's limits, segments, preview and colours, and
// the automatic shot's choice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/touch.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr float kPi = 3.14159265f;

// Odd row counts keep the start line at 0.
std::string header(int columns, int rows) {
  return "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/20\nST 100/200/300\nRC 1/2/3\n";
}

engine::Vec2 aimOfDegrees(float degrees) { return {std::tan(degrees / 180.0f * kPi) * 100.0f, 100.0f}; }

class EditorAim : public quillow::test::EditorBoardFixture {
 protected:
  // Twelve columns, thirteen rows: row 0 yellow but for red at columns 4 and
  // `secondRed`, which frame the free cell (4, 1) from above.
  LayerEditorBoard* redPairBoard(int secondRed = 5) {
    std::string text = header(12, 13);
    for (int column = 0; column < 12; ++column) text += cell(column, 12, column == 4 || column == secondRed ? 1 : 2);
    return build(text);
  }
  bool touchDown(float x, float y) {
    engine::RefPtr<engine::Touch> touch = engine::Touch::create(1, {x, y});
    return board_->onTouchBegan(touch.get(), nullptr);
  }
  int visibleSegments() const {
    int n = 0;
    for (const auto& node : board_->aimDotNodes) n += node->isVisible() ? 1 : 0;
    return n;
  }
};

TEST_F(EditorAim, TouchDownPicksAndHighlightsTheCursorCell) {
  ASSERT_NE(redPairBoard(), nullptr);
  const engine::Vec2 centre = board_->cellToPosition(PlateIdx{3, 0});
  EXPECT_TRUE(touchDown(centre.x, centre.y));
  EXPECT_EQ(board_->cursorCell, (PlateIdx{3, 0}));
  EXPECT_EQ(at(3, 0).markDelay, 0);
  EXPECT_EQ(at(3, 0).markType, 0);
  // Outside the grid: the highlight goes, the cursor still moves.
  EXPECT_TRUE(touchDown(700, 1270));
  EXPECT_EQ(at(3, 0).markDelay, -1);
  EXPECT_FALSE(board_->isValidCell(board_->cursorCell));
  // A finished level claims the touch and changes nothing.
  board_->levelCompleted = true;
  const PlateIdx before = board_->cursorCell;
  EXPECT_TRUE(touchDown(centre.x, centre.y));
  EXPECT_EQ(board_->cursorCell, before);
  EXPECT_EQ(at(3, 0).markDelay, -1);
}

// Touches reach the board through its listener while it is on the running scene, and not once it has left.
TEST_F(EditorAim, TouchesReachTheBoardOnlyWhileItIsShown) {
  ASSERT_NE(redPairBoard(), nullptr);
  board_->setBoardTouchable(true);
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  const engine::Vec2 centre = board_->cellToPosition(PlateIdx{3, 0});
  // The view's pixels are design points here, with y from the top.
  view->handleTouchBegin(1, centre.x, 1280 - centre.y);
  view->handleTouchEnd(1, centre.x, 1280 - centre.y);
  EXPECT_EQ(board_->cursorCell, (PlateIdx{3, 0}));
  board_->cursorCell = PlateIdx{-1, 0};
  engine::RefPtr<LayerEditorBoard> kept = board_;
  kept->removeFromParent();
  view->handleTouchBegin(2, centre.x, 1280 - centre.y);
  view->handleTouchEnd(2, centre.x, 1280 - centre.y);
  EXPECT_EQ(kept->cursorCell.column, -1);
  board_ = nullptr;
}

// Moves and releases never aim or shoot.
TEST_F(EditorAim, MovesAndReleasesDrawNoAim) {
  ASSERT_NE(redPairBoard(), nullptr);
  engine::RefPtr<engine::Touch> touch = engine::Touch::create(1, {300, 500});
  board_->onTouchBegan(touch.get(), nullptr);
  touch->moveTo({320, 700});
  board_->onTouchMoved(touch.get(), nullptr);
  board_->onTouchEnded(touch.get(), nullptr);
  EXPECT_FALSE(board_->shooterNode->isVisible());
  EXPECT_TRUE(board_->aimPathPoints.empty());
}

TEST_F(EditorAim, AimLimits) {
  ASSERT_NE(redPairBoard(), nullptr);
  struct Case {
    engine::Vec2 aim;
    bool shown;
  };
  const Case cases[] = {
      {{100, 0}, false},
      {{0, -5}, false},
      {aimOfDegrees(65), false},
      {aimOfDegrees(-65), false},
      {aimOfDegrees(64.9f), true},
      {aimOfDegrees(-64.9f), true},
      {{0, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim.x << ", " << c.aim.y);
    board_->updateAimLine(c.aim);
    EXPECT_EQ(board_->shooterNode->isVisible(), c.shown);
    EXPECT_EQ(board_->aimPathPoints.empty(), !c.shown);
    if (!c.shown) {
      EXPECT_EQ(board_->aimEndCell, kNoCell);
      EXPECT_EQ(board_->aimEndPoint, engine::Vec2(-1000, -100));
    }
  }
}

// Four wall contacts make six points; only the first four legs are drawn.
TEST_F(EditorAim, SixPointsDrawFourSegments) {
  ASSERT_NE(build(header(12, 29)), nullptr);
  board_->updateAimLine(aimOfDegrees(64.9f));
  const std::vector<engine::Vec2>& points = board_->aimPathPoints;
  ASSERT_EQ(points.size(), 6u);
  for (std::size_t k = 1; k < 5; ++k) EXPECT_FLOAT_EQ(points[k].x, k % 2 == 1 ? 705 : 15);
  EXPECT_EQ(visibleSegments(), 4);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(board_->aimDotNodes[k]->getPosition(), points[k]);
    EXPECT_EQ(board_->aimEndNodes[k]->getPosition(), points[k + 1]);
  }
}

// A free cell under two red bubbles takes a red shot's group of three (the
// cell counts) and keeps the highlight; under one the group falls short of
// three, which scores nothing and shows no highlight.
TEST_F(EditorAim, PlainPreviewScoresTheGroup) {
  struct Case {
    int secondRed;
    int score;
    bool highlighted;
  };
  for (const Case& c : {Case{5, 3, true}, Case{7, 0, false}}) {
    SCOPED_TRACE(c.secondRed);
    ASSERT_NE(redPairBoard(c.secondRed), nullptr);
    ASSERT_EQ(board_->getCurrentShooterColour(), BubbleColors::Red);
    EXPECT_EQ(board_->updateAimLine(aimAt(PlateIdx{4, 1})), c.score);
    EXPECT_EQ(board_->aimEndCell, (PlateIdx{4, 1}));
    EXPECT_EQ(at(4, 0).markDelay >= 0, c.highlighted);
    EXPECT_EQ(at(4, 1).markDelay >= 0, c.highlighted);
    EXPECT_TRUE(board_->targetMarkerSprite->isVisible());
    EXPECT_EQ(board_->targetMarkerSprite->getPosition(), board_->cellToPosition(PlateIdx{4, 1}));
  }
}

// Until the reach sweep ran, a hit lands in the last free cell crossed; after
// it, in the hit bubble's nearest free neighbour the sweep flagged.
TEST_F(EditorAim, SnapAfterTheReachSweep) {
  ASSERT_NE(redPairBoard(), nullptr);
  // At (5, 0) from below and a little left: the path crosses (4, 1) last.
  const engine::Vec2 target = board_->cellToPosition(PlateIdx{5, 0});
  const engine::Vec2 aim = engine::Vec2{target.x - 20, target.y} - LayerEditorBoard::bottomBubblePoses[0];
  board_->findAimPath(aim);
  EXPECT_EQ(board_->aimEndCell, (PlateIdx{4, 1}));
  board_->computeReachability();
  EXPECT_EQ(at(4, 1).reachState, 1);
  EXPECT_EQ(at(5, 1).reachState, 1);
  EXPECT_EQ(at(5, 0).reachState, 1);
  board_->findAimPath(aim);
  EXPECT_EQ(board_->aimEndCell, (PlateIdx{4, 1}));
  // A neighbour the sweep did not flag is passed over for one it did.
  at(4, 1).reachState = -1;
  board_->findAimPath(aim);
  EXPECT_EQ(board_->aimEndCell, (PlateIdx{5, 1}));
}

// Mirror-image aims end in mirror-image cells: leftward steps are halved like rightward ones.
TEST_F(EditorAim, MirrorAimsEndInMirrorCells) {
  ASSERT_NE(redPairBoard(), nullptr);
  for (const float degrees : {5.0f, 17.0f, 33.0f, 48.0f, 63.0f}) {
    SCOPED_TRACE(degrees);
    board_->findAimPath(aimOfDegrees(degrees));
    const PlateIdx right = board_->aimEndCell;
    board_->findAimPath(aimOfDegrees(-degrees));
    const PlateIdx left = board_->aimEndCell;
    ASSERT_EQ(left.row, right.row);
    EXPECT_EQ(left.column, ((right.row & 1) != 0 ? 10 : 11) - right.column);
  }
}

// A blue ball stops at its first wall, in the wall's cell.
TEST_F(EditorAim, BlueBallStopsAtTheWall) {
  ASSERT_NE(redPairBoard(), nullptr);
  LayerCannonSpecialBall::boosterIndex = 0;
  board_->findAimPath(aimOfDegrees(60));
  ASSERT_EQ(board_->aimPathPoints.size(), 2u);
  EXPECT_FLOAT_EQ(board_->aimEndPoint.x, 705);
  EXPECT_EQ(board_->aimEndCell, board_->positionToCell(board_->aimEndPoint));
  EXPECT_FALSE(board_->aimPathLeavesBottom);
}

// A shooter colour without a skin (9, the crown) leaves the frames as they were and shows no colour node.
TEST_F(EditorAim, AimColoursBySkin) {
  ASSERT_NE(redPairBoard(), nullptr);
  ASSERT_FALSE(board_->aimDotSprites.empty());
  board_->updateAimLineColour();
  EXPECT_EQ(board_->aimDotSprites[0]->getSpriteFrameName(), "begin/placement/libr_teapot.png");
  ASSERT_NE(board_->cannonColourNodes[0], nullptr);
  EXPECT_TRUE(board_->cannonColourNodes[0]->isVisible());
  auto* shooter = board_->shooterBubbles[0]->asNormalBubble();
  ASSERT_NE(shooter, nullptr);
  shooter->colour = BubbleColors::Crown;
  board_->updateAimLineColour();
  EXPECT_EQ(board_->aimDotSprites[0]->getSpriteFrameName(), "begin/placement/libr_teapot.png");
  for (const auto& node : board_->cannonColourNodes) EXPECT_FALSE(node->isVisible());
  shooter->colour = BubbleColors::Green;
  board_->updateAimLineColour();
  EXPECT_EQ(board_->aimDotSprites[0]->getSpriteFrameName(), "begin/placement/libr_lifetime.png");
  EXPECT_TRUE(board_->cannonColourNodes[2]->isVisible());
}

// Equal scores on both sides: the leftmost aim wins. A bubble in a net shoots at
// once when a try that ends on it scores 2 or more, even after a better try.
TEST_F(EditorAim, AutomaticShotChoosesTheLeftmostBestOrANetAtOnce) {
  const auto board = [this](bool net) {
    std::string text = header(12, 13);
    for (int column = 0; column < 12; ++column)
      text += cell(column, 12, column == 1 || column == 2 || column == 9 || column == 10 ? 1 : 2);
    ASSERT_NE(build(text), nullptr);
    if (net) at(10, 0).setAttachment(BubbleAttachment::Net, true);
  };
  board(false);
  testing_support::LogCapture log;
  board_->autoAimAndShoot();
  EXPECT_LT(board_->aimEndCell.column, 6) << log.all();
  EXPECT_TRUE(log.contains("editor board: shot towards")) << log.all();
  EXPECT_FALSE(board_->shooterNode->isVisible());

  board(true);
  board_->autoAimAndShoot();
  EXPECT_GE(board_->aimEndCell.column, 6);
}

TEST_F(EditorAim, NoAutomaticShotWithoutAScore) {
  std::string text = header(12, 13);
  for (int column = 0; column < 12; ++column) text += cell(column, 12, 2);
  ASSERT_NE(build(text), nullptr);
  testing_support::LogCapture log;
  board_->autoAimAndShoot();
  EXPECT_FALSE(log.contains("shot towards")) << log.all();
}

}  // namespace
