/*
 * Runs per-frame callbacks and interval timers in phases: beginTick arms the entries present, then
 * runUpdates and runTimers walk their lists. An entry added after beginTick stays unarmed until
 * the next tick. Dropping an entry marks it, and compact erases marked ones once no walk is
 * running, so a callback can drop entries without shifting the list under the walk. Updates and
 * timers of one target share its pause state.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
namespace {

// Counts a walk over the lists, so removals during it only mark entries.
struct WalkGuard {
  // A depth rather than a flag: when a nested walk ends, compact still holds back for the outer
  // one.
  explicit WalkGuard(int& depth) : depth_(depth) { ++depth_; }
  ~WalkGuard() { --depth_; }
  int& depth_;
};

}  // namespace

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, Callback callback, bool paused, Ref* retainTarget) {
  if (isUpdateScheduled(target)) return;
  // The map points into the deque. Adding at the back leaves the addresses of its elements valid;
  // only an erase, in compact, invalidates them.
  updateOf_[target] = &updates_.emplace_back(Update{target, std::move(callback), retainTarget});
  // Pause state is kept per target, so the value given here also applies to timers the target
  // already has.
  if (paused)
    pausedTargets_.insert(target);
  else
    pausedTargets_.erase(target);
}

void Scheduler::dropUpdate(const void* target) {
  auto found = updateOf_.find(target);
  if (found == updateOf_.end()) return;
  found->second->removed = true;
  // Leaving the map at once lets the target schedule a new update while the marked entry still
  // sits in the list.
  updateOf_.erase(found);
  ++removedUpdates_;
}

void Scheduler::unscheduleUpdate(const void* target) {
  dropUpdate(target);
  compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updateOf_.count(target) != 0; }

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key, Ref* retainTarget) {
  auto entry = std::make_shared<Timer>();
  entry->target = target;
  entry->key = key;
  entry->callback = std::move(callback);
  entry->retainTarget = retainTarget;
  entry->interval = std::max(0.0, static_cast<double>(interval));
  entry->delay = std::max(0.0, static_cast<double>(delay));
  entry->repeat = repeat;
  if (paused)
    pausedTargets_.insert(target);
  else
    pausedTargets_.erase(target);
  for (auto& slot : timers_) {
    if (slot->target == target && slot->key == key && !slot->removed) {
      // The running walk may still hold the old entry; it only sees it marked.
      slot->removed = true;
      // The new entry starts unarmed with no elapsed time, so a walk in progress skips it even if
      // it has yet to reach this slot.
      slot = std::move(entry);
      return;
    }
  }
  timers_.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  for (auto& t : timers_) {
    if (t->target == target && t->key == key) t->removed = true;
  }
  compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const auto& t) { return t->target == target && t->key == key && !t->removed; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  dropUpdate(target);
  for (auto& t : timers_) {
    if (t->target == target) t->removed = true;
  }
  compact();
}

void Scheduler::unscheduleAll() {
  for (Update& u : updates_) u.removed = true;
  // Set, not added to: entries marked earlier are still in the list and would be counted twice.
  removedUpdates_ = updates_.size();
  updateOf_.clear();
  for (auto& t : timers_) t->removed = true;
  pausedTargets_.clear();
  compact();
}

void Scheduler::pauseTarget(const void* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const {
  return !pausedTargets_.empty() && pausedTargets_.count(target) != 0;
}

void Scheduler::forgetTarget(const void* target) { pausedTargets_.erase(target); }

void Scheduler::beginTick() {
  for (Update& u : updates_) u.armed = true;
  for (auto& t : timers_) t->armed = true;
}

void Scheduler::runUpdates(float dt) {
  {
    WalkGuard guard(walking_);
    // The count is fixed up front, so updates appended by a callback are not visited in this walk.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count && i < updates_.size(); ++i) {
      // Stays in place: nothing is erased during the walk and additions go to the back.
      Update& u = updates_[i];
      if (u.removed || !u.armed || isTargetPaused(u.target)) continue;
      // Holds the target until the end of this pass, in case the callback drops the last other
      // reference to it.
      RefPtr<Ref> keep(u.retainTarget);
      u.callback(dt);
    }
  }
  compact();
}

void Scheduler::runOneTimer(const std::shared_ptr<Timer>& t, float dt) {
  t->elapsed += dt;
  // Due times are computed from the call count, not summed up, so rounding does not build up. With
  // interval 0.5, no delay and a first tick of 1.2, the calls due at 0.5 and 1.0 both run now and
  // the one due at 1.5 waits.
  const double first = t->delay > 0 ? t->delay : t->interval;
  int callsThisTick = 0;
  double lastCallAt = t->calls == 0 ? 0.0 : first + static_cast<double>(t->calls - 1) * t->interval;
  // Rechecking removed stops the catch-up when the callback unschedules its own timer. A timer
  // stopped by the cap keeps its elapsed time, so its overdue calls go on in the next tick.
  while (!t->removed && callsThisTick < kMaxCallsPerTick) {
    const double due = first + static_cast<double>(t->calls) * t->interval;
    if (t->elapsed < due - kTimeTolerance) break;
    // A timer far below the step would fire endlessly; it fires once per tick instead.
    if (callsThisTick > 0 && t->interval < kTimeTolerance) break;
    // At least the tick's length: with interval 0.5 the callback gets 0.5 in ticks of 0.1, but 1.2
    // in a tick of 1.2.
    const float sinceLast = static_cast<float>(std::max(due - lastCallAt, static_cast<double>(dt)));
    lastCallAt = due;
    ++t->calls;
    ++callsThisTick;
    // The first call is not a repeat: repeat 2 ends at the third call. Marked before the callback
    // runs, the timer no longer counts as scheduled there, and scheduling its key again appends a
    // new entry.
    const bool last = t->repeat != kRepeatForever && t->calls > t->repeat;
    if (last) t->removed = true;
    RefPtr<Ref> keep(t->retainTarget);
    t->callback(sinceLast);
    if (last) return;
  }
}

void Scheduler::runTimers(float dt) {
  {
    WalkGuard guard(walking_);
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count && i < timers_.size(); ++i) {
      // A copy of the pointer, since the callback may replace this slot or make the vector
      // reallocate.
      std::shared_ptr<Timer> t = timers_[i];
      if (t->removed || !t->armed || isTargetPaused(t->target)) continue;
      runOneTimer(t, dt);
    }
  }
  compact();
}

void Scheduler::compact() {
  if (walking_ > 0) return;
  // Removed updates are only skipped until they are a good share of the list:
  // erasing from the middle moves every later entry.
  if (removedUpdates_ > 0 && (removedUpdates_ * 4 >= updates_.size() || removedUpdates_ >= 256)) {
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
    removedUpdates_ = 0;
    // The erase may have moved entries, so every pointer in the map is set anew. Only live entries
    // are left, one per target.
    for (Update& u : updates_) updateOf_[u.target] = &u;
  }
  std::erase_if(timers_, [](const auto& t) { return t->removed; });
}

std::size_t Scheduler::getTimerCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

}  // namespace engine
