/*
 * Steps one process-wide 64-bit state under a mutex, so threads share a single sequence and seed()
 * restarts it for all of them.
 */
#include "engine/system/random.h"

#include <cstdint>
#include <mutex>

namespace engine {
namespace {

std::mutex randomMutex;
std::uint64_t randomState = 0x853c49e6748fea9bULL;

}  // namespace

void Random::seed(unsigned int seed) {
  std::lock_guard<std::mutex> lock(randomMutex);
  randomState = 0x9E3779B97F4A7C15ULL ^ seed;
}

int Random::next() {
  std::lock_guard<std::mutex> lock(randomMutex);
  // splitmix64: small, fast and the same everywhere.
  std::uint64_t z = (randomState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The mask keeps the low 31 bits, so the result is never negative.
  return static_cast<int>(z & static_cast<std::uint64_t>(kRandMax));
}

}  // namespace engine
