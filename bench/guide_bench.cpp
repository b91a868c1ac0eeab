// One guide show over three targets (text, finger, catcher and the still copy
// in an off-screen render target) against the bare capture of the same three
// targets into a render target and its sprite, measured side by side in one
// run. A step shows once, so frame_pct gives one show as a share of a 60 Hz
// frame (16.7 ms); the goal is well under one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/scene.h"
#include "engine/sprites/render_texture.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/core/localized_text.h"
#include "game/guide/layer_guide.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60;

void BM_GuideShowAgainstBareCapture(benchmark::State& state) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  engine::Director* director = quillow::bench::startDirector();
  loadLanguageTable();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->tick();
  std::vector<engine::Node*> targets;
  for (int i = 0; i < 3; ++i) {
    engine::Node* target = engine::Sprite::create();
    target->setContentSize({90, 90});
    target->setPosition(200.0f + 150.0f * static_cast<float>(i), 300);
    target->addChild(engine::Sprite::create());
    scene->addChild(target);
    targets.push_back(target);
  }
  LayerGuide* guide = LayerGuide::create();
  scene->addChild(guide, 1);
  director->tick();
  if (guide->tapCatcher == nullptr) {
    state.SkipWithError("the guide overlay did not load");
    return;
  }
  double guideSeconds = 0;
  double bareSeconds = 0;
  const engine::Size visible = director->getVisibleSize();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    guide->showPlaceGuideForNodes("Pop three bubbles of one colour", 2, 640, 0, {0, 130}, targets);
    const auto t1 = Clock::now();
    engine::RenderTexture* bare = engine::RenderTexture::create(visible);
    for (engine::Node* target : targets) bare->drawNode(target);
    benchmark::DoNotOptimize(bare->createSprite());
    const auto t2 = Clock::now();
    guideSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.PauseTiming();
    engine::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["guide_us"] = benchmark::Counter(guideSeconds * 1e6 / n);
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / n);
  state.counters["ratio"] = benchmark::Counter(bareSeconds > 0 ? guideSeconds / bareSeconds : 0);
  state.counters["frame_pct"] = benchmark::Counter(guideSeconds / n / kFrameSeconds * 100);
  director->reset();
}
BENCHMARK(BM_GuideShowAgainstBareCapture)->Unit(benchmark::kMicrosecond);

}  // namespace
