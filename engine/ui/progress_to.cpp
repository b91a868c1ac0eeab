/*
 * Moves a loading bar's percent in a straight line over time, writing it on each update.
 */
#include "engine/ui/progress_to.h"

#include "engine/ui/loading_bar.h"

namespace engine::ui {

ProgressTo* ProgressTo::create(float duration, float percent) {
  return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
  to_ = percent;
  return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const { return cloned(create(static_cast<float>(getDuration()), to_)); }

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const auto* bar = dynamic_cast<LoadingBar*>(target);
  // Read at the start, not at creation, so that a step in a sequence goes on from where the last
  // one left the bar.
  from_ = bar ? bar->getPercent() : 0;
}

void ProgressTo::update(double t) {
  auto* bar = dynamic_cast<LoadingBar*>(target_);
  // From 20 to 80, t = 0.25 gives 35. The end sets to_ itself, without rounding error.
  if (bar) bar->setPercent(t >= 1 ? to_ : from_ + (to_ - from_) * static_cast<float>(t));
}

}  // namespace engine::ui
