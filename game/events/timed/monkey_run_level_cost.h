// The stage table of the card-pair and monkey-run events: for each of the
// eight stages the point on the progress bar, the tries allowed on the card
// board and the tickets a stage costs. Stages outside 1..8 read the fallbacks.
#pragma once

#include <array>

struct MonkeyRunLevelCost {
  static constexpr int kStages = 8;
  static constexpr std::array<int, kStages> barPercent{5, 13, 30, 38, 55, 64, 80, 89};
  static constexpr std::array<int, kStages> moves{5, 7, 8, 8, 10, 10, 12, 12};
  static constexpr std::array<int, kStages> ticketCost{30, 32, 34, 36, 36, 38, 38, 38};
  static constexpr int kMovesOutside = 5;
  static constexpr int kCostAbove = 38;

  // Bar percent of a stage, clamped into 1..8.
  static int barPercentOf(int stage);
  // Tries of a stage; 5 outside 1..8.
  static int movesOf(int stage);
  // Ticket cost of a stage; 38 above stage 8, stage 1's below it.
  static int costOf(int stage);
};
