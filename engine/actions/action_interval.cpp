#include "engine/actions/action_interval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
  setDuration(duration);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

void ActionInterval::step(double dt) {
  if (done_) return;
  elapsed_ += dt;
  const double duration = getDuration();
  double progress = 1.0;
  if (elapsed_ >= duration - kTimeTolerance) {
    done_ = true;
  } else {
    progress = std::max(0.0, elapsed_ / duration);
  }
  update(progress);
}

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return cloned(create(static_cast<float>(getDuration()))); }

}  // namespace engine
