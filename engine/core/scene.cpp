/*
 * Gives a scene the visible size and a camera of its own. The camera is retained but not added as
 * a child here, so enter, exit and cleanup are passed to it by hand.
 */
#include "engine/core/scene.h"

#include "engine/core/camera.h"
#include "engine/core/director.h"

namespace engine {

Scene::Scene() = default;

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ZERO);
  setContentSize(Director::getInstance()->getVisibleSize());
  camera_ = Camera::create();
  if (camera_ == nullptr) return false;
  camera_->retain();
  return true;
}

Scene::~Scene() {
  if (camera_ != nullptr) camera_->release();
}

void Scene::onEnter() {
  Node::onEnter();
  if (camera_ != nullptr && !camera_->isRunning()) camera_->onEnter();
}

void Scene::onExit() {
  // Reverses onEnter: the camera leaves first. The isRunning checks keep it from being entered or
  // left twice.
  if (camera_ != nullptr && camera_->isRunning()) camera_->onExit();
  Node::onExit();
}

void Scene::cleanup() {
  if (camera_ != nullptr) camera_->cleanup();
  Node::cleanup();
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
  return createAutoreleased<TransitionFade>(duration, scene);
}

bool TransitionFade::init(float duration, Scene* scene) {
  // A null scene is refused before any set-up, so inScene_ stays null and the destructor has
  // nothing to release.
  if (scene == nullptr || !Scene::init()) return false;
  duration_ = duration;
  inScene_ = scene;
  inScene_->retain();
  return true;
}

TransitionFade::~TransitionFade() {
  if (inScene_ != nullptr) inScene_->release();
}

}  // namespace engine
