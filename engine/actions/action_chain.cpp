#include "engine/actions/action_chain.h"

#include <algorithm>

namespace engine {

void ActionChain::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  segmentRunning_ = false;
  startSegment();
}

void ActionChain::startSegment() {
  if (segmentRunning_ || current_ >= segmentCount()) return;
  segmentRunning_ = true;
  segmentAction(current_)->startWithTarget(target_);
}

void ActionChain::stop() {
  if (segmentRunning_ && current_ < segmentCount()) segmentAction(current_)->stop();
  segmentRunning_ = false;
  ActionInterval::stop();
}

std::size_t ActionChain::lastTimedSegment() const {
  std::size_t index = segmentCount();
  while (index > 0 && segmentAction(index - 1)->getDuration() <= 0) --index;
  return index > 0 ? index - 1 : segmentCount();
}

void ActionChain::update(double t) {
  const double time = t * getDuration();
  const std::size_t count = segmentCount();
  const auto epoch = getRunEpoch();
  while (current_ < count) {
    startSegment();
    FiniteTimeAction* segment = segmentAction(current_);
    const double begin = segmentBegin(current_);
    const double length = segment->getDuration();
    const bool reached = time >= begin + length - kTimeTolerance;
    // An ease's overshoot past 1 belongs to the last timed segment; instants after it wait for the end.
    const bool last = current_ + 1 == count || (t > 1.0 && current_ == lastTimedSegment());
    if (!last && reached) {
      // A member's callback may stop or restart the chain; then nothing more runs here.
      segment->update(1.0);
      if (getRunEpoch() != epoch) return;
      segment->stop();
      segmentRunning_ = false;
      ++current_;
      continue;
    }
    double local = length > 0 ? (time - begin) / length : 1.0;
    if (current_ > 0) local = std::max(local, 0.0);
    // The last segment ends on exactly 1, or takes an ease's overshoot past it.
    if (reached) local = t > 1.0 ? std::max(local, 1.0) : 1.0;
    segment->update(local);
    return;
  }
}

}  // namespace engine
