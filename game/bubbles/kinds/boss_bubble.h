// The boss of the boss levels (kind 52): a skeleton over an inactive element
// effect and a glowing layout, with a floor that lies on the board's bottom
// layer and follows the boss every frame. The board decides when the boss
// throws, is hit, wins or loses; the boss plays the matching animations and
// keeps an action state that makes a throw or a hit wait for the one before.
// Owned by the board node it is added to; its floor is a child of the bottom
// layer and leaves with the boss.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class BossBubble final : public Bubble {
 public:
  enum ActionState : std::int32_t { kIdle = 0, kHit = 1, kThrowing = 2 };

  static BossBubble* create();
  ~BossBubble() override;
  bool init() override;
  // The base per-frame placement, then the floor moves to the boss's position.
  void update(float dt) override;
  const char* getTypeName() const override { return "BossBubble"; }

  // From idle only: the looping throw sound starts and the boss winds up into its throw loop.
  void playThrow();
  // Stops the throw sound whatever the state; from throwing, the boss also ends its throw and idles.
  void stopThrow();
  // Unless already hit: the hit animation, then idle again once it has played.
  void playHit();
  // The hard hit, whatever the state; idle follows, and the state is idle again after 1.166666 s.
  void playHitHard();
  void playWin();
  void playLose();

  engine::RefPtr<engine::SkeletonAnimation> bossSkeleton;
  std::int32_t actionState = kIdle;
  // Audio id of the looping throw sound; -1 when none runs.
  std::int32_t throwSoundId = -1;
  // On Bubble::nodeBottomRoot; none when the bubble was made without a board.
  engine::RefPtr<engine::Node> floorNode;

 private:
  // Plays a once-animation with the looping idle queued after it.
  void playThenIdle(const char* animation, float idleDelay);
  // Returns the state to idle after the delay, in place of any return still pending.
  void returnToIdleAfter(float seconds);

  engine::RefPtr<engine::Node> idleTimer_;
};
