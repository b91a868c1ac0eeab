// Actions that take time: the base that turns accumulated tick time into a
// progress value, and the delay. Subclass ActionInterval and override update(t)
// for a custom timed effect (a loading bar's progress, say). Owned like every
// action: by the action manager while it runs, by a container when a member.
#pragma once

#include "engine/actions/action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  void startWithTarget(Node* target) override;
  // Adds dt to the elapsed time. The action completes in the first step where
  // the elapsed time reaches duration − kTimeTolerance; that step sets
  // progress 1 exactly. A zero-length action completes in its first step.
  void step(double dt) override;
  bool isDone() const override { return done_; }

  double getElapsed() const { return elapsed_; }
  // Time past the end in the completing step (may be a hair below zero, within
  // the tolerance); a repeating container carries it into the next round.
  double getOvertime() const { return elapsed_ - getDuration(); }

 protected:
  ActionInterval() = default;
  bool initWithDuration(float duration);

 private:
  double elapsed_ = 0;
  bool done_ = false;
};

// Does nothing for its time.
class DelayTime final : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  bool init(float duration) { return initWithDuration(duration); }
  DelayTime* clone() const override;
  void update(double) override {}
};

}  // namespace engine
