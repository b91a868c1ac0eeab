// Shared by the benchmarks: the sample assets, a director with the game's
// 720 x 1280 design view, as every benchmark starts from, and a throwaway player store.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/core/geometry.h"
#include "engine/core/glview.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"

namespace quillow::bench {

// Names resolve in the built sample assets and nowhere else. Set once, as the
// game sets them at its start: setting them again would drop every kept file.
inline void useSampleAssets() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (files->getAssetRoot() == QUILLOW_ASSETS_OUT && files->getSearchPaths().empty()) return;
  files->setAssetRoot(QUILLOW_ASSETS_OUT);
  files->setSearchPaths({});
}

// A reset director on the sample assets with a 720 x 1280 view.
inline engine::Director* startDirector() {
  useSampleAssets();
  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::GLView* view = engine::GLView::createWithRect("bench", engine::Rect(0, 0, 720, 1280));
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
  director->setOpenGLView(view);
  return director;
}

// A fresh folder under the system's temporary folder; empty when none can be made.
inline std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillow-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Opens the player store once per process in a fresh temporary folder, which
// goes at exit; aborts when no folder can be made.
inline void openTempStore() {
  static const bool ready = [] {
    static std::string folder = makeTempFolder();
    if (folder.empty()) std::abort();
    engine::KeyValueStore::getInstance()->open(folder);
    std::atexit([] {
      engine::KeyValueStore::getInstance()->close();
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return true;
  }();
  (void)ready;
}

// Aim number i of `count` spread evenly from 60 degrees left to 60 degrees right, 100 long.
inline engine::Vec2 spreadAim(int i, int count) {
  const float degrees = -60.0f + 120.0f * static_cast<float>(i % count) / static_cast<float>(count - 1);
  return {std::sin(degrees / 180.0f * 3.1415926f) * 100, std::cos(degrees / 180.0f * 3.1415926f) * 100};
}

// An aim path's stepping alone, as a baseline: 1200 steps of `stepLength` up,
// halved while wider than `maxWidth`, turned at the walls 15 in from each side
// of a board `width` wide, shot from x 360; no cells.
inline float bareAimPath(engine::Vec2 aim, float width, float stepLength, float maxWidth) {
  float ox = 0;
  float oy = 0;
  float sx = 1;
  for (int step = 0; step < 1200; ++step) {
    float dx = aim.x / aim.y * stepLength * sx;
    float dy = stepLength;
    while (std::fabs(dx) > maxWidth) {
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

// Seconds of a timed call and of its bare baseline, run one after the other
// and summed over a benchmark's iterations.
struct PairedSeconds {
  double timed = 0;
  double bare = 0;

  template <class Timed, class Bare>
  void add(Timed&& timedCall, Bare&& bareCall) {
    const auto t0 = std::chrono::steady_clock::now();
    timedCall();
    const auto t1 = std::chrono::steady_clock::now();
    bareCall();
    const auto t2 = std::chrono::steady_clock::now();
    timed += std::chrono::duration<double>(t1 - t0).count();
    bare += std::chrono::duration<double>(t2 - t1).count();
  }

  // Per call: microseconds of each under its counter name, and "frame_share",
  // the timed call's time over one 1/60 s frame.
  void count(benchmark::State& state, const char* timedName, const char* bareName) const {
    const double n = static_cast<double>(state.iterations());
    state.counters[timedName] = timed / n * 1e6;
    state.counters[bareName] = bare / n * 1e6;
    state.counters["frame_share"] = timed / n * 60;
  }
  // The timed call's time over its baseline's, as "ratio".
  void countRatio(benchmark::State& state) const { state.counters["ratio"] = bare > 0 ? timed / bare : 0; }
};

}  // namespace quillow::bench
