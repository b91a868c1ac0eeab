// Feeds arbitrary bytes to the reader of skeleton descriptions, then plays
// every animation it accepted on a skeleton node (set, queue with delays,
// time scales, skins, bones), so that a crash or a hang in reading a
// description or running its tracks shows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "fuzz/engine_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  auto description = engine::SkeletonData::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!description) return 0;
  auto shared = std::make_shared<const engine::SkeletonData>(std::move(*description));
  {
    engine::RefPtr<engine::SkeletonAnimation> skeleton(engine::createAutoreleasedWith<engine::SkeletonAnimation>(
        &engine::SkeletonAnimation::initWithData, shared, std::string("fuzz.skel"), std::string("fuzz.atlas"), 0.5f));
    if (skeleton) {
      int round = 0;
      for (const auto& animation : shared->animations) {
        skeleton->setAnimation(0, animation.name, round % 2 == 0);
        skeleton->addAnimation(0, animation.name, false, static_cast<float>(round % 3) - 1);
        skeleton->setTimeScale(round % 4 == 0 ? 0.0f : 1.5f);
        for (int step = 0; step < 8; ++step) skeleton->advance(0.25f);
        if (++round >= 32) break;
      }
      for (const auto& skin : shared->skins) skeleton->setSkin(skin);
      for (const auto& bone : shared->bones) (void)skeleton->getBonePosition(bone.name);
      (void)skeleton->getAnimationByIndex(round);
    }
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
