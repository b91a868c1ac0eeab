// The home scene's whole build (layout, every HUD item and icon bound, the
// columns, the star flight set up), which runs at every return home under the
// 0.6 s fade, against the bare load of its layout tree and timeline, timed in
// the same run. "fade_share" is the build's time over the fade (goal: < 0.05).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_support.h"
#include "engine/core/ref.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "game/core/name_table.h"
#include "game/home/item_star_meter.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"

namespace {

constexpr double kFadeSeconds = 0.6;

void BM_HomeSceneBuildAgainstBareLayout(benchmark::State& state) {
  quillow::bench::startDirector();
  quillow::bench::openTempStore();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  LevelStore::setCurrentLevel(state.range(0));
  ItemStarMeter::starsCount = 3;
  const std::string layout = getNameById(2984);
  double buildSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      engine::RefPtr<SceneHome> home(SceneHome::createScene());
      benchmark::DoNotOptimize(home.get());
      engine::AutoreleasePool::getInstance()->clear();
    }
    const auto t1 = std::chrono::steady_clock::now();
    {
      engine::RefPtr<engine::Node> root(engine::LayoutReader::createNode(layout));
      engine::RefPtr<engine::Timeline> timeline(engine::LayoutReader::createTimeline(layout));
      benchmark::DoNotOptimize(root.get());
      engine::AutoreleasePool::getInstance()->clear();
    }
    const auto t2 = std::chrono::steady_clock::now();
    buildSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  ItemStarMeter::starsCount = 0;
  const double n = static_cast<double>(state.iterations());
  state.counters["build_us"] = buildSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? buildSeconds / bareSeconds : 0;
  state.counters["fade_share"] = buildSeconds / n / kFadeSeconds;
}
// Level 6 (no quest) and level 40 (the quest icon shows, the columns start lower).
BENCHMARK(BM_HomeSceneBuildAgainstBareLayout)->Arg(6)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
