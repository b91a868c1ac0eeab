/*
 * Computes positions only and keeps no state. Row slots are worked out as whole-point offsets from
 * the centre, and both curve functions share one helper that differs only in the sign of a
 * 90-degree turn.
 */
#include "game/core/layout_math.h"

#include <cmath>
#include <cstdint>

namespace {

// The angle constants the flights were tuned with (32-bit floats).
constexpr float kTwoPi = 6.283185f;
constexpr float kPi = 3.1415925f;

engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to, float bend, float t,
                               float turnDegrees) {
  const engine::Vec2 d = to - from;
  const auto length = static_cast<float>(std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
  const float angle = std::atan2(d.y, d.x);
  // The direction goes to degrees, is turned, and comes back to radians. From (0,0) to (100,0)
  // with bend 0.2 and t 0.5, the left point is (50,20) and the right one (50,-20). Equal end
  // points have length 0 and give `from`.
  const float turned = (angle * 360.0f / kTwoPi + turnDegrees) / 360.0f * 2.0f * kPi;
  return from + d * t + engine::Vec2(std::cos(turned), std::sin(turned)) * (bend * length);
}

}  // namespace

engine::Vec2 getRowSlotPosition(const engine::Vec2& centre, int index, int count, int spacing) {
  std::int64_t offset = 0;
  switch (count) {
    case 1: break;
    case 2: offset = index == 0 ? -(spacing / 2) : spacing / 2; break;
    case 3: offset = static_cast<std::int64_t>(spacing) * (index - 1); break;
    default: {
      // Integer arithmetic as the rows were laid out with; 64 bits keep large values defined.
      const std::int64_t s = spacing;
      // Four items 100 apart get 100 + (0 - 50 - 200) = -150 for index 0, then -50, 50 and 150.
      offset = s + (s * index - s / 2 - (s * count) / 2);
      break;
    }
  }
  return {centre.x + static_cast<float>(offset), centre.y};
}

engine::Vec2 getCurveControlPointRight(const engine::Vec2& from, const engine::Vec2& to, float bend, float t) {
  return curveControlPoint(from, to, bend, t, -90.0f);
}

engine::Vec2 getCurveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to, float bend, float t) {
  return curveControlPoint(from, to, bend, t, 90.0f);
}
