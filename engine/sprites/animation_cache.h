// Frame animations by name. One instance per process; it retains each
// animation it holds. A name given again replaces the earlier animation.
#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/sprites/animation.h"

namespace engine {

class AnimationCache final {
 public:
  static AnimationCache* getInstance();

  void addAnimation(Animation* animation, const std::string& name);
  // Null when there is none of that name.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAllAnimations() { animations_.clear(); }

 private:
  AnimationCache() = default;
  std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
