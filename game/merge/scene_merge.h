// The merge game's screen and its event. For now the screen is a plain layer
// (the guide opens it) and only the event's clock is here, which does not run:
// its seconds left read -1. The game itself comes with its own work. The layer
// is owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"

class SceneMerge final : public engine::Layer {
 public:
  static SceneMerge* create();
  const char* getTypeName() const override { return "SceneMerge"; }
  // Seconds until the event ends; -1 while it does not run.
  static int getSecondsLeft() { return standInSecondsLeft; }
  // What the clock reads until the event is built; tests switch the event on through it.
  static inline int standInSecondsLeft = -1;
};
