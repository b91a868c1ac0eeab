// Per-node players that other modules hang on a node (timelines, skeleton
// tracks, particle ages, streak trails): the director advances each one in its
// slot of the animation phase while its node runs, in the order they were
// attached, and the node's cleanup stops them. The node retains its components.
#pragma once

#include "engine/core/director.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

class Component : public Ref {
 public:
  ~Component() override;

  // The slot of the animation phase this player runs in (Timelines..Streaks).
  TickPhase getPhase() const { return phase_; }
  Node* getOwner() const { return owner_; }

  // One step while the owner runs and is not paused. Components attached during
  // a tick are first advanced on the next tick.
  virtual void onUpdate(float dt) = 0;
  // The owner was cleaned up (removed with cleanup, or its scene left): stop for
  // good. The component stays attached, so a player restarted later works again.
  virtual void onCleanup() {}
  // The owner gained / lost this component.
  virtual void onAttach() {}
  virtual void onDetach() {}
  // Extra " key=value" fields for the owner's line in the tree dump.
  virtual void describe(std::string& out) const;

 protected:
  explicit Component(TickPhase phase);

 private:
  friend class Node;
  TickPhase phase_;
  Node* owner_ = nullptr;
};

}  // namespace engine
