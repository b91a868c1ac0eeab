// Shared by the engine benchmarks: the sample assets and a director with the
// game's 720 x 1280 design view, as every benchmark starts from.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/system/file_utils.h"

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

}  // namespace quillow::bench
