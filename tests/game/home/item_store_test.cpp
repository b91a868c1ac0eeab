#include "game/home/item_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/system/random.h"

namespace {

// The control point is the midpoint pushed sideways by 0.3..0.7 of the length
// on each axis: to the right of the path, or to the left for Up.
TEST(ItemStoreCurves, ControlPointsLieBesideTheMidpoint) {
  engine::Random::seed(7);
  std::set<int> right;
  std::set<int> left;
  for (int i = 0; i < 200; ++i) {
    const engine::Vec2 r = ItemStore::randomBezierControl(engine::Vec2(0, 0), engine::Vec2(100, 0));
    const engine::Vec2 l = ItemStore::randomBezierControlUp(engine::Vec2(0, 0), engine::Vec2(100, 0));
    EXPECT_NEAR(r.x, 50, 1e-3);
    EXPECT_NEAR(l.x, 50, 1e-3);
    right.insert(static_cast<int>(std::lround(r.y)));
    left.insert(static_cast<int>(std::lround(l.y)));
  }
  EXPECT_EQ(right, (std::set<int>{-35, -30, -25, -20, -15}));
  EXPECT_EQ(left, (std::set<int>{15, 20, 25, 30, 35}));

  // Upwards from (10, 10): the left of the path is towards smaller x.
  const engine::Vec2 up = ItemStore::randomBezierControlUp(engine::Vec2(10, 10), engine::Vec2(10, 210));
  EXPECT_NEAR(up.y, 110, 1e-3);
  EXPECT_LT(up.x, 10 - 0.5f * 0.3f * 200 + 1e-3);
  EXPECT_GT(up.x, 10 - 0.5f * 0.7f * 200 - 1e-3);
}

}  // namespace
