// Scenes: the root of a running tree, and the fade that the director uses to
// replace one scene by another. A scene is retained by the director while it
// is on the scene stack; its default camera belongs to it.
#pragma once

#include "engine/core/node.h"

namespace engine {

class Camera;

class Scene : public Node {
 public:
  Scene();
  static Scene* create();
  // Content size is the visible size; the anchor is (0, 0).
  bool init() override;
  ~Scene() override;
  const char* getTypeName() const override { return "Scene"; }

  // The scene's camera: data only, it changes neither hit tests nor touch conversion.
  Camera* getDefaultCamera() const { return camera_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 private:
  Camera* camera_ = nullptr;  // retained
};

// A request to replace the running scene with a fade of a duration. It is not
// itself run: the director takes the scene out of it (see Director::replaceScene).
class TransitionFade final : public Scene {
 public:
  static TransitionFade* create(float duration, Scene* scene);
  bool init(float duration, Scene* scene);
  ~TransitionFade() override;
  const char* getTypeName() const override { return "TransitionFade"; }

  float getDuration() const { return duration_; }
  Scene* getInScene() const { return inScene_; }

  TransitionFade() = default;

 private:
  using Scene::init;
  float duration_ = 0;
  Scene* inScene_ = nullptr;  // retained
};

}  // namespace engine
