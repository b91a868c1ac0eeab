// The in-level HUD: the goal counter and the coins earned in the level, with
// the world positions their flights aim at. Owned by the play layer that adds it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/layer.h"

class LayerLevelHud final : public engine::Layer {
 public:
  static LayerLevelHud* create();
  const char* getTypeName() const override { return "LayerLevelHud"; }

  // Goal counter += delta, not below 0.
  void changeTargetCount(int delta);
  // Goal counter = n; its maximum grows to n when n is larger.
  void setTargetCount(int n);
  // Coins earned in the level += delta, not below 0.
  static void changeCoins(int delta);
  engine::Vec2 getTargetIconWorldPosition() const;
  engine::Vec2 getCoinsIconWorldPosition() const;
  // The booster bar shows while no special ball is armed, the cancel button while one is.
  void refreshBoosterBar();
  // The guides of boosters new at this level, offered when the level starts; until they come, a log line.
  void showNewBoosterGuides();

  // Coins earned in the current level.
  static int coinsCount;
  int targetCount = 0;
  int targetMax = 0;
  bool boosterBarShown = true;
};
