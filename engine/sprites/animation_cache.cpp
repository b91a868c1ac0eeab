/*
 * Keeps animations in a map under their names, created on first use and shared by all callers.
 */
#include "engine/sprites/animation_cache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
  static AnimationCache instance;
  return &instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (animation == nullptr) return;
  // Assigning to the RefPtr retains the new animation and releases the one it replaces; a null
  // never gets here to wipe an entry.
  animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  const auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
