/*
 * Looks up sprite frames by name in the engine's cache and makes sprites and cached animations
 * from them. Nothing here loads frames, so they must be in the cache beforehand. The two
 * cacheFrame functions only choose the order of the frame numbers; cacheAnimation turns that order
 * into frames and stores the animation under its name.
 */
#include "game/core/sprite_frames.h"

#include <cstdio>
#include <vector>

#include "engine/core/node.h"
#include "engine/sprites/animation.h"
#include "engine/sprites/animation_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/system/log.h"

namespace {

// Numbers are not padded: prefix "star_" and 7 give "star_7.png", so a frame named with 07 is not
// found. The 16 bytes are enough for a 32-bit int, at most 11 characters and the end mark.
std::string numberedFrameName(const char* prefix, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", n);
  return std::string(prefix ? prefix : "") + number + ".png";
}

engine::Animation* cacheAnimation(const char* prefix, const std::vector<int>& numbers, float delay, const char* name) {
  std::vector<engine::SpriteFrame*> frames;
  for (int n : numbers) {
    engine::SpriteFrame* frame = getNumberedSpriteFrame(prefix, n);
    // A missing frame is skipped without a gap: with one of 6 missing, the animation is made from
    // the other 5 in their order.
    if (frame != nullptr)
      frames.push_back(frame);
    else
      ENGINE_LOG_WARN("animation %s: no frame %s", name ? name : "", numberedFrameName(prefix, n).c_str());
  }
  // When no frame was found, the empty list still goes to the engine, and only a non-null answer
  // is cached.
  engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay, 1);
  if (animation != nullptr) engine::AnimationCache::getInstance()->addAnimation(animation, name ? name : "");
  return animation;
}

}  // namespace

engine::SpriteFrame* getSpriteFrameByName(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

engine::SpriteFrame* getNumberedSpriteFrame(const char* prefix, int n) {
  return getSpriteFrameByName(numberedFrameName(prefix, n));
}

engine::Sprite* addSpriteFrameChild(engine::Node* parent, const char* frameName, const engine::Vec2& position,
                                    const engine::Vec2& anchor) {
  engine::SpriteFrame* frame = getSpriteFrameByName(frameName ? frameName : "");
  if (frame == nullptr) {
    ENGINE_LOG_WARN("sprite: no frame %s", frameName ? frameName : "(null)");
    return nullptr;
  }
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(position);
  sprite->setAnchorPoint(anchor);
  // A null parent is no error: the sprite comes back unattached, and the caller has to add it to a
  // node.
  if (parent != nullptr) parent->addChild(sprite);
  return sprite;
}

engine::Sprite* addCenteredSpriteFrameChild(engine::Node* parent, const char* frameName, const engine::Vec2& position) {
  return addSpriteFrameChild(parent, frameName, position, engine::Vec2(0.5f, 0.5f));
}

engine::Animation* cacheFrameAnimation(const char* prefix, int count, float delay, const char* name, int start) {
  // This also keeps the modulo below from dividing by zero.
  if (count < 1) return nullptr;
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  // A negative start still walks the frames in order.
  const long long first = ((static_cast<long long>(start) % count) + count) % count;
  // Frame numbers start at 1 and wrap around. With count 5, start 2 gives 3, 4, 5, 1, 2, and start
  // -1 becomes 4 and gives 5, 1, 2, 3, 4.
  for (int i = 0; i < count; ++i) numbers.push_back(static_cast<int>((first + i) % count) + 1);
  return cacheAnimation(prefix, numbers, delay, name);
}

engine::Animation* cacheFrameAnimationReversed(const char* prefix, int count, float delay, const char* name) {
  if (count < 1) return nullptr;
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(count));
  // Counts down to 1 inclusive, so count 4 gives 4, 3, 2, 1.
  for (int n = count; n >= 1; --n) numbers.push_back(n);
  return cacheAnimation(prefix, numbers, delay, name);
}
