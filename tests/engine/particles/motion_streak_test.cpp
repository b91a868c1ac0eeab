/*
 * Moves a streak through a running scene and checks where it lays its points and when they
 * disappear. Points depend on distance travelled and their removal on time, so the tests pick
 * round distances per tick at 60 ticks a second.
 */
#include "engine/particles/motion_streak.h"

#include <gtest/gtest.h>

#include "engine/actions/action_move.h"
#include "engine/core/scene.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

using MotionStreakTest = quillow::test::ContentFixture;

TEST_F(MotionStreakTest, LaysAPointEverySegmentAndDropsThemAfterTheFade) {
  Scene* scene = runScene();
  MotionStreak* streak = MotionStreak::create(0.3f, 5, 50, Color3B::WHITE, "begin/placement/appe_year.png");
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->getBlendFunc(), BlendFunc::ADDITIVE);
  streak->setPosition(0, 0);
  scene->addChild(streak);
  streak->runAction(MoveBy::create(10.0f / 60, Vec2(100, 0)));
  tick(10);
  // 100 units in 10 ticks are 10 a tick, or two segments of 5; with the starting point that makes
  // 21.
  ASSERT_EQ(streak->getPoints().size(), 21u);
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_NEAR(streak->getPoints()[i].position.x, 5.0f * static_cast<float>(i), 1e-3) << i;
  }
  // The fade of 0.3 s is 18 ticks. At tick 27 the points of tick 9 (85 and 90) have gone and 95,
  // laid in tick 10, is the oldest; one tick later it goes too.
  tick(17);
  EXPECT_FALSE(streak->getPoints().empty());
  EXPECT_NEAR(streak->getPoints().front().position.x, 95, 1e-3);
  tick();
  EXPECT_TRUE(streak->getPoints().empty());
  tick(5);
  EXPECT_TRUE(streak->getPoints().empty());
}

TEST_F(MotionStreakTest, ShortStepsWaitForAFullSegmentAndHiddenTrailsStillRecord) {
  Scene* scene = runScene();
  MotionStreak* streak = MotionStreak::create(0.7f, 5, 15, Color3B::WHITE, "trail.png");
  streak->setVisible(false);
  scene->addChild(streak);
  for (float x : {2.0f, 4.0f, 6.0f, 13.0f}) {
    streak->setPosition(x, 0);
    tick();
  }
  // The points lie at 0, 5 and 10: steps to 2 and 4 are too short, 6 passes 5, and 13 passes 10
  // but not 15.
  ASSERT_EQ(streak->getPoints().size(), 3u);
  EXPECT_NEAR(streak->getPoints()[1].position.x, 5, 1e-4);
  EXPECT_NEAR(streak->getPoints()[2].position.x, 10, 1e-4);
  streak->reset();
  EXPECT_TRUE(streak->getPoints().empty());
  EXPECT_EQ(MotionStreak::create(-1, 5, 15, Color3B::WHITE, "t.png"), nullptr);
}

}  // namespace
}  // namespace engine
