/*
 * Drives the aiming preview of a real play layer and checks what the player would see while
 * aiming. Each test builds the same small board, puts one bubble in the shooter or arms a ball
 * through the static booster index, then updates the aim line and reads the markers, line pieces
 * and sprites back from the game. The expected numbers rest on that board, so moving a bubble in
 * it changes the group sizes and landing cell that the tests name. The booster index is static and
 * keeps its value between steps, so it has to be set before the update that should see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/core/name_table.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/aim_board_fixture.h"

namespace {

using C = BubbleColors;

class AimPreview : public quillow::test::AimBoardFixture {
 protected:
  // Rows 0 to 2 blue with two red bubbles above the landing cell (5, 3); the shooter nodes made.
  LayerGameplay& board() {
    LayerGameplay& game = play(emptyRows(8));
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 12; ++column) place(column, row, NormalBubble::create(C::Blue));
    place(5, 2, NormalBubble::create(C::Red));
    place(6, 2, NormalBubble::create(C::Red));
    game.initShooter();
    return game;
  }
  // Replaces the whole shooter list with this one bubble, so a later call in the same test swaps
  // the shot instead of queueing a second one.
  void shoot(Bubble* bubble) {
    layer_->addChild(bubble);
    game_->shooterBubbles.assign(1, engine::RefPtr<Bubble>(bubble));
  }
  // Counts marked cells across the whole grid, empty cells included. A delay of 0 or more means
  // marked and -1 means unmarked, so 0 must count.
  int markedCount() {
    int count = 0;
    for (const BubbleRow& row : game_->grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble->markDelay >= 0) ++count;
    return count;
  }
};

// Which marker shows on which ball; the special balls' areas are theirs to mark.
TEST_F(AimPreview, MarkersByArmedBall) {
  LayerGameplay& game = board();
  shoot(NormalBubble::create(C::Red));
  struct Case {
    int ball;
    bool landingMarker;
    bool fireMarker;
  };
  // Ball -1 means that none is armed and the shooter bubble decides. No row expects both markers.
  const Case cases[] = {{-1, true, false}, {0, false, false}, {1, true, false},  {2, false, false},
                        {3, false, false}, {4, false, true},  {5, false, false}, {6, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ball);
    LayerCannonSpecialBall::boosterIndex = c.ball;
    // A value planted far from the shot shows whether the update clears old marks: a cell that
    // still holds exactly 2 was never reset.
    at(0, 0).markDelay = 2;
    game.updateAimLine({0, 100});
    EXPECT_EQ(game.landingMarker->isVisible(), c.landingMarker);
    EXPECT_EQ(game.fireBallMarker->isVisible(), c.fireMarker);
    if (c.landingMarker || c.fireMarker) {
      const engine::Node* shown = c.fireMarker ? game.fireBallMarker.get() : game.landingMarker.get();
      EXPECT_EQ(shown->getPosition(), game.cellToPosition(game.landingCell));
    }
    if (c.ball >= 0) {
      EXPECT_NE(at(0, 0).markDelay, 2) << "cleared first; the ball's own area may mark it again";
    }
  }
}

TEST_F(AimPreview, NormalPreviewScoresTheGroupAndClearsASmallOne) {
  LayerGameplay& game = board();
  shoot(NormalBubble::create(C::Red));
  // The landing cell and its two red neighbours make three.
  EXPECT_EQ(game.updateAimLine({0, 100}), 3);
  EXPECT_EQ(markedCount(), 3);
  EXPECT_GE(at(5, 2).markDelay, 0);
  EXPECT_TRUE(game.aimSegments[0]->isVisible());
  EXPECT_FALSE(game.aimSegments[1]->isVisible());

  // One red neighbour: nothing would go, no marks stay.
  place(6, 2, NormalBubble::create(C::Blue));
  // The group is now the landing cell and (5, 2), two in all. That is short of three, so the
  // result is 0 rather than 2.
  EXPECT_EQ(game.updateAimLine({0, 100}), 0);
  EXPECT_EQ(markedCount(), 0);
  EXPECT_TRUE(game.landingMarker->isVisible());

  // The landing marker is for normal and ice-ball shots only.
  shoot(Bubble::createByKind(BubbleTypes::Stone));
  game.updateAimLine({0, 100});
  EXPECT_FALSE(game.landingMarker->isVisible());
  shoot(IceBallShotBubble::create());
  game.updateAimLine({0, 100});
  EXPECT_TRUE(game.landingMarker->isVisible());
}

// The preview's markers show while the aim is held and go with the release:
// hiding the aim line clears the marks and refreshes every marker.
TEST_F(AimPreview, ReleaseTakesThePreviewMarkersAway) {
  LayerGameplay& game = board();
  shoot(NormalBubble::create(C::Red));
  const std::string markerName = getNameById(35);
  // Reads the live grid at each call, so one lambda serves before and after the release. A bubble
  // can lack an overlay node, hence the null test before the child lookup.
  const auto markersShown = [&] {
    int shown = 0;
    for (const BubbleRow& row : game.grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble->overlayNode && bubble->overlayNode->getChildByName(markerName) != nullptr) ++shown;
    return shown;
  };
  ASSERT_EQ(game.updateAimLine({0, 100}), 3);
  // One fewer than the three marks, because the landing cell is marked too but holds no bubble to
  // carry a marker.
  EXPECT_EQ(markersShown(), 2) << "the two red bubbles the shot would pop";
  game.hideAimLine();
  EXPECT_EQ(markedCount(), 0);
  EXPECT_EQ(markersShown(), 0);
}

TEST_F(AimPreview, PiecesFollowThePoints) {
  LayerGameplay& game = board();
  shoot(NormalBubble::create(C::Red));
  // The slanted aim makes the path bounce between the side walls, which gives the several pieces
  // and both turning directions checked below.
  game.updateAimLine({200, 100});
  // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number; this
  // has to stop the test first.
  ASSERT_FALSE(game.aimPoints.empty());
  // A path of n points has n - 1 pieces, and at most four are drawn: 4 points give 3 pieces, while
  // 7 points still give 4.
  const std::size_t pieces = std::min<std::size_t>(game.aimPoints.size() - 1, 4);
  ASSERT_GE(pieces, 3u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(game.aimSegments[i]->isVisible(), i < pieces);
    EXPECT_EQ(game.aimSegmentEnds[i]->isVisible(), i < pieces);
    // Hidden pieces have no points to compare, and reading point i + 1 for them could run past the
    // end of the list.
    if (i >= pieces) continue;
    const engine::Vec2 from = game.aimPoints[i];
    const engine::Vec2 to = game.aimPoints[i + 1];
    EXPECT_EQ(game.aimSegments[i]->getPosition(), from);
    // The scale is the piece's length over 360, so a piece 180 points long is scaled to 0.5.
    EXPECT_FLOAT_EQ(game.aimSegments[i]->getScaleY(), from.distance(to) / 360);
    EXPECT_EQ(game.aimSegmentEnds[i]->getPosition(), to);
    // Rightward pieces turn positive, leftward ones negative.
    EXPECT_EQ(game.aimSegments[i]->getRotation() > 0, to.x > from.x);
  }
  EXPECT_EQ(game.cannonNode->getRotation(), game.cannonTopNode->getRotation());
  // The angle is measured from straight up: atan(200 / 100) is about 63.435 degrees.
  EXPECT_NEAR(game.cannonNode->getRotation(), 63.435f, 0.01f);
}

TEST_F(AimPreview, LooksByColourAndBall) {
  LayerGameplay& game = board();
  struct Case {
    int ball;
    Bubble* shooter;
    const char* head;
    const char* a;
    int glow;
  };
  // Rows with a ball carry no shooter, so the colour 6 bubble of the last -1 row stays loaded. Its
  // glow is 5, which no ball row expects, so a look taken from the shooter instead of the ball
  // would fail.
  const Case cases[] = {
      {-1, NormalBubble::create(C::Red), "libr_animal", "libr_teapot", 0},
      {-1, NormalBubble::create(static_cast<C>(2)), "libr_london", "libr_national", 1},
      {-1, NormalBubble::create(static_cast<C>(7)), "libr_london", "libr_national", 1},
      {-1, NormalBubble::create(static_cast<C>(3)), "libr_http", "libr_lifetime", 2},
      {-1, NormalBubble::create(C::Blue), "libr_multicast", "libr_component", 3},
      {-1, NormalBubble::create(static_cast<C>(8)), "libr_multicast", "libr_component", 3},
      {-1, IceBallShotBubble::create(), "libr_multicast", "libr_component", 3},
      {-1, NormalBubble::create(static_cast<C>(5)), "libr_simplifying", "libr_blackboard", 4},
      {-1, NormalBubble::create(static_cast<C>(6)), "libr_process", "libr_object", 5},
      {0, nullptr, "libr_multicast", "libr_annotation", 3},
      {1, nullptr, "libr_london", "appe_database", 0},
      {2, nullptr, "libr_multicast", "libr_component", 3},
      {3, nullptr, "libr_london", "appe_database", 0},
      {4, nullptr, "libr_animal", "libr_there", 0},
      {5, nullptr, "libr_london", "appe_database", 0},
      {6, nullptr, "libr_http", "libr_lifetime", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball " << c.ball << " " << c.head);
    LayerCannonSpecialBall::boosterIndex = c.ball;
    if (c.shooter != nullptr) shoot(c.shooter);
    game.updateAimLineColour();
    EXPECT_EQ(game.aimHeadSprite->getSpriteFrameName(), std::string("begin/placement/") + c.head + ".png");
    for (const auto& sprite : game.aimSpritesA)
      EXPECT_EQ(sprite->getSpriteFrameName(), std::string("begin/placement/") + c.a + ".png");
    // Compares every glow with the one expected index, so a glow left on from the previous row
    // fails as well.
    for (std::size_t i = 0; i < game.aimGlowNodes.size(); ++i)
      EXPECT_EQ(game.aimGlowNodes[i]->isVisible(), static_cast<int>(i) == c.glow) << i;
  }
  // Colour 9 (the crown) changes no picture and shows no glow.
  LayerCannonSpecialBall::boosterIndex = -1;
  shoot(NormalBubble::create(C::Crown));
  game.updateAimLineColour();
  // This picture is left over from the last table row, ball 6. A row added after it with another
  // head changes what is expected here.
  EXPECT_EQ(game.aimHeadSprite->getSpriteFrameName(), "begin/placement/libr_http.png");
  for (const auto& glow : game.aimGlowNodes) EXPECT_FALSE(glow->isVisible());
  // The loops over these lists would pass on empty ones, so the sizes are pinned as well.
  EXPECT_EQ(game.aimSpritesA.size(), 8u);
  EXPECT_EQ(game.aimSpritesB.size(), 4u);
  EXPECT_EQ(game.aimSpritesC.size(), 8u);
  EXPECT_EQ(game.aimGlowNodes.size(), 6u);
}

}  // namespace
