// The play scene, in which a level is played: the common base scene (random
// pool, video watcher) with the level's play layer on it. When the level makes
// no board the scene runs without one. The level's background and the scene's
// observers come with the play scene's own work. Owned by the director while it runs.
#pragma once

#include "game/play/scene_base.h"

class SceneGame final : public SceneBase {
 public:
  // Made for the current level and autoreleased; null when its init fails.
  static SceneGame* createScene();

  bool init() override;
  const char* getTypeName() const override { return "SceneGame"; }
};
