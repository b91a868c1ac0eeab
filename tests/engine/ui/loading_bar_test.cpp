/*
 * Checks the fill of a progress bar as a number, over time and as drawn. The percent sets the
 * filled width of a 200-wide picture, ProgressTo actions change it frame by frame, and the
 * renderer's recorded commands show where the quad lands. The frame counts passed to tick assume
 * 60 frames per second.
 */
#include "engine/ui/loading_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/renderer.h"
#include "engine/core/scene.h"
#include "engine/ui/progress_to.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

using LoadingBarTest = quillow::test::ContentFixture;

// Values out of range are pulled to 0 or 100. NaN compares false with both limits, so a clamp made
// of comparisons can let it through; here it must read as 0.
TEST_F(LoadingBarTest, PercentIsClampedToTheBar) {
  LoadingBar* bar = LoadingBar::create("samples/bar_fill.png", TextureResType::PLIST, 30);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getContentSize(), Size(200, 20));
  const struct {
    float set;
    float read;
  } cases[] = {{30, 30}, {0, 0}, {100, 100}, {-5, 0}, {250, 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    bar->setPercent(c.set);
    EXPECT_FLOAT_EQ(bar->getPercent(), c.read) << c.set;
  }
  bar->setPercent(25);
  // 25 percent of the width of 200.
  EXPECT_FLOAT_EQ(bar->getFilledWidth(), 50);
}

TEST_F(LoadingBarTest, TimedFillRunsLinearlyFromTheCurrentPercent) {
  Scene* scene = runScene();
  LoadingBar* bar = LoadingBar::create("samples/bar_fill.png", TextureResType::PLIST, 20);
  scene->addChild(bar);
  // Fill to 80 in 1 s, then empty in 0.5 s.
  bar->runAction(Sequence::create(ProgressTo::create(1.0f, 80), ProgressTo::create(0.5f, 0)));
  // 30 frames are half of the first second: 20 + (80 - 20) / 2 = 50.
  tick(30);
  EXPECT_NEAR(bar->getPercent(), 50, 1e-3);
  tick(30);
  EXPECT_FLOAT_EQ(bar->getPercent(), 80);
  // The second action starts from the 80 just reached, not from the 20 the bar had when the action
  // was created: half of its 0.5 s leaves 40.
  tick(15);
  EXPECT_NEAR(bar->getPercent(), 40, 1e-3);
  tick(15);
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

// The filled quad starts at the bar's left edge, or ends at its right edge.
TEST_F(LoadingBarTest, DirectionPutsTheFilledPartAtItsSide) {
  Scene* scene = runScene();
  LoadingBar* bar = LoadingBar::create("samples/bar_fill.png", TextureResType::PLIST, 25);
  // Anchored at its corner, the bar has its lower left at the position, and the expected x
  // follows: 100 for LEFT, 100 + 200 - 50 = 250 for RIGHT.
  bar->setAnchorPoint(Vec2(0, 0));
  bar->setPosition(Vec2(100, 300));
  scene->addChild(bar);
  Renderer* renderer = Director::getInstance()->getRenderer();
  const struct {
    LoadingBar::Direction direction;
    Vec2 origin;
  } cases[] = {{LoadingBar::Direction::LEFT, Vec2(100, 300)}, {LoadingBar::Direction::RIGHT, Vec2(250, 300)}};
  for (const auto& c : cases) {
    bar->setDirection(c.direction);
    renderer->setRecording(true);
    // Emptied for each direction, so that the one command expected below belongs to this frame.
    renderer->clearCommands();
    tick();
    renderer->setRecording(false);
    ASSERT_EQ(renderer->getCommands().size(), 1u);
    const RenderCommand& quad = renderer->getCommands()[0];
    EXPECT_FLOAT_EQ(quad.size.width, 50);
    const Vec2 origin = quad.transform.apply(Vec2(0, 0));
    EXPECT_FLOAT_EQ(origin.x, c.origin.x);
    EXPECT_FLOAT_EQ(origin.y, c.origin.y);
  }
}

}  // namespace
}  // namespace engine::ui
