// The stage table of the card-pair and monkey-run events, one table of 24
// ints: entries 0..7 the points on the card pair's progress bar, 8..15 the
// tries allowed on its card board, 16..23 the tickets a stage (a race level)
// costs in both events. Stages outside 1..8 read the fallbacks.
#pragma once

#include <array>
#include <cstddef>

// What the tickets owned buy from a stage on: whole stages, the tickets left
// over and the cost of the first stage they do not reach.
struct RaceProgress {
  int stages = 0;
  int left = 0;
  int cost = 0;
  bool operator==(const RaceProgress&) const = default;
};

struct MonkeyRunLevelCost {
  static constexpr int kStages = 8;
  static constexpr std::size_t kBarEntry = 0;
  static constexpr std::size_t kMovesEntry = 8;
  static constexpr std::size_t kCostEntry = 16;
  static constexpr std::array<int, 24> table{5,  13, 30, 38, 55, 64, 80, 89,   // bar percent
                                             5,  7,  8,  8,  10, 10, 12, 12,   // tries
                                             30, 32, 34, 36, 36, 38, 38, 38};  // ticket cost
  static constexpr int kMovesOutside = 5;
  static constexpr int kCostAbove = 38;

  // Bar percent of a stage, clamped into 1..8.
  static int barPercentOf(int stage);
  // Tries of a stage; 5 outside 1..8.
  static int movesOf(int stage);
  // Ticket cost of a stage; 38 above stage 8, stage 1's below it.
  static int costOf(int stage);
  // Walks the costs from the stage on, and from stage 1 again after stage 8
  // (a stage above 8 starts there), paying while the tickets last.
  static RaceProgress progressFrom(int stage, int tickets);
};
