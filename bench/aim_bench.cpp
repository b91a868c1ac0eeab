// The aim line and the shooter's colour choice on a full 12-column board.
// updateAimLine runs at every touch move: its path trace and preview search
// are timed beside the bare stepping of the same path (1200 steps with the
// wall rule, no grid). pickNextShooterColour runs once per shot: with help
// chosen it sweeps the shot rays and, per touchable bubble, a group and a
// connection search; it is timed beside that ray sweep alone.
// "frame_share" is the time over one 1/60 s frame (goal: < 0.01).
#include <benchmark/benchmark.h>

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

engine::Vec2 aimOf(int i) { return quillow::bench::spreadAim(i, kAims); }

void BM_UpdateAimLineAgainstTheBarePath(benchmark::State& state) {
  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<LayerGameplay> game = fullBoard(holder);
  if (!game) {
    state.SkipWithError("no board");
    return;
  }
  quillow::bench::PairedSeconds seconds;
  int i = 0;
  for (auto _ : state) {
    const engine::Vec2 aim = aimOf(i++);
    // The path's stepping alone: the same 5-point steps, halving past 10 and wall rule, no cells.
    seconds.add([&] { benchmark::DoNotOptimize(game->updateAimLine(aim)); },
                [&] { benchmark::DoNotOptimize(quillow::bench::bareAimPath(aim, game->boardSize.width, 5, 10)); });
  }
  seconds.count(state, "aim_us", "bare_us");
  seconds.countRatio(state);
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
  quillow::bench::PairedSeconds seconds;
  std::size_t touchable = 0;
  for (auto _ : state) {
    // Every draw 0: help is chosen and the best colour taken.
    LayerGameplay::rands.assign(8, 0);
    seconds.add([&] { benchmark::DoNotOptimize(game->pickNextShooterColour()); },
                [&] { touchable = game->findReachableBubbles().size(); });
  }
  seconds.count(state, "pick_us", "sweep_us");
  state.counters["touchable"] = static_cast<double>(touchable);
  LayerGameplay::rands.clear();
  game->grid.clear();
}
BENCHMARK(BM_HelpfulPickAgainstTheRaySweep)->Unit(benchmark::kMicrosecond);

}  // namespace
