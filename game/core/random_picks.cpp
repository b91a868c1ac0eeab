#include "game/core/random_picks.h"

#include <cstdint>
#include <random>

#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace {

// Enough draws to find every value many times over for the small moduli in use.
constexpr long kDrawsPerValue = 64;

std::uint32_t timeOfDaySeed() {
  const std::int64_t millis = engine::Clock::nowSeconds() * 1000 + engine::Clock::nowMicroseconds() / 1000;
  return static_cast<std::uint32_t>(millis);
}

}  // namespace

void pickDistinctRandoms(int* out, int count, int modulo) {
  if (out == nullptr || count <= 0) return;
  const int available = modulo > 1 ? modulo - 1 : 0;
  if (count > available) {
    ENGINE_LOG_WARN("random picks: %d distinct values asked of %d", count, available);
    for (int i = available; i < count; ++i) out[i] = 0;
    count = available;
  }
  // A private generator: reseeding the shared one would change every other user's sequence.
  std::minstd_rand generator(timeOfDaySeed());
  int stored = 0;
  for (long draws = 0; stored < count && draws < kDrawsPerValue * modulo; ++draws) {
    const int r = static_cast<int>(generator() % static_cast<std::uint32_t>(modulo));
    if (r != 0 && containsNot(r, out, stored)) out[stored++] = r;
  }
  for (int value = 1; stored < count && value < modulo; ++value)
    if (containsNot(value, out, stored)) out[stored++] = value;
}

int containsNot(int value, const int* values, int count) {
  if (values == nullptr) return 1;
  for (int i = 0; i < count; ++i)
    if (values[i] == value) return 0;
  return 1;
}
