// Shared by the benchmarks: the sample assets, a director with the game's
// 720 x 1280 design view, as every benchmark starts from, and a throwaway player store.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"

namespace quillow::bench {

// Names resolve in the built sample assets and nowhere else.
inline void useSampleAssets() {
  engine::FileUtils::getInstance()->setAssetRoot(QUILLOW_ASSETS_OUT);
  engine::FileUtils::getInstance()->setSearchPaths({});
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

}  // namespace quillow::bench
