#include "engine/actions/action_move.h"

#include <cmath>

#include "engine/core/node.h"

namespace engine {
namespace {

Vec3 toVec3(const Vec2& p) { return {p.x, p.y, 0}; }

}  // namespace

// --- PathAction --------------------------------------------------------------------

bool PathAction::initPath(float duration, bool relative, bool threeD) {
  relative_ = relative;
  threeD_ = threeD;
  return initWithDuration(duration);
}

PathAction::Offset PathAction::difference(const Vec3& from, const Vec3& to) {
  return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y, static_cast<double>(to.z) - from.z};
}

Vec3 PathAction::readPosition() const { return target_->getPosition3D(); }

void PathAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = readPosition();
  previous_ = start_;
}

void PathAction::update(double t) {
  if (target_ == nullptr) return;
  if (relative_) {
    // Whatever else moved the target since our last step moves our path with it.
    const Vec3 current = readPosition();
    start_ = start_ + (current - previous_);
  }
  const Offset offset = offsetAt(t);
  const Vec3 next(static_cast<float>(start_.x + offset.x), static_cast<float>(start_.y + offset.y),
                  threeD_ ? static_cast<float>(start_.z + offset.z) : target_->getPositionZ());
  if (threeD_) {
    target_->setPosition3D(next);
  } else {
    target_->setPosition(Vec2(next.x, next.y));
  }
  previous_ = next;
}

// --- Straight moves ------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createAutoreleased<MoveBy>(duration, toVec3(delta), false);
}

MoveBy* MoveBy::create(float duration, const Vec3& delta) { return createAutoreleased<MoveBy>(duration, delta, true); }

bool MoveBy::init(float duration, const Vec3& delta, bool threeD) {
  delta_ = difference(Vec3(), delta);
  return initPath(duration, true, threeD);
}

MoveBy* MoveBy::clone() const {
  const Vec3 delta(static_cast<float>(delta_.x), static_cast<float>(delta_.y), static_cast<float>(delta_.z));
  return cloned(isThreeD() ? create(static_cast<float>(getDuration()), delta)
                           : create(static_cast<float>(getDuration()), Vec2(delta.x, delta.y)));
}

PathAction::Offset MoveBy::offsetAt(double t) const { return {delta_.x * t, delta_.y * t, delta_.z * t}; }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAutoreleased<MoveTo>(duration, toVec3(position), false);
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
  return createAutoreleased<MoveTo>(duration, position, true);
}

bool MoveTo::init(float duration, const Vec3& position, bool threeD) {
  end_ = position;
  return initPath(duration, false, threeD);
}

MoveTo* MoveTo::clone() const {
  return cloned(isThreeD() ? create(static_cast<float>(getDuration()), end_)
                           : create(static_cast<float>(getDuration()), Vec2(end_.x, end_.y)));
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  Vec3 end = end_;
  if (!isThreeD()) end.z = getStartPosition().z;
  delta_ = difference(getStartPosition(), end);
}

// --- Jumps ---------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = difference(Vec3(), toVec3(delta));
  return initJump(duration, true, height, jumps);
}

bool JumpBy::initJump(float duration, bool relative, float height, int jumps) {
  height_ = height;
  jumps_ = jumps > 0 ? jumps : 0;
  return initPath(duration, relative, false);
}

JumpBy* JumpBy::clone() const {
  return cloned(create(static_cast<float>(getDuration()),
                       Vec2(static_cast<float>(delta_.x), static_cast<float>(delta_.y)), height_, jumps_));
}

PathAction::Offset JumpBy::offsetAt(double t) const {
  const double f = std::fmod(t * jumps_, 1.0);
  const double arc = jumps_ > 0 ? height_ * 4.0 * f * (1.0 - f) : 0.0;
  return {delta_.x * t, delta_.y * t + arc, 0};
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  return initJump(duration, false, height, jumps);
}

JumpTo* JumpTo::clone() const { return cloned(create(static_cast<float>(getDuration()), end_, height_, jumps_)); }

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  const Vec3& start = getStartPosition();
  delta_ = difference(start, Vec3(end_.x, end_.y, start.z));
}

// --- Beziers -------------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
  config_ = config;
  control1_ = difference(Vec3(), toVec3(config.controlPoint1));
  control2_ = difference(Vec3(), toVec3(config.controlPoint2));
  end_ = difference(Vec3(), toVec3(config.endPosition));
  return initPath(duration, true, false);
}

BezierBy* BezierBy::clone() const { return cloned(create(static_cast<float>(getDuration()), config_)); }

PathAction::Offset BezierBy::offsetAt(double t) const {
  // The start is the origin of the offsets, so its term drops out.
  const double u = 1.0 - t;
  const double b1 = 3.0 * u * u * t;
  const double b2 = 3.0 * u * t * t;
  const double b3 = t * t * t;
  return {b1 * control1_.x + b2 * control2_.x + b3 * end_.x, b1 * control1_.y + b2 * control2_.y + b3 * end_.y, 0};
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
  config_ = config;
  return initPath(duration, false, false);
}

BezierTo* BezierTo::clone() const { return cloned(create(static_cast<float>(getDuration()), config_)); }

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  const Vec3& start = getStartPosition();
  control1_ = difference(start, Vec3(config_.controlPoint1.x, config_.controlPoint1.y, start.z));
  control2_ = difference(start, Vec3(config_.controlPoint2.x, config_.controlPoint2.y, start.z));
  end_ = difference(start, Vec3(config_.endPosition.x, config_.endPosition.y, start.z));
}

}  // namespace engine
