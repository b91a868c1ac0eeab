// A shot that sets off a chain of specials on a full board: its landing contacts
// reach a bomb whose area takes a bottle (every bubble of one colour in the rows
// in play) and a rainbow (its spread by colour in passes over the grid), every
// mark undone after. Beside it, in the same run, a bare walk over the same grid
// (one read of every cell). "frame_share" is the chain's time over one 1/60 s
// frame (goal: < 0.01); the aim preview runs the same marking while the player aims.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/play_board_bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/level/level_store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

template <typename B>
B* put(LayerGameplay& layer, PlateIdx cell, B* bubble) {
  layer.bubbleLayer->addChild(bubble);
  layer.setBubbleAt(cell, bubble, true);
  return bubble;
}

void BM_ChainedSpecialAreaAgainstABareGridWalk(benchmark::State& state) {
  engine::RefPtr<LayerGameplay> layer = quillow::bench::fullBoardLayer();
  if (layer == nullptr) {
    state.SkipWithError("no board");
    return;
  }
  // The shot lands at (6, 11) under a bomb; the bomb's ring holds a bottle and a rainbow.
  const PlateIdx landing{6, 11};
  put(*layer, PlateIdx{6, 10}, BombBubble::create());
  put(*layer, PlateIdx{5, 10}, ColourBottleBubble::create())->colour = BubbleColors::Red;
  put(*layer, PlateIdx{6, 9}, RainbowBubble::create());
  layer->updateGoals();
  NormalBubble* shot = put(*layer, landing, NormalBubble::create(BubbleColors::Blue));
  layer->clearAllMarks();

  double chainSeconds = 0;
  double bareSeconds = 0;
  int reaction = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    reaction = layer->onShotLanded(shot, landing, false);
    layer->clearAllMarks();
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(quillow::bench::bareGridWalk(*layer));
    const auto t2 = std::chrono::steady_clock::now();
    chainSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (reaction != 1) state.SkipWithError("the chain did not go off");
  const double n = static_cast<double>(state.iterations());
  state.counters["chain_us"] = chainSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? chainSeconds / bareSeconds : 0;
  state.counters["frame_share"] = chainSeconds / n / kFrameSeconds;
  layer->grid.clear();
}
BENCHMARK(BM_ChainedSpecialAreaAgainstABareGridWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
