// The board's shot-reach search on a full 12-column board, which runs at every
// touch start, against the bare sweep of the same 650 rays over a plain array
// of the same cells, timed in the same run; and the play layer's
// whole build of the largest sample level, which runs once under the slide-in.
// "frame_share" is the time over one 1/60 s frame (goal for the search: < 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/reach_bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/board_state.h"
#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Twelve columns: eleven rows of four colours, the bottom rows open.
std::string fullBoardText() {
  std::string text = "MODE 0\n";
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 12; ++c)
      text += std::string(c > 0 ? " " : "") + (r < 11 ? std::to_string(1 + (r + c) % 4) : "0");
    text += "\n";
  }
  return text;
}

void BM_MarkReachableBubblesAgainstBareRays(benchmark::State& state) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  // The board reads the player store: a throwaway one, not one in the working folder.
  quillow::bench::openTempStore();
  LevelStore::parseKeywordLevel(1, fullBoardText());
  LevelStore::mode = 0;
  LevelStore::startLine = 0;
  engine::RefPtr<engine::Node> layer = engine::Node::create();
  BoardState board;
  if (!board.setGridSize(12, static_cast<int>(LevelStore::bubbles.size()), false)) {
    state.SkipWithError("no board");
    return;
  }
  board.layLevelBubbles(kLevelSetKeyword, layer.get());
  board.lowestRowCount = board.countRowsToLowestBubble();
  quillow::bench::PlainReachBoard plain = quillow::bench::plainReachBoard(board);
  double searchSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    board.markReachableBubbles();
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(quillow::bench::plainReachSweep(plain, board.cannonPosition));
    const auto t2 = std::chrono::steady_clock::now();
    searchSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["search_us"] = searchSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? searchSeconds / bareSeconds : 0;
  state.counters["frame_share"] = searchSeconds / n / kFrameSeconds;
  board.grid.clear();
}
BENCHMARK(BM_MarkReachableBubblesAgainstBareRays)->Unit(benchmark::kMicrosecond);

// The sample level with the most grid slots, of the sets the default group plays.
int largestSampleLevel() {
  int best = 1;
  std::size_t bestSlots = 0;
  const auto consider = [&](int level, std::size_t slots) {
    if (slots > bestSlots) {
      bestSlots = slots;
      best = level;
    }
  };
  for (int level = 1; level <= 10; ++level) {
    LevelStore::readKeywordLevel(level);
    consider(level, LevelStore::bubbles.empty() ? 0 : LevelStore::bubbles.size() * LevelStore::bubbles[0].size());
  }
  for (const int first : {851, 2001})
    for (int level = first; level < first + 5; ++level) {
      if (first == 851)
        LevelStore::readCompactLevel(level);
      else
        LevelStore::readXmlLevel(level);
      consider(level, static_cast<std::size_t>(LevelStore::cx) * static_cast<std::size_t>(LevelStore::cy));
    }
  return best;
}

void BM_PlayLayerBuildOfTheLargestSampleLevel(benchmark::State& state) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  // One store folder for the process, removed at exit: a run leaves nothing behind.
  quillow::bench::openTempStore();
  const int level = largestSampleLevel();
  LevelStore::setCurrentLevel(level);
  int slots = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      engine::RefPtr<LayerGameplay> layer = engine::createAutoreleased<LayerGameplay>();
      if (!layer) {
        state.SkipWithError("the level builds no board");
        return;
      }
      slots = layer->rowCount * layer->columnCount;
      engine::AutoreleasePool::getInstance()->clear();
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["level"] = level;
  state.counters["slots"] = slots;
  state.counters["frame_share"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_PlayLayerBuildOfTheLargestSampleLevel)->Unit(benchmark::kMillisecond);

}  // namespace
