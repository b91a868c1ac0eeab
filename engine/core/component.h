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

// The player of a node that animates itself (a particle system, a streak, a
// skeleton): each step calls its owner's advance(dt) in the given slot.
template <typename Owner, TickPhase Phase>
class OwnerClock final : public Component {
 public:
  OwnerClock() : Component(Phase) {}
  bool init() { return true; }
  void onUpdate(float dt) override {
    if (auto* owner = dynamic_cast<Owner*>(getOwner())) owner->advance(dt);
  }
};

// Attaches an OwnerClock of the slot to the node; false when none could be made.
template <TickPhase Phase, typename Owner>
bool attachClock(Owner* node) {
  auto* clock = createAutoreleased<OwnerClock<Owner, Phase>>();
  if (clock == nullptr) return false;
  node->addComponent(clock);
  return true;
}

}  // namespace engine
