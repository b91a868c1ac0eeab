/*
 * Brings the engine's process-wide singletons into a known state before a test, resets them
 * afterwards, and offers small steps to drive a scene. The temporary folder comes first in SetUp,
 * because the writable path and the key-value store lie inside it. TearDown goes the other way and
 * closes the store before it deletes the folder.
 */
#include "tests/support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"

namespace quillow::test {

void EngineFixture::SetUp() {
  // mkdtemp replaces the X characters in place, so it needs a writable string; afterwards pattern
  // holds the real path of a folder that is new for this test.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillow-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  tempDir_ = pattern;

  engine::Director* director = engine::Director::getInstance();
  director->reset();
  engine::NotificationCenter::getInstance()->reset();
  engine::GLView* view = engine::GLView::createWithRect("Quillow", engine::Rect(0, 0, kDesignWidth, kDesignHeight));
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::EXACT_FIT);
  director->setOpenGLView(view);
  director->setAnimationInterval(engine::kDefaultAnimationInterval);

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({});
  files->setAssetRoot(QUILLOW_ASSETS_OUT);
  files->setWritablePath(tempDir_ + "/writable");
  ASSERT_TRUE(engine::KeyValueStore::getInstance()->open(tempDir_ + "/store"));
  engine::Audio::getInstance()->reset();
  // With a fixed start, results that depend on the date are the same on every run.
  engine::Clock::setLocalTime(kStartTime);
}

void EngineFixture::TearDown() {
  engine::Director::getInstance()->reset();
  engine::NotificationCenter::getInstance()->reset();
  engine::KeyValueStore::getInstance()->close();
  engine::FileUtils::getInstance()->setSearchPaths({});
  engine::Audio::getInstance()->reset();
  // With an error code remove_all does not throw on a file system error, so a failed clean-up does
  // not fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(tempDir_, ignored);
}

void EngineFixture::tick(int n) { engine::Director::getInstance()->tick(n); }

engine::Scene* EngineFixture::runScene(engine::Scene* scene) {
  if (scene == nullptr) scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  tick();
  return scene;
}

// Takes the middle of the node in its own coordinates, (50, 20) for a size of 100 x 40, and
// converts it to world and then to window pixels. The tap therefore follows a node that is moved
// or scaled, and a frame changed by setFrameSize.
void EngineFixture::tapCentre(const engine::Node* node) {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  const engine::Size& size = node->getContentSize();
  const engine::Vec2 pixel =
      view->designToWindow(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  // Begin and end share touch id 0, and no tick runs between them.
  view->handleTouchBegin(0, pixel.x, pixel.y);
  view->handleTouchEnd(0, pixel.x, pixel.y);
}

// Acts on the current view only; the next SetUp creates a new one with the standard frame.
void EngineFixture::setFrameSize(float width, float height) {
  engine::Director::getInstance()->getOpenGLView()->setFrameSize(width, height);
}

}  // namespace quillow::test
