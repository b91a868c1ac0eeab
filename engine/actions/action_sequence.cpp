#include "engine/actions/action_sequence.h"

#include "engine/system/log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  double total = 0;
  actions_.reserve(actions.size());
  begins_.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      ENGINE_LOG_WARN("Sequence: a null member is skipped");
      continue;
    }
    actions_.emplace_back(action);
    begins_.push_back(total);
    total += action->getDuration();
  }
  setDuration(total);
  return true;
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> members;
  for (const RefPtr<FiniteTimeAction>& action : actions_) members.push_back(action->clone());
  return cloned(create(members));
}

}  // namespace engine
