/*
 * Checks the positions of items in a centred row and the control points that bend a curve to
 * either side of a segment. Both are pure functions, so each test is a table of inputs and
 * expected points.
 */
#include "game/core/layout_math.h"

#include <gtest/gtest.h>

namespace {

// Halves are whole numbers. Two items at spacing 5 sit 5 / 2 = 2 either side of 300, at 298 and
// 302. Four items at spacing 7 start at 300 + 7 - 3 - 14 = 290 and end at 311.
TEST(RowSlotPosition, CentresRowsOfItems) {
  const engine::Vec2 centre(300, 77);
  const struct {
    int index, count, spacing;
    float x;
  } cases[] = {
      {0, 1, 100, 300},  // one item sits on the centre
      {0, 2, 100, 250},
      {1, 2, 100, 350},  // two items, half a spacing out
      {0, 2, 5, 298},
      {1, 2, 5, 302},  // odd spacing: integer halves
      {0, 3, 100, 200},
      {1, 3, 100, 300},
      {2, 3, 100, 400},
      {0, 4, 100, 150},
      {1, 4, 100, 250},
      {2, 4, 100, 350},
      {3, 4, 100, 450},
      {0, 5, 100, 100},
      {2, 5, 100, 300},
      {4, 5, 100, 500},  // odd counts centre too
      {0, 4, 7, 300 + 7 + (0 - 3 - 14)},
      {3, 4, 7, 300 + 7 + (21 - 3 - 14)},  // odd spacing, general row
  };
  for (const auto& c : cases) {
    const engine::Vec2 p = getRowSlotPosition(centre, c.index, c.count, c.spacing);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.index << " of " << c.count << " at " << c.spacing;
    EXPECT_FLOAT_EQ(p.y, centre.y);
  }
}

// The point lies at fraction t along the segment, then moves sideways by bend times its length.
// From (0, 0) to (0, 100) with bend 0.25 and t 0.5, that is (0, 50) moved by 25.
TEST(CurveControlPoint, PushesSidewaysFromTheSegment) {
  const struct {
    engine::Vec2 from, to;
    float bend, t;
    engine::Vec2 right, left;
  } cases[] = {
      {{0, 0}, {100, 0}, 0.5f, 0.5f, {50, -50}, {50, 50}},
      {{0, 0}, {0, 100}, 0.25f, 0.5f, {25, 50}, {-25, 50}},  // travelling up: right is +x
      {{10, 10}, {10, 10}, 0.5f, 0.5f, {10, 10}, {10, 10}},  // no length, no push
      {{0, 0}, {100, 0}, 0.0f, 0.2f, {20, 0}, {20, 0}},
      {{0, 0}, {-30, 40}, 1.0f, 1.0f, {-30 + 40, 40 + 30}, {-30 - 40, 40 - 30}},
  };
  for (const auto& c : cases) {
    const engine::Vec2 right = getCurveControlPointRight(c.from, c.to, c.bend, c.t);
    const engine::Vec2 left = getCurveControlPointLeft(c.from, c.to, c.bend, c.t);
    EXPECT_NEAR(right.x, c.right.x, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(right.y, c.right.y, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(left.x, c.left.x, 1e-3) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(left.y, c.left.y, 1e-3) << c.to.x << "," << c.to.y;
  }
}

}  // namespace
