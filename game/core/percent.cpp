/*
 * Multiplies in 64 bits before dividing, so int arguments cannot overflow on the way, and clamps a
 * result that no longer fits an int.
 */
#include "game/core/percent.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kWhole = 100;

int clampToInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

int raisedByPercent(int count, int percent) {
  // 30 raised by 5 is 30 * 105 / 100 = 31, the half being cut off.
  return clampToInt(static_cast<std::int64_t>(count) * (kWhole + percent) / kWhole);
}

int loweredByPercent(int count, int percent) {
  // A percent above 100 turns the sign: 50 lowered by 120 is -10.
  return clampToInt(static_cast<std::int64_t>(count) * (kWhole - percent) / kWhole);
}

int shortenedByPercentFaster(int count, int percent) {
  const std::int64_t divisor = kWhole + percent;
  if (divisor <= 0) return count;
  // 60 at 50 percent faster is 6000 / 150 = 40, not the 30 that lowering by 50 gives.
  return clampToInt(static_cast<std::int64_t>(count) * kWhole / divisor);
}
