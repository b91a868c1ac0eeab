#include "app/host/host_application.h"

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"

namespace quillow::host {
namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

class EmptySceneApp final : public platform::Application {
 public:
  ~EmptySceneApp() override { engine::Audio::getInstance()->pauseAll(); }

  void initContextAttributes() override { engine::GLView::setGLContextAttrs(engine::GLContextAttrs{}); }

  bool onLaunch() override {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
      view = engine::GLView::createWithRect("Quillow", engine::Rect(0, 0, kDesignWidth, kDesignHeight), 1.0f);
      director->setOpenGLView(view);
    }
    director->setAnimationInterval(engine::kDefaultAnimationInterval);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::EXACT_FIT);
    director->runWithScene(engine::Scene::create());
    return true;
  }

  void onEnterBackground() override {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::getInstance()->pauseAll();
  }

  void onEnterForeground() override {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::getInstance()->resumeAll();
  }
};

}  // namespace

std::unique_ptr<platform::Application> makeHostApplication() { return std::make_unique<EmptySceneApp>(); }

}  // namespace quillow::host
