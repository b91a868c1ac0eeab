#include "engine/actions/action_repeat.h"

#include "engine/system/log.h"

namespace engine {

Repeat* Repeat::create(ActionInterval* body, unsigned int times) { return createAutoreleased<Repeat>(body, times); }

bool Repeat::init(ActionInterval* body, unsigned int times) {
  if (body == nullptr) {
    ENGINE_LOG_WARN("Repeat: no body to repeat");
    return false;
  }
  body_ = body;
  times_ = times;
  setDuration(body->getDuration() * times);
  return true;
}

Repeat* Repeat::clone() const { return cloned(create(body_->clone(), times_)); }

RepeatForever* RepeatForever::create(ActionInterval* body) { return createAutoreleased<RepeatForever>(body); }

bool RepeatForever::init(ActionInterval* body) {
  if (body == nullptr) {
    ENGINE_LOG_WARN("RepeatForever: no body to repeat");
    return false;
  }
  body_ = body;
  return true;
}

RepeatForever* RepeatForever::clone() const { return cloned(create(body_->clone())); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  body_->startWithTarget(target);
}

void RepeatForever::stop() {
  body_->stop();
  Action::stop();
}

void RepeatForever::step(double dt) {
  const auto epoch = getRunEpoch();
  body_->step(dt);
  for (int round = 1; getRunEpoch() == epoch && body_->isDone(); ++round) {
    const double overtime = body_->getOvertime();
    body_->stop();
    body_->startWithTarget(target_);
    if (body_->getDuration() <= kTimeTolerance || round >= kMaxRoundsPerStep) return;
    body_->step(overtime);
  }
}

}  // namespace engine
