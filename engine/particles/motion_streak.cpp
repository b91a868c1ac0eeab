/*
 * Records a trail of ageing points behind a moving node. advance ages and drops old points, then
 * lays new ones at even spacing from the last laid position to the current one. Points are
 * appended at the back and age together, so the oldest is at the front.
 */
#include "engine/particles/motion_streak.h"

#include <cmath>
#include <cstdio>

#include "engine/core/component.h"

namespace engine {

MotionStreak::MotionStreak() = default;

MotionStreak* MotionStreak::create(float fade, float minSegment, float stroke, const Color3B& color,
                                   const std::string& texturePath) {
  return createAutoreleasedWith<MotionStreak>(&MotionStreak::initWithFade, fade, minSegment, stroke, color,
                                              texturePath);
}

bool MotionStreak::initWithFade(float fade, float minSegment, float stroke, const Color3B& color,
                                const std::string& texturePath) {
  // Written as negated comparisons so that NaN is refused along with negative values.
  if (!(fade >= 0) || !(stroke >= 0) || !Node::init()) return false;
  fade_ = fade;
  // Zero means no spacing: advance then lays a point whenever the node has moved.
  minSegment_ = std::isfinite(minSegment) && minSegment > 0 ? minSegment : 0;
  stroke_ = stroke;
  texture_ = texturePath;
  setColor(color);
  return attachClock<TickPhase::Streaks>(this);
}

void MotionStreak::describe(std::string& out) const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, " points=%zu", points_.size());
  out += buffer;
  Node::describe(out);
}

void MotionStreak::advance(float dt) {
  // Ageing comes before laying, so new points leave this call at age 0.
  for (TrailPoint& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age >= fade_ - kTimeTolerance) points_.pop_front();
  if (!started_) return;
  const Vec2 here = getPosition();
  if (!hasLaid_) {
    lay(here);
    return;
  }
  // Lay points every minimum segment along the way from the newest one.
  const Vec2 from = lastLaid_;
  const float distance = from.distance(here);
  if (minSegment_ <= 0) {
    if (distance > 0) lay(here);
  } else {
    // With a segment of 10 and a distance of 25, points land at 10 and 20 and the remaining 5
    // counts towards the next call. The small addition forgives rounding just short of a segment,
    // and the cap bounds the work after a long jump. At distance 0 there are no steps, hence no
    // division by zero.
    const auto steps =
        static_cast<std::size_t>(std::min<double>(std::floor(distance / minSegment_ + 1e-4), kMaxStreakPoints));
    for (std::size_t i = 1; i <= steps; ++i)
      lay(from + (here - from) * (minSegment_ * static_cast<float>(i) / distance));
  }
  while (points_.size() > kMaxStreakPoints) points_.pop_front();
}

void MotionStreak::onEnter() {
  Node::onEnter();
  if (!hasLaid_ && started_) lay(getPosition());
}

void MotionStreak::cleanup() {
  Node::cleanup();
  reset();
}

void MotionStreak::reset() {
  points_.clear();
  // The next point is laid wherever the node then is, with no trail joining it to the old place.
  hasLaid_ = false;
}

void MotionStreak::lay(const Vec2& position) {
  points_.push_back({position, 0});
  // Kept apart from points_, since spacing is still measured from here after the point itself has
  // faded.
  lastLaid_ = position;
  hasLaid_ = true;
}

}  // namespace engine
