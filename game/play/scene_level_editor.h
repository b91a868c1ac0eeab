// The level editor scene: the play scene with the editor board in place of the
// play layer, a fixed background scaled to the visible height and no music.
// Nothing in the game's flow opens it; code that wants it calls createScene.
// Owned by the director while it runs.
#pragma once

#include "engine/core/ref.h"
#include "game/play/scene_base.h"

namespace engine {
class Camera;
class Ref;
}  // namespace engine

class LayerEditorBoard;

class SceneLevelEditor final : public SceneBase {
 public:
  static SceneLevelEditor* createScene();
  ~SceneLevelEditor() override;

  bool init() override;
  const char* getTypeName() const override { return "SceneLevelEditor"; }

  void onGoHome(engine::Ref* object);
  void onShowLose(engine::Ref* object);
  void onVideoWatched(engine::Ref* object);

  static constexpr const char* kBackgroundFile = "begin/delegation/background.png";

  engine::RefPtr<LayerEditorBoard> board;

  // The default camera of the last editor scene made.
  static engine::Camera* camera;
};
