// The board work of one shot's landing without its animations, on full boards:
// the landing's checks (covers, marks cleared), the group search from the
// landing cell, the contacts around it, the removal's delays, the drop's
// connection search and the goal scan. Beside it, in the same run, a bare walk
// over the same grid (one read of every cell), so the ratio tells how many grid
// walks a shot costs. "frame_share" is the shot's time over one 1/60 s frame
// (goal: < 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Twelve columns: eleven rows of four colours in runs of two, the bottom rows open.
std::string fullBoardText() {
  std::string text = "MODE 0\n";
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 12; ++c)
      text += std::string(c > 0 ? " " : "") + (r < 11 ? std::to_string(1 + (r + c / 2) % 4) : "0");
    text += "\n";
  }
  return text;
}

// One read of every cell: the floor under any search over the grid.
float bareGridWalk(const BoardState& board) {
  float sum = 0;
  for (const BubbleRow& row : board.grid)
    for (const engine::RefPtr<Bubble>& bubble : row) sum += bubble->markDelay;
  return sum;
}

// The landing's board work for a shot at the cell, with every mark undone at the end.
float shotBoardWork(LayerGameplay& layer, PlateIdx cell, BubbleColors colour) {
  layer.knockOffNeighbourCovers(cell);
  layer.clearAllMarks();
  const int group = layer.findColourGroup(cell, colour, 3, 0, false);
  float contacts = 0;
  for (Bubble* neighbour : layer.getNeighbourBubbles(cell)) contacts += static_cast<float>(neighbour->kind);
  const float step = layer.removalWaveStep();
  float removalTime = 0;
  for (const BubbleRow& row : layer.grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble->markDelay >= 0)
        removalTime = std::max(removalTime, BoardState::removalEndOf(*bubble, BoardState::removalDelayOf(*bubble, step)));
  const int loose = layer.markConnectedToTop();
  layer.updateGoals();
  layer.clearAllMarks();
  return removalTime + static_cast<float>(group + loose) + contacts;
}

void BM_ShotBoardWorkAgainstABareGridWalk(benchmark::State& state) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  LevelStore::parseKeywordLevel(1, fullBoardText());
  LevelStore::mode = 0;
  LevelStore::startLine = 0;
  LevelStore::levelSet = kLevelSetKeyword;
  // A bare layer: its own init would read and build the current level.
  engine::RefPtr<LayerGameplay> layer =
      engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
  layer->bubbleLayer = engine::Node::create();
  layer->addChild(layer->bubbleLayer.get());
  if (!layer->setGridSize(12, static_cast<int>(LevelStore::bubbles.size()), false)) {
    state.SkipWithError("no board");
    return;
  }
  layer->layLevelBubbles(kLevelSetKeyword, layer->bubbleLayer.get());
  layer->updateGoals();
  // The shot sits below the middle of the lowest row and matches the pair above it.
  const PlateIdx cell{6, 11};
  const BubbleColors colour = layer->bubbleAt(PlateIdx{6, 10})->color();
  NormalBubble* shot = NormalBubble::create(colour);
  layer->bubbleLayer->addChild(shot);
  layer->setBubbleAt(cell, shot, true);

  double shotSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(shotBoardWork(*layer, cell, colour));
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(bareGridWalk(*layer));
    const auto t2 = std::chrono::steady_clock::now();
    shotSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["shot_us"] = shotSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? shotSeconds / bareSeconds : 0;
  state.counters["frame_share"] = shotSeconds / n / kFrameSeconds;
  layer->grid.clear();
}
BENCHMARK(BM_ShotBoardWorkAgainstABareGridWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
