// The home (level map) scene: the first scene after start-up unless the
// player has not won level 1, and the scene every level returns to. For now it
// is the common base scene under its own name (random pool, video watcher);
// the map, its HUD and the popup chooser come with the home scene's own work.
// Owned by the director while it runs.
#pragma once

#include "game/play/scene_base.h"

// Where the player comes to the home scene from.
enum EnterLevelFromType : int {
  EnterFromStartUp = 0,
  EnterFromWonLevel = 1,
  EnterFromLeftLevel = 2,
  EnterFromMiniGame = 3,
};

class SceneHome final : public SceneBase {
 public:
  // Made and autoreleased; null when its init fails.
  static SceneHome* createScene();

  const char* getTypeName() const override { return "SceneHome"; }
  // Starts the timed events, and runs the popup chooser 0.5 s later.
  bool init() override;

  // Set by whoever opens the home scene, before it is made.
  static EnterLevelFromType fromType;
};
