/*
 * Builds a frame animation from a list of frames or from names in the sprite frame cache. Both
 * ways end in addSpriteFrame, which appends, so the order of calls is the order of play.
 */
#include "engine/sprites/animation.h"

#include "engine/sprites/sprite_frame_cache.h"
#include "engine/system/log.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned int loops) {
  return createAutoreleasedWith<Animation>(&Animation::initWithSpriteFrames, frames, delayPerFrame, loops);
}

// Frames are added to those already held, not put in their place. Since null ones are left out,
// the total duration shrinks with them: 5 frames with 1 null at 0.1 s play for 0.4 s.
bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned int loops) {
  for (SpriteFrame* frame : frames) {
    if (frame == nullptr) {
      ENGINE_LOG_WARN("animation: a missing frame is left out");
      continue;
    }
    addSpriteFrame(frame);
  }
  setDelayPerUnit(delayPerFrame);
  setLoops(loops);
  return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (frame) frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (frame == nullptr) {
    ENGINE_LOG_WARN("animation: no sprite frame '%s'", frameName.c_str());
    return false;
  }
  addSpriteFrame(frame);
  return true;
}

}  // namespace engine
