// The play scene, in which a level is played. For now it is the common base
// scene under its own name (random pool, video watcher); the level's
// background, the gameplay layer and its observers come with the play scene's
// own work. Owned by the director while it runs.
#pragma once

#include "game/play/scene_base.h"

class SceneGame final : public SceneBase {
 public:
  // Made for the current level and autoreleased; null when its init fails.
  static SceneGame* createScene();

  const char* getTypeName() const override { return "SceneGame"; }
};
