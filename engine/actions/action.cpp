/*
 * Binding and unbinding the target both advance the epoch that composites compare.
 */
#include "engine/actions/action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  ++runEpoch_;
}

void Action::stop() {
  target_ = nullptr;
  ++runEpoch_;
}

}  // namespace engine
