// The editor board's reach sweep and aim path on a full 12-column board. The
// automatic shot runs the sweep once and a path trace for each of its 360
// tries. The sweep is timed beside the bare stepping of its 650 rays (no
// cells), one path trace beside the bare stepping of the same path. Every next
// shooter colour runs the target sweep and the best colours, timed beside the
// same bare rays; a removal pass over 200 marked cells is timed beside a bare
// walk over the grid. "frame_share" is the time over one 1/60 s frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/core/node.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_key.h"
#include "game/level/level_store.h"

namespace {

constexpr int kAims = 16;
constexpr int kLevel = 2950;

// Twelve columns, 21 rows: the top 15 in four colours in runs of three, the rest open.
std::string fullLevelText() {
  std::string text = "M 0\nS 12/21\nL 0/30\nST 100/200/300\nRC 1/2/3/4\n";
  for (int row = 20; row >= 6; --row)
    for (int column = 0; column < 12; ++column)
      text += "B " + std::to_string(column) + "/" + std::to_string(row) + "/" +
              std::to_string(1 + (row + column / 3) % 4) + "/0/-1/0/-1\n";
  return text;
}

// A folder of the benchmark's own holding the level, written once and gone at exit;
// empty when none can be made. The name outlives the static objects the exit destroys.
const std::string& levelFolder() {
  static const std::string* folder = [] {
    auto* made = new std::string(quillow::bench::makeTempFolder());
    if (made->empty()) return made;
    std::string bytes = fullLevelText();
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<char>(bytes[i] ^ kLevelKey[i % kLevelKeyLength]);
    std::filesystem::create_directories(*made + "/boating");
    std::ofstream(*made + "/boating/translate" + std::to_string(kLevel), std::ios::binary) << bytes;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(levelFolder(), ec);
    });
    return made;
  }();
  return *folder;
}

// The editor board of that level, read through the compact reader.
engine::RefPtr<LayerEditorBoard> fullBoard() {
  quillow::bench::startDirector();
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  // The board reads and writes the player store: a throwaway one, not one in the working folder.
  quillow::bench::openTempStore();
  const std::string& folder = levelFolder();
  if (folder.empty()) return nullptr;
  engine::FileUtils::getInstance()->addSearchPath(folder, true);
  LevelStore::setCurrentLevel(kLevel);
  return LayerEditorBoard::create();
}

engine::Vec2 aimOf(int i) { return quillow::bench::spreadAim(i, kAims); }

// The sweep's rays alone: 650 directions of 300 steps with the wall rule, no cells.
float bareRays(float width) {
  float sum = 0;
  for (float b = -65; b < 65; b += 0.2f) {
    const float k = 10 / std::tan((b - 90) / 360 * 2 * 3.1415925f);
    float side = 1;
    float x = 0;
    for (int step = 0; step < 300; ++step) {
      x += k * side;
      if (360 + x >= width - 15 || 360 + x <= 15) side = -side;
    }
    sum += x;
  }
  return sum;
}

void BM_EditorReachabilityAgainstTheBareRays(benchmark::State& state) {
  engine::RefPtr<LayerEditorBoard> board = fullBoard();
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  quillow::bench::PairedSeconds seconds;
  for (auto _ : state)
    seconds.add([&] { board->computeReachability(); },
                [&] { benchmark::DoNotOptimize(bareRays(board->visibleSize.width)); });
  seconds.count(state, "sweep_us", "bare_us");
}
BENCHMARK(BM_EditorReachabilityAgainstTheBareRays)->Unit(benchmark::kMicrosecond);

void BM_EditorAimPathAgainstTheBarePath(benchmark::State& state) {
  engine::RefPtr<LayerEditorBoard> board = fullBoard();
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  board->computeReachability();
  quillow::bench::PairedSeconds seconds;
  int i = 0;
  for (auto _ : state) {
    const engine::Vec2 aim = aimOf(i++);
    // The path's stepping alone: 3-point steps halved past 5 either way, the wall rule, no cells.
    seconds.add(
        [&] {
          board->findAimPath(aim);
          benchmark::DoNotOptimize(board->aimEndCell);
        },
        [&] { benchmark::DoNotOptimize(quillow::bench::bareAimPath(aim, board->visibleSize.width, 3, 5)); });
  }
  seconds.count(state, "trace_us", "bare_us");
  // The automatic shot's 360 traces in one call.
  state.counters["auto_shot_frame_share"] = 360 * state.counters["frame_share"];
}
BENCHMARK(BM_EditorAimPathAgainstTheBarePath)->Unit(benchmark::kMicrosecond);

void BM_EditorBestColoursAgainstTheBareRays(benchmark::State& state) {
  engine::RefPtr<LayerEditorBoard> board = fullBoard();
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  board->updateGoals();
  quillow::bench::PairedSeconds seconds;
  std::size_t colours = 0;
  for (auto _ : state)
    seconds.add([&] { colours += board->findBestShooterColours().size(); },
                [&] { benchmark::DoNotOptimize(bareRays(board->visibleSize.width)); });
  benchmark::DoNotOptimize(colours);
  seconds.count(state, "best_us", "bare_us");
}
BENCHMARK(BM_EditorBestColoursAgainstTheBareRays)->Unit(benchmark::kMicrosecond);

// One read of every cell of the grid.
int bareGridWalk(const LayerEditorBoard& board) {
  int sum = 0;
  for (const BubbleRow& row : board.grid)
    for (const engine::RefPtr<Bubble>& bubble : row) sum += bubble ? bubble->kind : 0;
  return sum;
}

void BM_EditorRemovalOf200AgainstABareGridWalk(benchmark::State& state) {
  constexpr int kMarked = 200;
  engine::RefPtr<LayerEditorBoard> board = fullBoard();
  if (!board) {
    state.SkipWithError("no board");
    return;
  }
  board->updateGoals();
  const std::vector<BubbleRow> kept = board->grid;
  quillow::bench::PairedSeconds seconds;
  for (auto _ : state) {
    state.PauseTiming();
    // The board as it was, 200 cells from the bottom marked by an area, in seconds.
    for (std::size_t r = 0; r < kept.size(); ++r)
      for (std::size_t c = 0; c < kept[r].size(); ++c)
        if (board->grid[r][c] != kept[r][c] && board->grid[r][c]) board->grid[r][c]->removeFromParent();
    board->grid = kept;
    // The frame's end: what the last pass made and dropped goes, as the director's drain lets it.
    engine::AutoreleasePool::getInstance()->clear();
    int marked = 0;
    for (auto row = board->grid.rbegin(); row != board->grid.rend(); ++row)
      for (engine::RefPtr<Bubble>& bubble : *row) {
        bubble->stopAllActions();
        if (bubble->getParent() == nullptr) board->boardNode->addChild(bubble.get());
        bubble->markDelay = marked < kMarked ? 0.1f * static_cast<float>(marked % 10) : kUnmarked;
        bubble->markType = MarkArea;
        ++marked;
      }
    state.ResumeTiming();
    seconds.add([&] { benchmark::DoNotOptimize(board->removeMarkedBubbles(false)); },
                [&] { benchmark::DoNotOptimize(bareGridWalk(*board)); });
  }
  seconds.count(state, "removal_us", "bare_us");
  seconds.countRatio(state);
}
BENCHMARK(BM_EditorRemovalOf200AgainstABareGridWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
