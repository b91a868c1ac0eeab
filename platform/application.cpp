/*
 * Keeps the process's one application object and checks the order of its life stages. Each stage
 * call tests stage_, moves it on and only then runs the game's callback.
 */
#include "platform/application.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<Application>& instanceSlot() {
  static std::unique_ptr<Application> instance;
  return instance;
}

// Built on first use, so a setFactory call from another file's static initialiser finds it ready.
Application::Factory& factorySlot() {
  static Application::Factory factory;
  return factory;
}

}  // namespace

bool Application::start() {
  if (stage_ != Stage::Created) return false;
  initContextAttributes();
  // Set before the launch callback, so a launch that answers false still cannot be started again.
  stage_ = Stage::Running;
  return onLaunch();
}

bool Application::enterBackground() {
  if (stage_ != Stage::Running) return false;
  stage_ = Stage::Background;
  onEnterBackground();
  return true;
}

bool Application::enterForeground() {
  if (stage_ != Stage::Background) return false;
  stage_ = Stage::Running;
  onEnterForeground();
  return true;
}

Application* Application::getInstance() { return instanceSlot().get(); }

Application* Application::setInstance(std::unique_ptr<Application> app) {
  // Swapping first means that the old application's destructor already sees the new one through
  // getInstance.
  std::unique_ptr<Application> earlier = std::exchange(instanceSlot(), std::move(app));
  earlier.reset();
  return instanceSlot().get();
}

void Application::destroyInstance() { setInstance(nullptr); }

void Application::setFactory(Factory factory) { factorySlot() = std::move(factory); }

Application* nativeInit() {
  const Application::Factory& factory = factorySlot();
  if (!factory) return nullptr;
  return Application::setInstance(factory());
}

}  // namespace platform
