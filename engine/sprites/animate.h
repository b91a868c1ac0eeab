// The action that plays a frame animation on a sprite: frame i shows from
// i × delay to (i + 1) × delay of each loop, and the last frame stays at the
// end (or the sprite's earlier frame comes back when the animation says so).
// Owned like every action; it retains its animation.
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/sprites/animation.h"

namespace engine {

class Animate final : public ActionInterval {
 public:
  Animate() = default;
  // Null for a null animation. The length is loops × frames × delay.
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  Animate* clone() const override;

  // Shows the first frame at once; a target that is not a sprite is left alone.
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

  Animation* getAnimation() const { return animation_.get(); }
  // Index of the frame shown last, or -1 before the first.
  int getCurrentFrameIndex() const { return currentIndex_; }

 private:
  void show(int index);

  RefPtr<Animation> animation_;
  RefPtr<SpriteFrame> originalFrame_;
  int currentIndex_ = -1;
};

}  // namespace engine
