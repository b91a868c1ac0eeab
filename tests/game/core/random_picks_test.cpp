/*
 * Checks that picks are distinct values from 1 to modulo - 1, drawn without touching the game's
 * shared random sequence, and that a search reports absence as 1. The clock is set by hand to vary
 * the picks in a repeatable way.
 */
#include "game/core/random_picks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "tests/support/asset_fixture.h"

namespace {

class RandomPicks : public AssetFixture {};

TEST_F(RandomPicks, DistinctValuesBetweenOneAndModuloMinusOne) {
  // {1, 2}, {3, 4} and {9, 10} ask for each value in the range, so no duplicate can be left over.
  const struct { int count, modulo; } cases[] = {{1, 2}, {3, 4}, {5, 10}, {9, 10}, {4, 1000}};
  for (const auto& c : cases) {
    for (int second = 0; second < 20; ++second) {
      engine::Clock::setLocalTime(2026, 5, 1, 10, 0, second, second * 37000);
      // -7 lies outside the range, so a slot left unwritten fails the checks below.
      std::vector<int> out(static_cast<std::size_t>(c.count), -7);
      pickDistinctRandoms(out.data(), c.count, c.modulo);
      const std::set<int> distinct(out.begin(), out.end());
      EXPECT_EQ(distinct.size(), out.size()) << c.count << " of " << c.modulo;
      EXPECT_GE(*distinct.begin(), 1);
      EXPECT_LE(*distinct.rbegin(), c.modulo - 1);
    }
  }
}

TEST_F(RandomPicks, SameTimeGivesSamePicksAndTheSharedSequenceIsLeftAlone) {
  engine::Random::seed(42);
  const int first = engine::Random::next();
  // Seeded again so that the next draw should repeat the first value, unless picking consumed or
  // reseeded the sequence.
  engine::Random::seed(42);
  int a[4], b[4];
  pickDistinctRandoms(a, 4, 50);
  pickDistinctRandoms(b, 4, 50);
  EXPECT_EQ(engine::Random::next(), first) << "picking must not reseed the game's rand()";
  EXPECT_EQ(std::vector<int>(a, a + 4), std::vector<int>(b, b + 4));
}

TEST_F(RandomPicks, ImpossibleRequestsEndAndFillWhatTheyCan) {
  int three[3] = {-7, -7, -7};
  // Modulo 3 offers just 1 and 2, so the third slot gets 0 instead of the search running on
  // forever.
  pickDistinctRandoms(three, 3, 3);
  EXPECT_EQ((std::set<int>{three[0], three[1]}), (std::set<int>{1, 2}));
  EXPECT_EQ(three[2], 0);
  for (int modulo : {1, 0, -5}) {
    int two[2] = {-7, -7};
    pickDistinctRandoms(two, 2, modulo);
    EXPECT_EQ(two[0], 0) << modulo;
    EXPECT_EQ(two[1], 0) << modulo;
  }
  pickDistinctRandoms(nullptr, 3, 10);
  int untouched = 5;
  pickDistinctRandoms(&untouched, 0, 10);
  EXPECT_EQ(untouched, 5);
}

TEST(ContainsNot, OneWhenAbsent) {
  const int values[] = {3, 7, 7, 0};
  const struct {
    // The count limits the search: 0 sits at index 3, so it is found with a count of 4 but absent
    // with 3.
    int value, count, result;
  } cases[] = {{3, 4, 0}, {0, 4, 0}, {5, 4, 1}, {0, 3, 1}, {3, 0, 1}, {3, -2, 1}};
  for (const auto& c : cases) EXPECT_EQ(containsNot(c.value, values, c.count), c.result) << c.value << "/" << c.count;
  EXPECT_EQ(containsNot(3, nullptr, 4), 1);
}

}  // namespace
