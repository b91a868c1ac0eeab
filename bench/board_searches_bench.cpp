// The board's searches on the largest 12-column sample board, each beside a bare
// pass over the same grid (every cell read once) timed in the same run: the shot
// reach of the next-colour choice (650 rays), the same-colour group search from
// the cell with the largest group, and the connection pass after a drop of half
// the board. "frame_share" is the search's time over one 1/60 s frame (goal: < 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/level/level_store.h"

namespace {

// Each benchmark builds its own SampleBoard through setUp, prepares it untimed, then passes its
// search as a callable to timeBesideBarePass, which runs the timed loop and writes the shared
// counters. Loading goes through LevelStore's static fields, which hold one level at a time, so
// the chosen level must be the last one read before the board is laid. The timing helper empties
// the grid when it finishes, so a benchmark's own counters come from values captured earlier.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kColumns = 12;
constexpr int kFirstCompactLevel = 851;
constexpr int kFirstXmlLevel = 2001;
constexpr int kSampleLevelsPerSet = 5;
constexpr int kCompactSet = 0;
constexpr int kXmlSet = 4;

struct SampleBoard {
  // Declared before the board, so it is destroyed after it: the parent node outlives the grid.
  engine::RefPtr<engine::Node> layer;
  BoardState board;
  int level = 0;
};

// The 12-column sample level (compact and XML sets) with the most grid slots.
bool buildLargestSampleBoard(SampleBoard& out) {
  struct Candidate {
    int level;
    int levelSet;
  };
  std::vector<Candidate> candidates;
  for (int level = kFirstCompactLevel; level < kFirstCompactLevel + kSampleLevelsPerSet; ++level)
    candidates.push_back({level, kCompactSet});
  for (int level = kFirstXmlLevel; level < kFirstXmlLevel + kSampleLevelsPerSet; ++level)
    candidates.push_back({level, kXmlSet});
  const auto read = [](const Candidate& c) {
    if (c.levelSet == kCompactSet)
      LevelStore::readCompactLevel(c.level);
    else
      LevelStore::readXmlLevel(c.level);
  };
  // Points into candidates, so the vector must be complete before this loop; a later push_back
  // could reallocate it and leave the pointer dangling.
  const Candidate* best = nullptr;
  int bestSlots = 0;
  for (const Candidate& c : candidates) {
    read(c);
    // The strict comparison keeps the earlier level on a tie, and starting from 0 means a level
    // without rows is never chosen. A 12 by 40 level (480 slots) replaces a 12 by 30 one (360).
    if (LevelStore::cx == kColumns && LevelStore::cx * LevelStore::cy > bestSlots) {
      bestSlots = LevelStore::cx * LevelStore::cy;
      best = &c;
    }
  }
  if (best == nullptr) return false;
  // The loop leaves the last candidate in LevelStore, not the best, so the best is read again
  // before its size and bubbles are used.
  read(*best);
  LevelStore::startLine = 0;
  out.layer = engine::Node::create();
  if (!out.board.setGridSize(LevelStore::cx, LevelStore::cy, false)) return false;
  out.board.layLevelBubbles(best->levelSet, out.layer.get());
  // Counted once the bubbles are laid; the connection benchmark halves this value to place its
  // cut.
  out.board.lowestRowCount = out.board.countRowsToLowestBubble();
  out.board.placeBubbles();
  out.level = best->level;
  return true;
}

// The baseline: every cell of the grid read once.
int bareGridPass(const BoardState& board) {
  // The sum gives every read a use, and the caller hands it to DoNotOptimize so the pass is not
  // removed. Null cells are read but add nothing.
  int sum = 0;
  for (int row = 0; row < board.rowCount; ++row)
    for (int column = 0; column < board.columnCount; ++column)
      if (const Bubble* bubble = board.bubbleAt(PlateIdx{column, row})) sum += bubble->kind;
  return sum;
}

template <typename Search>
void timeBesideBarePass(benchmark::State& state, SampleBoard& sample, Search search) {
  double searchSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    search();
    // One clock reading both ends the search and starts the bare pass, so no gap falls between the
    // two intervals.
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(bareGridPass(sample.board));
    const auto t2 = std::chrono::steady_clock::now();
    searchSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  // Totals become means per iteration: 0.5 s over 10000 iterations gives a search_us of 50 and a
  // frame_share of 0.003.
  const double n = static_cast<double>(state.iterations());
  state.counters["level"] = sample.level;
  state.counters["search_us"] = searchSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? searchSeconds / bareSeconds : 0;
  state.counters["frame_share"] = searchSeconds / n / kFrameSeconds;
  sample.board.grid.clear();
}

// On false the caller must return at once, because SkipWithError only flags the state and does not
// leave the function.
bool setUp(benchmark::State& state, SampleBoard& sample) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  if (buildLargestSampleBoard(sample)) return true;
  state.SkipWithError("no 12-column sample level");
  return false;
}

void BM_FindReachableBubbles(benchmark::State& state) {
  SampleBoard sample;
  if (!setUp(state, sample)) return;
  std::size_t reached = 0;
  // Assigned, not summed, so the counter shows the last pass's size.
  timeBesideBarePass(state, sample, [&] { reached = sample.board.findReachableBubbles().size(); });
  state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_FindReachableBubbles)->Unit(benchmark::kMicrosecond);

void BM_FindColourGroupOfTheLargestGroup(benchmark::State& state) {
  SampleBoard sample;
  if (!setUp(state, sample)) return;
  BoardState& board = sample.board;
  PlateIdx start = kNoCell;
  BubbleColors colour = BubbleColors::None;
  int largest = 0;
  for (int row = 0; row < board.rowCount; ++row)
    for (int column = 0; column < board.columnCount; ++column) {
      const Bubble* bubble = board.bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->color() == BubbleColors::None) continue;
      // Marks are cleared before every probe, so each group is measured from the same state
      // whatever the previous cell's search left.
      board.clearAllMarks();
      const int size = board.findColourGroup(PlateIdx{column, row}, bubble->color(), 1, 0, false);
      if (size > largest) {
        largest = size;
        start = PlateIdx{column, row};
        colour = bubble->color();
      }
    }
  timeBesideBarePass(state, sample, [&] {
    // The clearing sits inside the timed callable, so search_us includes it.
    board.clearAllMarks();
    benchmark::DoNotOptimize(board.findColourGroup(start, colour, 3, 0, false));
  });
  state.counters["group"] = largest;
}
BENCHMARK(BM_FindColourGroupOfTheLargestGroup)->Unit(benchmark::kMicrosecond);

void BM_MarkConnectedToTopAfterHalfTheBoardDrops(benchmark::State& state) {
  SampleBoard sample;
  if (!setUp(state, sample)) return;
  BoardState& board = sample.board;
  // An empty row halfway down: everything below it hangs from nothing.
  const int cut = board.lowestRowCount / 2;
  for (int column = 0; column < board.columnCount; ++column) {
    // The cut row is filled with bubble objects made from zero codes, not null cells, so the bare
    // pass still reads a kind from each.
    Bubble* empty = Bubble::createFromCodes(0, 0, column, cut);
    sample.layer->addChild(empty);
    board.setBubbleAt(PlateIdx{column, cut}, empty, true);
  }
  int loose = 0;
  timeBesideBarePass(state, sample, [&] { loose = board.markConnectedToTop(); });
  state.counters["loose"] = loose;
}
BENCHMARK(BM_MarkConnectedToTopAfterHalfTheBoardDrops)->Unit(benchmark::kMicrosecond);

}  // namespace
