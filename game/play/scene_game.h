// The play scene, in which a level is played: the common base scene with the
// level's background picture and its play layer. It resets the in-level
// popups' per-level state and answers the notifications that lead home, open
// the lose popup and pay extra-bubble videos. When the level makes no board
// the scene runs without one. Owned by the director while it runs.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/play/scene_base.h"

namespace engine {
class Camera;
class Node;
class Ref;
}  // namespace engine

class BoardInterface;
class LayerGameplay;

inline constexpr const char* kNotificationGoToLevel = "go_to_level";
inline constexpr const char* kNotificationShowLose = "show_lose";

class SceneGame final : public SceneBase {
 public:
  // Made for the current level and autoreleased; null when its init fails.
  static SceneGame* createScene();
  ~SceneGame() override;

  bool init() override;
  const char* getTypeName() const override { return "SceneGame"; }

  // The background of a level: "metadata/science" + (level / 7) mod 12 + ".jpg".
  static std::string backgroundFile(int level);

  void onGoHome(engine::Ref* object);
  void onShowLose(engine::Ref* object);
  void onVideoWatched(engine::Ref* object);

  // What the play scene and the editor scene share: the in-level popups'
  // per-level state cleared, the fade home, the lose popup "LayerLose", and
  // the shots a watched extra-moves video pays (0 for other videos; the offer closes).
  static void resetLevelPopups();
  static void fadeHome();
  static void openLosePopup(engine::Node* scene, const BoardInterface* board);
  static int takeVideoExtraBubbles(engine::Node* scene);

  // The scene's close hook: the in-level mini-game ticket count set to 15.
  static void closeCallback();

  // The level's play layer; null when the level made no board.
  engine::RefPtr<LayerGameplay> gameplay;

  // The default camera of the last play scene made.
  static engine::Camera* camera;
};
