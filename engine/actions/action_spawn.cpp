/*
 * Runs members side by side on one shared progress value, converting it to each shorter member's
 * own length. Starting the group clears the finished flags, and update() sets them as members
 * complete.
 */
#include "engine/actions/action_spawn.h"

#include <algorithm>

#include "engine/system/log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  double longest = 0;
  for (FiniteTimeAction* action : actions) {
    if (action == nullptr) {
      ENGINE_LOG_WARN("Spawn: a null member is skipped");
      continue;
    }
    members_.push_back(Member{RefPtr<FiniteTimeAction>(action), false});
    longest = std::max(longest, action->getDuration());
  }
  setDuration(longest);
  return true;
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const Member& member : members_) copies.push_back(member.action->clone());
  return cloned(create(copies));
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Member& member : members_) {
    member.finished = false;
    member.action->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (Member& member : members_) member.action->stop();
  ActionInterval::stop();
}

void Spawn::update(double t) {
  const double longest = getDuration();
  const double time = t * longest;
  // Compared after each member's update, so a run that was stopped or restarted from inside a
  // callback is not continued with this call's old time.
  const auto epoch = getRunEpoch();
  for (Member& member : members_) {
    if (member.finished) continue;
    FiniteTimeAction* action = member.action.get();
    const double length = action->getDuration();
    if (length >= longest) {
      action->update(t);
    } else if (time >= length - kTimeTolerance) {
      // Set before the update because a callback in it may restart the group, which clears the
      // flag; setting it afterwards would mark the new run's member as finished.
      member.finished = true;
      action->update(1.0);
    } else {
      // With a longest member of 2 s, t = 0.25 is 0.5 s, so a 1 s member gets 0.5. The zero check
      // avoids a division by zero when t is negative.
      action->update(length > 0 ? time / length : 0.0);
    }
    // A member's callback may stop or restart the group.
    if (getRunEpoch() != epoch) return;
  }
}

}  // namespace engine
