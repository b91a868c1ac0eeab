// A frame animation: sprite frames shown one after another, each for the same
// delay, repeated a number of loops. Shared by reference counting (the
// animation cache and every Animate that plays it retain it).
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/sprites/sprite_frame.h"

namespace engine {

class Animation final : public Ref {
 public:
  Animation() = default;
  static Animation* create();
  // Null frames are skipped (logged).
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                           unsigned int loops = 1);
  bool init() { return true; }
  bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned int loops);

  void addSpriteFrame(SpriteFrame* frame);
  // Adds the cached frame of that name; false (logged) when the cache has none.
  bool addSpriteFrameWithName(const std::string& frameName);
  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

  // Seconds each frame shows; negative values count as 0.
  void setDelayPerUnit(float delay) { delay_ = delay > 0 ? delay : 0; }
  float getDelayPerUnit() const { return delay_; }
  // One loop: frames × delay.
  float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }
  // 0 counts as 1.
  void setLoops(unsigned int loops) { loops_ = loops == 0 ? 1 : loops; }
  unsigned int getLoops() const { return loops_; }
  // Whether an Animate puts the sprite's earlier frame back when it ends.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_ = 0;
  unsigned int loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
