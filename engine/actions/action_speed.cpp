/*
 * Forwards start, stop and step to one inner action, scaling only the step time; being done is the
 * inner action's answer too.
 */
#include "engine/actions/action_speed.h"

#include "engine/system/log.h"

namespace engine {

Speed* Speed::create(Action* inner, float speed) { return createAutoreleased<Speed>(inner, speed); }

bool Speed::init(Action* inner, float speed) {
  // The other methods use inner_ without a null check, so init must fail here.
  if (inner == nullptr) {
    ENGINE_LOG_WARN("Speed: no action to run");
    return false;
  }
  inner_ = inner;
  setSpeed(speed);
  return true;
}

Speed* Speed::clone() const { return cloned(create(inner_->clone(), speed_)); }

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  inner_->stop();
  Action::stop();
}

void Speed::step(double dt) { inner_->step(dt * speed_); }

}  // namespace engine
