// Feeds arbitrary bytes to the reader of particle files (a property list of
// emitter settings), then runs any emitter it accepted for a few seconds of
// steps, so that a crash or a hang in reading or emitting shows.
// Run with -dict=fuzz/plist_reader.dict to start from the plist tags.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/plist/plist_reader.h"
#include "fuzz/engine_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillow::fuzz::silenceEngineLog();
  const auto settings = engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!settings) return 0;
  {
    engine::RefPtr<engine::ParticleSystem> system(engine::createAutoreleasedWith<engine::ParticleSystem>(
        &engine::ParticleSystem::initWithDictionary, *settings, std::string("fuzz/")));
    if (system) {
      for (int step = 0; step < 240 && !system->isFinished(); ++step) system->advance(1.0f / 60);
      system->resetSystem();
      system->stopSystem();
      system->advance(1.0f);
    }
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
