// The board's random source: the prepared pool first, from the back, then the
// C library generator seeded from the time of day.
#include <cstdint>

#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"

std::vector<int> LayerGameplay::rands;
int LayerGameplay::levelPlayTimes = 0;

namespace {
constexpr std::uint32_t kMicrosPerSeed = 1000;
}  // namespace

int LayerGameplay::randomInt() {
  if (!rands.empty()) {
    const int value = rands.back();
    rands.pop_back();
    return value;
  }
  // Seconds times 1000 plus microseconds, wrapping in 32 bits as the seed always has.
  const auto seconds = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
  const auto micros = static_cast<std::uint32_t>(engine::Clock::nowMicroseconds());
  engine::Random::seed(seconds * kMicrosPerSeed + micros);
  return engine::Random::next();
}
