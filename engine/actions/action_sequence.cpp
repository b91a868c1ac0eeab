/*
 * Lays the members end to end by storing with each one the time it begins, which the segment
 * methods then report.
 */
#include "engine/actions/action_sequence.h"

#include "engine/system/log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  double total = 0;
  members_.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      ENGINE_LOG_WARN("Sequence: a null member is skipped");
      continue;
    }
    // Takes the total before this member's own length is added: lengths 1, 2 and 0.5 begin at 0, 1
    // and 3, and the total becomes 3.5.
    members_.push_back(Member{RefPtr<FiniteTimeAction>(action), total});
    total += action->getDuration();
  }
  setDuration(total);
  return true;
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> members;
  for (const Member& member : members_) members.push_back(member.action->clone());
  return cloned(create(members));
}

}  // namespace engine
