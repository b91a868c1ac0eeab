// The common base of actions made of consecutive segments: a sequence of
// different members, or one body repeated. Progress is mapped to a time and
// each segment ends in the first step where that time reaches its end (within
// kTimeTolerance), so leftover time flows into the next segment in the
// same step and instant segments after a finished one act in that step too.
// The subclass owns the segment actions.
#pragma once

#include <cstddef>

#include "engine/actions/action_interval.h"

namespace engine {

class ActionChain : public ActionInterval {
 public:
  // Starts the first segment at once, so it captures its start state now.
  void startWithTarget(Node* target) override;
  // Stops the running segment; segments not reached never start.
  void stop() override;
  void update(double t) override;

 protected:
  ActionChain() = default;
  virtual std::size_t segmentCount() const = 0;
  virtual FiniteTimeAction* segmentAction(std::size_t index) const = 0;
  // Start time of a segment from the start of the chain.
  virtual double segmentBegin(std::size_t index) const = 0;

 private:
  void startSegment();
  // The last segment with a length (segmentCount() when none has one).
  std::size_t lastTimedSegment() const;

  std::size_t current_ = 0;
  bool segmentRunning_ = false;
};

}  // namespace engine
