/*
 * Runs SceneBase for a set number of ticks and watches it refill LayerGameplay::rands, the static
 * list of numbers that LayerGameplay::randomInt draws from. The pool outlives the scene, so the
 * fixture empties it before and after a test. A test that needs a prepared pool must fill it
 * between SetUp and runBaseScene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/director.h"
#include "game/board/layer_gameplay.h"
#include "game/play/scene_base.h"
#include "tests/support/engine_fixture.h"

namespace {

class SceneBaseRandomPool : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerGameplay::rands.clear();
  }
  void TearDown() override {
    LayerGameplay::rands.clear();
    EngineFixture::TearDown();
  }

  void runBaseScene() {
    SceneBase* scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
  }
};

TEST_F(SceneBaseRandomPool, GrowsByOneValueInTheFirstHalfOfEveryFifthOfASecond) {
  runBaseScene();
  // 0.2 s is 12 ticks; the step acts in 6 of them, at most once a tick.
  std::vector<std::size_t> sizes{LayerGameplay::rands.size()};
  for (int i = 0; i < 120; ++i) {
    tick();
    sizes.push_back(LayerGameplay::rands.size());
  }
  // The sizes are unsigned, so a pool that shrank would wrap to a huge difference and fail here
  // too.
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_LE(sizes[i] - sizes[i - 1], 1u) << "tick " << i;
  const std::size_t grown = sizes.back() - sizes.front();
  // 120 ticks are 10 periods of 12 with 6 growing ticks apiece, which makes 60 values, give or
  // take one at the edges.
  EXPECT_GE(grown, 59u);
  EXPECT_LE(grown, 61u);
  for (int value : LayerGameplay::rands) EXPECT_GE(value, 0);
}

TEST_F(SceneBaseRandomPool, NewValuesGoBeforeTheBackSoTheNextDrawStaysTheSame) {
  LayerGameplay::rands = {-3, -2, -1};
  runBaseScene();
  tick(60);
  const std::vector<int>& pool = LayerGameplay::rands;
  ASSERT_GT(pool.size(), 3u);
  EXPECT_EQ(pool.back(), -1);
  // The prepared values keep their order among the new ones.
  std::vector<int> prepared;
  // Generated values are never negative, so the sign alone picks out the prepared ones.
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(prepared), [](int v) { return v < 0; });
  EXPECT_EQ(prepared, (std::vector<int>{-3, -2, -1}));
  EXPECT_EQ(LayerGameplay::randomInt(), -1);
}

TEST_F(SceneBaseRandomPool, FullPoolIsLeftAlone) {
  LayerGameplay::rands.assign(SceneBase::kRandomPoolTarget, 4);
  runBaseScene();
  tick(30);
  EXPECT_EQ(LayerGameplay::rands, std::vector<int>(SceneBase::kRandomPoolTarget, 4));
}

TEST_F(SceneBaseRandomPool, StopsWhenThePoolReachesItsTarget) {
  // Two short of the target: 60 ticks could add about 30 values, so an exact stop shows the limit
  // at work.
  LayerGameplay::rands.assign(SceneBase::kRandomPoolTarget - 2, 4);
  runBaseScene();
  tick(60);
  EXPECT_EQ(LayerGameplay::rands.size(), static_cast<std::size_t>(SceneBase::kRandomPoolTarget));
}

}  // namespace
