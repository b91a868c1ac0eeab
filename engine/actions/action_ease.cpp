/*
 * Bends progress through a curve and hands the result to the wrapped action, which gets the ease's
 * target and gives it its length. Initialisation must succeed first, since start, stop and update
 * use the inner action unchecked.
 */
#include "engine/actions/action_ease.h"

#include <cmath>
#include <numbers>

#include "engine/system/log.h"

namespace engine {

double easeValue(EaseCurve curve, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double pi = std::numbers::pi;
  switch (curve) {
    case EaseCurve::SineIn: return 1 - std::cos(pi * t / 2);
    case EaseCurve::SineOut: return std::sin(pi * t / 2);
    case EaseCurve::SineInOut: return -(std::cos(pi * t) - 1) / 2;
    case EaseCurve::CubicIn: return t * t * t;
    case EaseCurve::CubicOut: {
      const double u = t - 1;
      return u * u * u + 1;
    }
    case EaseCurve::CubicInOut: {
      // Both halves meet at 0.5: 4 * 0.125 here, 1 - 1 / 2 below.
      if (t < 0.5) return 4 * t * t * t;
      const double u = -2 * t + 2;
      return 1 - u * u * u / 2;
    }
    case EaseCurve::BackOut: {
      const double u = t - 1;
      // The sum passes 1 before the end: t = 0.5 gives u = -0.5 and 1 - 0.338 + 0.425, about
      // 1.088.
      return 1 + (kEaseBackOvershoot + 1) * u * u * u + kEaseBackOvershoot * u * u;
    }
  }
  return t;
}

bool ActionEase::initWithAction(ActionInterval* inner, EaseCurve curve) {
  if (inner == nullptr) {
    ENGINE_LOG_WARN("Ease: no action to ease");
    return false;
  }
  inner_ = inner;
  curve_ = curve;
  setDuration(inner->getDuration());
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(double t) { inner_->update(easeValue(curve_, t)); }

}  // namespace engine
