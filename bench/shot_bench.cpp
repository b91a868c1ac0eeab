// The board work of one shot's landing without its animations, on full boards:
// the landing's checks (covers, marks cleared), the group search from the
// landing cell, the contacts around it, the removal's delays, the drop's
// connection search and the goal scan. Beside it, in the same run, a bare walk
// over the same grid (one read of every cell), so the ratio tells how many grid
// walks a shot costs. "frame_share" is the shot's time over one 1/60 s frame
// (goal: < 0.01).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/play_board_bench_support.h"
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

// The landing's board work for a shot at the cell, with every mark undone at the end.
float shotBoardWork(LayerGameplay& layer, PlateIdx cell, BubbleColors colour) {
  layer.knockOffNeighbourCovers(cell);
  layer.clearAllMarks();
  const int group = layer.findColourGroup(cell, colour, 3, 0, false);
  const auto contacts = static_cast<float>(layer.onShotLanded(layer.bubbleAt(cell), cell, true));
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
  engine::RefPtr<LayerGameplay> layer = quillow::bench::fullBoardLayer();
  if (layer == nullptr) {
    state.SkipWithError("no board");
    return;
  }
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
    benchmark::DoNotOptimize(quillow::bench::bareGridWalk(*layer));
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
