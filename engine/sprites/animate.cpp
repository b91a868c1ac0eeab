/*
 * Turns the progress of an interval action, 0 to 1, into a frame index and puts that frame on the
 * target sprite. startWithTarget remembers the sprite's frame, update picks the index, and stop
 * may put the remembered frame back.
 */
#include "engine/sprites/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
  if (animation == nullptr) return false;
  animation_ = animation;
  return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const { return cloned(create(animation_.get())); }

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
  // Without this reset a second run that had ended on frame 0 would skip show(0) as a repeat.
  currentIndex_ = -1;
  show(0);
}

void Animate::stop() {
  if (animation_->getRestoreOriginalFrame() && originalFrame_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_.get());
  }
  originalFrame_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(double t) {
  const auto count = static_cast<int>(animation_->getFrames().size());
  const double delay = animation_->getDelayPerUnit();
  if (count == 0) return;
  // At the very end the modulo below would wrap round to the first frame, so the last one is
  // chosen directly.
  if (t >= 1.0 || delay <= 0) {
    show(count - 1);
    return;
  }
  // The tolerance lets a frame change on the tick its N/60 s boundary is reached.
  const double elapsed = std::max(0.0, t) * getDuration() + kTimeTolerance;
  // With 4 frames of 0.1 s and 2 loops, t = 0.6875 is 0.55 s, which is 0.15 s into the second
  // loop: frame 1.
  const double inLoop = std::fmod(elapsed, delay * count);
  show(std::min(count - 1, static_cast<int>(inLoop / delay)));
}

void Animate::show(int index) {
  if (index == currentIndex_) return;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->getFrames();
  if (sprite == nullptr || index < 0 || index >= static_cast<int>(frames.size())) return;
  currentIndex_ = index;
  sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

}  // namespace engine
