// Feeds arbitrary bytes to the sprite-sheet reader (a property list of frames
// in any of the sheet formats), then makes a sprite of every frame it
// accepted, so that a crash or a hang in reading or using a sheet shows.
// Run with -dict=fuzz/plist_reader.dict to start from the plist tags.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/plist/plist_reader.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "fuzz/engine_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  const auto sheet = engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!sheet) return 0;
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  if (cache->addSpriteFramesWithDictionary(*sheet, "fuzz/sheet.plist")) {
    for (const std::string& name : (*sheet)["frames"].keys()) {
      if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) (void)sprite->getContentSize();
    }
  }
  cache->removeSpriteFrames();
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
