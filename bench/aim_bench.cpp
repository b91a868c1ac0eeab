// The aim line and the shooter's colour choice on a full 12-column board.
// updateAimLine runs at every touch move: its path trace and preview search
// are timed beside the bare stepping of the same path (1200 steps with the
// wall rule, no grid). pickNextShooterColour runs once per shot: with help
// chosen it sweeps the shot rays and, per touchable bubble, a group and a
// connection search; it is timed beside that ray sweep alone.
// "frame_share" is the time over one 1/60 s frame (goal: < 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kAims = 16;

// Twelve columns: eleven rows of four colours in runs of three, the bottom rows open.
std::string fullBoardText() {
  std::string text = "MODE 0\n";
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 12; ++c)
      text += std::string(c > 0 ? " " : "") + (r < 11 ? std::to_string(1 + (r + c / 3) % 4) : "0");
    text += "\n";
  }
  return text;
}

// A bare play layer holding the full board, its aim nodes and a red shooter bubble.
engine::RefPtr<LayerGameplay> fullBoard(engine::RefPtr<engine::Node>& holder) {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  LevelStore::parseKeywordLevel(1, fullBoardText());
  LevelStore::mode = 0;
  LevelStore::startLine = 0;
  holder = engine::Node::create();
  engine::RefPtr<LayerGameplay> game =
      engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
  if (!game->setGridSize(12, static_cast<int>(LevelStore::bubbles.size()), false)) return nullptr;
  game->layLevelBubbles(kLevelSetKeyword, holder.get());
  game->lowestRowCount = game->countRowsToLowestBubble();
  game->placeBubbles();
  game->updateGoals();
  LayerGameplay::bottomBubblePoses = {{360, 150}, {230, 110}, {150, 100}};
  game->initShooter();
  Bubble* shooter = NormalBubble::create(BubbleColors::Red);
  game->addChild(shooter);
  game->shooterBubbles.assign(1, engine::RefPtr<Bubble>(shooter));
  return game;
}

engine::Vec2 aimOf(int i) {
  const float degrees = -60.0f + 120.0f * static_cast<float>(i % kAims) / (kAims - 1);
  return {std::sin(degrees / 180.0f * 3.1415926f) * 100, std::cos(degrees / 180.0f * 3.1415926f) * 100};
}

// The path's stepping alone: the same steps, halving and wall rule, no cells.
float barePath(engine::Vec2 aim, float width) {
  float ox = 0;
  float oy = 0;
  float sx = 1;
  for (int step = 0; step < 1200; ++step) {
    float dx = aim.x / aim.y * 5 * sx;
    float dy = 5;
    while (std::fabs(dx) > 10) {
      dx *= 0.5f;
      dy *= 0.5f;
    }
    ox += dx;
    oy += dy;
    const float x = 360 + ox;
    if (x >= width - 15 || x <= 15) sx = -sx;
  }
  return ox + oy;
}

void BM_UpdateAimLineAgainstTheBarePath(benchmark::State& state) {
  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<LayerGameplay> game = fullBoard(holder);
  if (!game) {
    state.SkipWithError("no board");
    return;
  }
  double aimSeconds = 0;
  double bareSeconds = 0;
  int i = 0;
  for (auto _ : state) {
    const engine::Vec2 aim = aimOf(i++);
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(game->updateAimLine(aim));
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(barePath(aim, game->boardSize.width));
    const auto t2 = std::chrono::steady_clock::now();
    aimSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["aim_us"] = aimSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? aimSeconds / bareSeconds : 0;
  state.counters["frame_share"] = aimSeconds / n / kFrameSeconds;
  game->grid.clear();
}
BENCHMARK(BM_UpdateAimLineAgainstTheBarePath)->Unit(benchmark::kMicrosecond);

void BM_HelpfulPickAgainstTheRaySweep(benchmark::State& state) {
  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<LayerGameplay> game = fullBoard(holder);
  if (!game) {
    state.SkipWithError("no board");
    return;
  }
  game->level = 1;
  LevelStore::orderColors.clear();
  double pickSeconds = 0;
  double sweepSeconds = 0;
  std::size_t touchable = 0;
  for (auto _ : state) {
    // Every draw 0: help is chosen and the best colour taken.
    LayerGameplay::rands.assign(8, 0);
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(game->pickNextShooterColour());
    const auto t1 = std::chrono::steady_clock::now();
    touchable = game->findReachableBubbles().size();
    const auto t2 = std::chrono::steady_clock::now();
    pickSeconds += std::chrono::duration<double>(t1 - t0).count();
    sweepSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["pick_us"] = pickSeconds / n * 1e6;
  state.counters["sweep_us"] = sweepSeconds / n * 1e6;
  state.counters["touchable"] = static_cast<double>(touchable);
  state.counters["frame_share"] = pickSeconds / n / kFrameSeconds;
  LayerGameplay::rands.clear();
  game->grid.clear();
}
BENCHMARK(BM_HelpfulPickAgainstTheRaySweep)->Unit(benchmark::kMicrosecond);

}  // namespace
