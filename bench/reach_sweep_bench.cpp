// The shot-reach sweep of the next-colour choice on every sample level, its rays
// traced anew each time (the cannon moves between two places), beside the bare
// sweep of the same rays over a plain array of the same cells in the same run.
// "ratio" is the sweep over the bare one (goal: <= 1.2), "frame_share" the sweep
// over one 1/60 s frame (goal: <= 0.01 on the median level), "kept_us" the sweep
// over rays kept from the sweep before. On the turning board the next-colour
// choice is timed too ("pick_share", goal <= 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_support.h"
#include "bench/reach_bench_support.h"
#include "bench/sample_levels.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void reachSweepOf(benchmark::State& state, quillow::bench::SampleLevel sample) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  quillow::bench::openTempStore();
  engine::RefPtr<LayerGameplay> layer =
      engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
  layer->bubbleLayer = engine::Node::create();
  layer->addChild(layer->bubbleLayer.get());
  BoardState& board = *layer;
  if (!quillow::bench::buildSampleBoard(sample, board, layer->bubbleLayer.get())) {
    state.SkipWithError("the level builds no board");
    return;
  }
  // The turning board is timed part way round, where no step maps straight.
  if (board.levelMode == BoardState::kModeRotating) board.rotationAngle = 30;
  quillow::bench::PlainReachBoard plain = quillow::bench::plainReachBoard(board);
  const engine::Vec2 cannon = board.cannonPosition;
  double sweepSeconds = 0;
  double bareSeconds = 0;
  double keptSeconds = 0;
  std::size_t reached = 0;
  int shift = 0;
  for (auto _ : state) {
    // A cannon moved by half a point: every ray is traced anew.
    board.cannonPosition = {cannon.x + 0.5f * static_cast<float>(shift), cannon.y};
    shift = 1 - shift;
    const auto t0 = std::chrono::steady_clock::now();
    reached = board.findReachableBubbles().size();
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(quillow::bench::plainReachSweep(plain, board.cannonPosition));
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(board.findReachableBubbles().size());
    const auto t3 = std::chrono::steady_clock::now();
    sweepSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    keptSeconds += std::chrono::duration<double>(t3 - t2).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["sweep_us"] = sweepSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["kept_us"] = keptSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? sweepSeconds / bareSeconds : 0;
  state.counters["frame_share"] = sweepSeconds / n / kFrameSeconds;
  state.counters["reached"] = static_cast<double>(reached);
  state.counters["turning"] = board.levelMode == BoardState::kModeRotating ? 1 : 0;
  if (board.levelMode == BoardState::kModeRotating) {
    // The next-colour choice: the sweep, then a group search per target.
    const int picks = 20;
    const auto p0 = std::chrono::steady_clock::now();
    for (int i = 0; i < picks; ++i) benchmark::DoNotOptimize(layer->findBestShotColours().size());
    const double pickSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count() / picks;
    state.counters["pick_us"] = pickSeconds * 1e6;
    state.counters["pick_share"] = pickSeconds / kFrameSeconds;
  }
  board.grid.clear();
}

const bool registered = [] {
  for (const quillow::bench::SampleLevel& sample : quillow::bench::sampleLevels())
    benchmark::RegisterBenchmark(("ReachSweep/" + quillow::bench::sampleLevelName(sample)).c_str(), reachSweepOf,
                                 sample)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
