// Base classes of everything a node can run over time: an Action knows its
// target and tag and advances by steps; a FiniteTimeAction has a length and a
// progress hook. Actions are reference counted; the action manager retains the
// ones that run, and composite actions retain their members.
#pragma once

#include <cstdint>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {

class Action : public Ref {
 public:
  // A fresh, unstarted deep copy (members and captured callbacks copied too).
  virtual Action* clone() const = 0;

  // Binds the action to its target and captures the start state from it.
  virtual void startWithTarget(Node* target);
  // Ends the action early or after its last step; the target is forgotten.
  virtual void stop();
  // Advances by dt seconds of tick time.
  virtual void step(double dt) = 0;
  virtual bool isDone() const { return true; }

  // Null while the action is not started or already stopped.
  Node* getTarget() const { return target_; }
  // The node the action was last started on; kept after stop.
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // True while an action manager runs this action.
  bool isScheduled() const { return scheduled_; }

 protected:
  Action() = default;
  // Gives a fresh copy what every clone keeps (the tag) and returns it.
  template <typename T>
  T* cloned(T* copy) const {
    if (copy != nullptr) static_cast<Action*>(copy)->tag_ = tag_;
    return copy;
  }
  // Changes at every start and stop. A composite that calls into members, whose
  // callbacks may stop or restart it, compares it before and after the call.
  std::uint64_t getRunEpoch() const { return runEpoch_; }

  Node* target_ = nullptr;

 private:
  friend class ActionManager;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
  std::uint64_t runEpoch_ = 0;
  bool scheduled_ = false;
};

// An action with a length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  double getDuration() const { return duration_; }
  FiniteTimeAction* clone() const override = 0;
  // Sets the state for progress t: 0 at the start, 1 at the end. Eases may pass
  // values a little outside 0..1 (an overshoot); containers map t onto members.
  virtual void update(double t) = 0;

 protected:
  FiniteTimeAction() = default;
  // Negative and NaN lengths count as 0.
  void setDuration(double duration) { duration_ = duration > 0 ? duration : 0; }

 private:
  double duration_ = 0;
};

}  // namespace engine
