/*
 * Checks that a seed fixes the sequence of the shared generator and that its values suit small
 * moduli.
 */
#include "engine/system/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reseeding first makes the result depend on the seed alone, whatever was drawn before.
std::vector<int> draw(unsigned int seed, int count) {
  engine::Random::seed(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(engine::Random::next());
  return out;
}

TEST(Random, SeededSequencesRepeatAndDiffer) {
  EXPECT_EQ(draw(7, 50), draw(7, 50));
  EXPECT_NE(draw(7, 50), draw(8, 50));
  EXPECT_NE(draw(0, 50), draw(1, 50));
}

// The game takes values modulo small counts (colours, slots): every residue must come up.
TEST(Random, ValuesStayInRangeAndCoverSmallModuli) {
  engine::Random::seed(12345);
  std::vector<int> perColour(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const int v = engine::Random::next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, engine::kRandMax);
    ++perColour[v % 6];
  }
  // An even spread gives 1000 per residue, so 800 leaves room for chance.
  for (int count : perColour) EXPECT_GT(count, 800);
}

}  // namespace
