// The level-win popup. For now it keeps the game-clock second of the last won
// level, which start-up loads from "last_win_time" before the first scene
// exists; the popup itself comes with the level popups' own work.
#pragma once

#include "engine/core/layer.h"

inline constexpr const char* kLastWinTimeKey = "last_win_time";

class LayerLevelWin final : public engine::Layer {
 public:
  const char* getTypeName() const override { return "LayerLevelWin"; }

  // Game-clock second of the last won level; 0 before any win.
  static int lastWinTime;
};
