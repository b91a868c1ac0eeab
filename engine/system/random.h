// The C-library-style random source of the game: rand/srand with one fixed
// generator on every machine, so seeded sequences repeat in tests.
#pragma once

namespace engine {

inline constexpr int kRandMax = 0x7FFFFFFF;

class Random final {
 public:
  static void seed(unsigned int seed);
  // 0..kRandMax
  static int next();
};

}  // namespace engine
