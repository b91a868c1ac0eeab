#include "game/home/scene_home.h"

#include "engine/core/ref.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"

namespace {

constexpr float kFirstChooserDelay = 0.5f;

}  // namespace

EnterLevelFromType SceneHome::fromType = EnterFromStartUp;

SceneHome* SceneHome::createScene() { return engine::createAutoreleased<SceneHome>(); }

bool SceneHome::init() {
  if (!SceneBase::init()) return false;
  ActivityManager::init();
  scheduleOnce([this](float) { chooseHomePopup(*this); }, kFirstChooserDelay, "choose_home_popup");
  return true;
}
