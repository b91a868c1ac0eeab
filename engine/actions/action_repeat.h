// Repetition: a body run a number of times, or forever. Each round restarts the
// body from the target's current state. The repeater retains its body.
#pragma once

#include "engine/actions/action_chain.h"
#include "engine/core/ref.h"

namespace engine {

class Repeat final : public ActionChain {
 public:
  // Null when the body is null; zero times gives an action that does nothing.
  static Repeat* create(ActionInterval* body, unsigned int times);
  bool init(ActionInterval* body, unsigned int times);
  Repeat* clone() const override;

  ActionInterval* getInnerAction() const { return body_.get(); }
  unsigned int getTimes() const { return times_; }

 protected:
  std::size_t segmentCount() const override { return times_; }
  FiniteTimeAction* segmentAction(std::size_t) const override { return body_.get(); }
  double segmentBegin(std::size_t index) const override { return static_cast<double>(index) * body_->getDuration(); }

 private:
  RefPtr<ActionInterval> body_;
  unsigned int times_ = 0;
};

// Never ends; only stopping the action (or the node's cleanup) ends it.
// Overtime of a round carries into the next one. A body of zero length runs
// once per step, and a step never runs more than kMaxRoundsPerStep rounds.
class RepeatForever final : public Action {
 public:
  static constexpr int kMaxRoundsPerStep = 64;

  static RepeatForever* create(ActionInterval* body);
  bool init(ActionInterval* body);
  RepeatForever* clone() const override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void step(double dt) override;
  bool isDone() const override { return false; }

  ActionInterval* getInnerAction() const { return body_.get(); }

 private:
  RefPtr<ActionInterval> body_;
};

}  // namespace engine
