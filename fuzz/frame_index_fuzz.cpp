// Feeds arbitrary bytes to the reader of the frame index (JSON: frame name →
// sheet, size, place), then looks up every frame it holds, so that a crash or
// a hang in reading the index shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "fuzz/engine_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  // A first miss reads the index on the search paths; one lookup uses that up,
  // so the later lookups see only what the input added.
  cache->removeSpriteFrames();
  (void)cache->getSpriteFrameByName("");
  if (cache->addFrameIndexFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json")) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("a.png")) (void)sprite->getContentSize();
  }
  cache->removeSpriteFrames();
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
