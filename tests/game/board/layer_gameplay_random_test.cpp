/*
 * Checks where the board's random numbers come from: a static pool read from its back, then a
 * generator seeded from the clock at each draw. The clock is set to a known time so both sides
 * read the same value, and pool and clock are restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"

namespace {

class BoardRandomSource : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::setLocalTime(2026, 3, 10, 12, 0, 0, 250);
    LayerGameplay::rands.clear();
  }
  void TearDown() override {
    LayerGameplay::rands.clear();
    engine::Clock::resetToSystem();
  }

  // What the C library generator gives when seeded from the clock as it reads now.
  static int clockSeededDraw() {
    // The sum is done in unsigned 32-bit arithmetic, so the large product wraps around in a
    // defined way instead of overflowing.
    const auto seed = static_cast<std::uint32_t>(engine::Clock::nowSeconds()) * 1000u +
                      static_cast<std::uint32_t>(engine::Clock::nowMicroseconds());
    engine::Random::seed(seed);
    return engine::Random::next();
  }
};

TEST_F(BoardRandomSource, PoolIsUsedUpFromTheBackBeforeTheClockSeededGenerator) {
  LayerGameplay::rands = {7, 9};
  EXPECT_EQ(LayerGameplay::randomInt(), 9);
  EXPECT_EQ(LayerGameplay::randomInt(), 7);
  EXPECT_TRUE(LayerGameplay::rands.empty());

  const int expected = clockSeededDraw();
  engine::Random::seed(12345);  // the fallback must reseed, whatever the generator was left at
  EXPECT_EQ(LayerGameplay::randomInt(), expected);
  EXPECT_GE(expected, 0);
}

TEST_F(BoardRandomSource, EmptyPoolRepeatsWithinOneMicrosecondAndMovesWithTheClock) {
  const int first = LayerGameplay::randomInt();
  EXPECT_EQ(LayerGameplay::randomInt(), first);

  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) {
    // One microsecond raises the seed by one.
    engine::Clock::advance(1e-6);
    draws.push_back(LayerGameplay::randomInt());
  }
  for (int draw : draws) EXPECT_GE(draw, 0);
  int changes = 0;
  // A single change among the eight draws is enough, since neighbouring seeds may happen to give
  // equal numbers.
  for (std::size_t i = 1; i < draws.size(); ++i) changes += draws[i] != draws[i - 1];
  EXPECT_GT(changes, 0) << "the seed follows the microseconds of the clock";
}

}  // namespace
