// Empties the process-wide content caches (frames, textures, animations), so
// that a test sees only the frames it loads or adds. Header-only: include it
// from tests that link the sprites module.
#pragma once

#include "engine/sprites/animation_cache.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/sprites/texture_cache.h"

namespace quillow::test {

inline void resetContentCaches() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::AnimationCache::getInstance()->removeAllAnimations();
}

}  // namespace quillow::test
