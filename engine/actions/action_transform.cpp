/*
 * Implements scale and rotation as functions of progress t. Starting an action records the
 * target's current state, and update() computes the new value from that record, so a start must
 * come before any update. The "to" kinds and ScaleBy work between a fixed start and end, while
 * RotateBy moves its start along with changes made by others.
 */
#include "engine/actions/action_transform.h"

#include <cmath>

#include "engine/core/node.h"

namespace engine {
namespace {

// from·(1 − t) + to·t: exactly from at t = 0 and exactly to at t = 1.
float lerp(float from, float to, double t) { return static_cast<float>(from * (1.0 - t) + to * t); }

}  // namespace

// --- Scale ---------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return createAutoreleased<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  // The arguments are kept apart from the end values because ScaleBy replaces the end at each
  // start; clone() reads the arguments, so a copy of a started ScaleBy still gets the factors.
  argX_ = scaleX;
  argY_ = scaleY;
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return cloned(create(static_cast<float>(getDuration()), argX_, argY_)); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
  if (target_ == nullptr) return;
  target_->setScaleX(lerp(startX_, endX_, t));
  target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return createAutoreleased<ScaleBy>(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return cloned(create(static_cast<float>(getDuration()), argX_, argY_)); }

void ScaleBy::startWithTarget(Node* target) {
  // The base call must come first, since it reads the start scale used below. With factor 1.5, a
  // start at 2 ends at 3, and a second run from there ends at 4.5.
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * argX_;
  endY_ = startY_ * argY_;
}

// --- Rotate to -----------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angle) {
  return createAutoreleased<RotateTo>(duration, Vec3(0, 0, angle), false);
}

RotateTo* RotateTo::create(float duration, const Vec3& angles) {
  return createAutoreleased<RotateTo>(duration, angles, true);
}

bool RotateTo::init(float duration, const Vec3& angles, bool threeD) {
  end_ = angles;
  threeD_ = threeD;
  return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
  // The overload chosen sets threeD_ in the copy, so the copy turns the same way as this action.
  return cloned(threeD_ ? create(static_cast<float>(getDuration()), end_)
                        : create(static_cast<float>(getDuration()), end_.z));
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation3D();
  // fmod leaves a value strictly between −360 and 360, so one correction is enough. From 350 to 10
  // the difference is −340, which becomes 20; exactly 180 or −180 is left as it is.
  double diff = std::fmod(static_cast<double>(end_.z) - start_.z, 360.0);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  diff_ = diff;
}

void RotateTo::update(double t) {
  if (target_ == nullptr) return;
  if (threeD_) {
    target_->setRotation3D(Vec3(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t), lerp(start_.z, end_.z, t)));
    return;
  }
  // Going from 350 to 10, start plus difference would finish at 370, the same direction but
  // another reading, so the last step writes the end angle itself.
  target_->setRotation(t == 1.0 ? end_.z : static_cast<float>(start_.z + diff_ * t));
}

// --- Rotate by -----------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float angle) {
  return createAutoreleased<RotateBy>(duration, Vec3(0, 0, angle), false);
}

RotateBy* RotateBy::create(float duration, const Vec3& angles) {
  return createAutoreleased<RotateBy>(duration, angles, true);
}

bool RotateBy::init(float duration, const Vec3& angles, bool threeD) {
  angles_ = angles;
  threeD_ = threeD;
  return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
  return cloned(threeD_ ? create(static_cast<float>(getDuration()), angles_)
                        : create(static_cast<float>(getDuration()), angles_.z));
}

Vec3 RotateBy::read() const { return target_->getRotation3D(); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = read();
  previous_ = start_;
}

void RotateBy::update(double t) {
  if (target_ == nullptr) return;
  // Moves the start by whatever others changed since the last update. For a turn of 90 from 0, t =
  // 0.5 writes 45; if another action adds 10, the start becomes 10 and t = 1 writes 100.
  start_ = start_ + (read() - previous_);
  const Vec3 next(static_cast<float>(start_.x + static_cast<double>(angles_.x) * t),
                  static_cast<float>(start_.y + static_cast<double>(angles_.y) * t),
                  static_cast<float>(start_.z + static_cast<double>(angles_.z) * t));
  if (threeD_) {
    target_->setRotation3D(next);
  } else {
    target_->setRotation(next.z);
  }
  // Read back from the node, so the next difference is measured against what the node reports, not
  // against the computed value.
  previous_ = target_->getRotation3D();
}

}  // namespace engine
