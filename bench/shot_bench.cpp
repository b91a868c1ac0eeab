// Whole shots on the real sample levels in the real play scene: the play layer
// starts its level on a running scene, the aim line is drawn and the ball shot
// (the launch), then the director runs frame by frame until the turn ends and
// the board is open for the next shot. Every frame is timed. Beside the shot, in
// the same run, idle frames of the same scene are timed as the baseline.
//   "worst_us"    the dearest frame of the shot (the launch counts in its first frame)
//   "worst_share" that frame over one 1/60 s frame (goal: <= 0.01)
//   "work_us"     the shot's frames summed, minus as many idle frames (goal: <= 500)
//   "launch_us"   updateAimLine and tryShoot alone
// Each level's shot is played several times from a fresh start; every frame
// keeps its cheapest time over the plays, so a busy machine's stalls drop out.
//
// Beside it, the board work of one shot's landing alone, on a full board,
// against a bare walk over the same grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/play_board_bench_support.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "platform/java_bridge_stand_in.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPlays = 3;
constexpr int kFramesToStart = 600;
constexpr int kFramesPerTurn = 900;
constexpr int kIdleFrames = 60;
constexpr int kPreparedDraws = 4000;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One play of a level's shot: the frames' times, the idle frames' times, the launch's.
struct ShotPlay {
  std::vector<double> frames;
  std::vector<double> idle;
  double launch = 0;
};

// The play layer on a running scene, started on its level; the scene and layer
// go with the director's reset.
class PlayScene {
 public:
  explicit PlayScene(int level) {
    engine::Director* director = quillow::bench::startDirector();
    engine::NotificationCenter::getInstance()->reset();
    director->setAnimationInterval(engine::kDefaultAnimationInterval);
    engine::Audio::getInstance()->reset();
    engine::Clock::setLocalTime("2026-03-10 12:00:00");
    platform::JavaBridgeStandIn::installFresh();
    setTallScreen(0);
    setIntSetting("a_test_bubble", 0);
    scene_ = engine::Scene::create();
    director->runWithScene(scene_);
    director->tick(1);
    // The same draws on every play, so every play shoots the same turn.
    engine::Random::seed(static_cast<unsigned int>(level));
    LayerGameplay::rands.clear();
    unsigned int draw = 20261231;
    for (int i = 0; i < kPreparedDraws; ++i) {
      draw = draw * 1664525u + 1013904223u;
      LayerGameplay::rands.push_back(static_cast<int>(draw % 1000000));
    }
    LevelStore::setCurrentLevel(level);
    layer_ = engine::createAutoreleased<LayerGameplay>();
    if (layer_ == nullptr) return;
    scene_->addChild(layer_.get());
    if (!waitUntilIdle(kFramesToStart)) {
      layer_ = nullptr;
      return;
    }
    layer_->hideLevel1Cursor();
    layer_->hideAimLevelCursor();
    layer_->clearAllMarks();
  }
  ~PlayScene() {
    layer_ = nullptr;
    engine::Director::getInstance()->reset();
    LayerGameplay::rands.clear();
    LayerCannonSpecialBall::boosterIndex = -1;
  }
  PlayScene(const PlayScene&) = delete;
  PlayScene& operator=(const PlayScene&) = delete;

  LayerGameplay* layer() const { return layer_.get(); }

  bool idle() const {
    const bool open = layer_->touchGate && !layer_->touchGate->isEnabled();
    return open || layer_->goalReached || scene_->getChildByName(getNameById(305)) != nullptr;
  }

  // The first aim of a fixed fan that finds a landing cell; false when none does.
  bool findAim(engine::Vec2& aim) const {
    for (int i = 0; i <= 48; ++i) {
      const float x = (i % 2 == 0 ? 1.0f : -1.0f) * 12.5f * static_cast<float>((i + 1) / 2);
      for (const float y : {500.0f, 300.0f, 900.0f}) {
        if (layer_->updateAimLine({x, y}) >= 0 && layer_->aimPoints.size() >= 2 && layer_->landingCell != kNoCell) {
          aim = {x, y};
          return true;
        }
      }
    }
    return false;
  }

