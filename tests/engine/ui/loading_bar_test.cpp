#include "engine/ui/loading_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/actions/action_sequence.h"
#include "engine/core/scene.h"
#include "engine/ui/progress_to.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

using LoadingBarTest = quillow::test::ContentFixture;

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
  EXPECT_FLOAT_EQ(bar->getFilledWidth(), 50);
}

TEST_F(LoadingBarTest, TimedFillRunsLinearlyFromTheCurrentPercent) {
  Scene* scene = runScene();
  LoadingBar* bar = LoadingBar::create("samples/bar_fill.png", TextureResType::PLIST, 20);
  scene->addChild(bar);
  // Fill to 80 in 1 s, then empty in 0.5 s.
  bar->runAction(Sequence::create(ProgressTo::create(1.0f, 80), ProgressTo::create(0.5f, 0)));
  tick(30);
  EXPECT_NEAR(bar->getPercent(), 50, 1e-3);
  tick(30);
  EXPECT_FLOAT_EQ(bar->getPercent(), 80);
  tick(15);
  EXPECT_NEAR(bar->getPercent(), 40, 1e-3);
  tick(15);
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::ui
