// Per-frame updates and interval schedules. Entries are run in registration
// order; each belongs to a target (usually a node) whose pause state the node
// keeps in step with its running state. Targets are not retained here: a node
// drops its entries when it is cleaned up or destroyed. Owned by the director.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

class Scheduler final {
 public:
  using Callback = std::function<void(float)>;

  // Interval timing: an interval of length d completes in the first tick where
  // the accumulated time reaches d − kTimeTolerance (director.h).
  // A tick never fires one timer more often than this (intervals far below the step).
  static constexpr int kMaxCallsPerTick = 64;

  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Per-frame update of a target; a second call for the same target is ignored.
  // retainTarget (a Ref) is kept alive while its update runs.
  void scheduleUpdate(const void* target, Callback callback, bool paused, Ref* retainTarget = nullptr);
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  // Calls callback every interval seconds; the first call after delay when delay
  // > 0, else after one interval; then repeat more calls (kRepeatForever in node.h
  // for no end). A key already scheduled for the target keeps its place and gets
  // the new callback and timing.
  void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay, bool paused,
                const std::string& key, Ref* retainTarget = nullptr);
  // Takes effect at once, also from inside the callback itself.
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;
  // Forgets a target's pause state (its memory may be reused by another object).
  void forgetTarget(const void* target);

  // The director's phases: arm what was added since the last tick, run updates, run timers.
  void beginTick();
  void runUpdates(float dt);
  void runTimers(float dt);

  std::size_t getTimerCount() const;

 private:
  struct Update {
    const void* target;
    Callback callback;
    Ref* retainTarget;
    bool armed = false;
    bool removed = false;
  };
  struct Timer {
    const void* target;
    std::string key;
    Callback callback;
    Ref* retainTarget;
    double interval;
    double delay;
    unsigned int repeat;
    double elapsed = 0;
    std::uint64_t calls = 0;
    bool armed = false;
    bool removed = false;
  };
  void compact();
  // Marks the target's update removed; the entry goes at the next compaction.
  void dropUpdate(const void* target);
  void runOneTimer(const std::shared_ptr<Timer>& timer, float dt);

  // A deque: entries added during a walk leave the running ones in place, so
  // the walk calls them without copying.
  std::deque<Update> updates_;
  // The live (not removed) update of each target, for look-ups without a scan.
  std::unordered_map<const void*, Update*> updateOf_;
  std::size_t removedUpdates_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::unordered_set<const void*> pausedTargets_;
  int walking_ = 0;
};

}  // namespace engine