  // Times idle frames, then the launch and every frame up to the turn's end.
  // Kept out of line, so that a profiler can collect this call alone.
  [[gnu::noinline]] bool play(engine::Vec2 aim, ShotPlay& out) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < kIdleFrames; ++i) {
      const Clock::time_point t0 = Clock::now();
      director->tick(1);
      out.idle.push_back(secondsSince(t0));
    }
    if (!idle()) return false;
    const Clock::time_point t0 = Clock::now();
    const bool aimed = layer_->updateAimLine(aim) >= 0 && layer_->landingCell != kNoCell;
    if (aimed) layer_->tryShoot();
    out.launch = secondsSince(t0);
    if (!aimed) return false;
    for (int frame = 0; frame < kFramesPerTurn; ++frame) {
      const Clock::time_point f0 = Clock::now();
      director->tick(1);
      out.frames.push_back(secondsSince(f0));
      if (idle()) return true;
    }
    return false;
  }

 private:
  bool waitUntilIdle(int limit) {
    for (int frame = 0; frame < limit && !idle(); ++frame) engine::Director::getInstance()->tick(1);
    return idle();
  }

  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerGameplay> layer_;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void wholeShotOn(benchmark::State& state, int level) {
  engine::Log::setPrintLevel(engine::LogLevel::Off);
  quillow::bench::openTempStore();
  std::vector<double> cheapest;  // by frame, over the plays
  std::vector<double> idle;
  double launch = 0;
  bool first = true;
  for (auto _ : state) {
    PlayScene scene(level);
    engine::Vec2 aim;
    if (scene.layer() == nullptr) {
      state.SkipWithError("the level does not open");
      return;
    }
    if (!scene.findAim(aim)) {
      state.SkipWithError("no aim of the fan finds a landing cell");
      return;
    }
    ShotPlay play;
    if (!scene.play(aim, play)) {
      state.SkipWithError("the shot's turn does not end");
      return;
    }
    play.frames.front() += play.launch;
    if (first) {
      cheapest = play.frames;
      launch = play.launch;
      first = false;
    } else {
      cheapest.resize(std::min(cheapest.size(), play.frames.size()));
      for (std::size_t i = 0; i < cheapest.size(); ++i) cheapest[i] = std::min(cheapest[i], play.frames[i]);
      launch = std::min(launch, play.launch);
    }
    idle.insert(idle.end(), play.idle.begin(), play.idle.end());
  }
  const double idleFrame = median(idle);
  double worst = 0;
  double summed = 0;
  for (const double frame : cheapest) {
    worst = std::max(worst, frame);
    summed += frame - idleFrame;
  }
  state.counters["worst_us"] = worst * 1e6;
  state.counters["worst_share"] = worst / kFrameSeconds;
  state.counters["work_us"] = std::max(0.0, summed) * 1e6;
  state.counters["idle_us"] = idleFrame * 1e6;
  state.counters["launch_us"] = launch * 1e6;
  state.counters["frames"] = static_cast<double>(cheapest.size());
}

const int kRegistered = [] {
  std::vector<int> levels;
  for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 30}) levels.push_back(level);
  for (int level = 851; level <= 862; ++level) levels.push_back(level);
  for (int level = 871; level <= 873; ++level) levels.push_back(level);
  for (int level = 2001; level <= 2008; ++level) levels.push_back(level);
  for (const int level : levels)
    benchmark::RegisterBenchmark(("WholeShot/" + std::to_string(level)).c_str(),
                                 [level](benchmark::State& state) { wholeShotOn(state, level); })
        ->Iterations(kPlays)
        ->Unit(benchmark::kMillisecond);
  return static_cast<int>(levels.size());
}();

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
        removalTime =
            std::max(removalTime, BoardState::removalEndOf(*bubble, BoardState::removalDelayOf(*bubble, step)));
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
