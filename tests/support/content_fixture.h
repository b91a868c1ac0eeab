// The engine fixture with the process-wide content caches (frames, textures,
// animations) emptied before and after each test, so that a test sees only
// the frames it loads or adds. Header-only: include it from tests that link
// the sprites module.
#pragma once

#include "engine/sprites/animation_cache.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "engine/sprites/texture_cache.h"
#include "tests/support/engine_fixture.h"

namespace quillow::test {

inline void resetContentCaches() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::AnimationCache::getInstance()->removeAllAnimations();
}

class ContentFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    resetContentCaches();
  }
  void TearDown() override {
    resetContentCaches();
    EngineFixture::TearDown();
  }
};

}  // namespace quillow::test
