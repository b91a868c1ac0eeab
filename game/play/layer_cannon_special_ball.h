// The special ball shown in the cannon, and which one is armed. The armed
// index is a class static read by the board and the bubbles' markers; the
// layer itself is owned by the play layer that shows it.
#pragma once

#include "engine/core/layer.h"

class LayerCannonSpecialBall final : public engine::Layer {
 public:
  LayerCannonSpecialBall() = default;

  const char* getTypeName() const override { return "LayerCannonSpecialBall"; }

  // The armed special ball: -1 none, 0 blue, 1 rainbow, 2 water, 3 bird, 4 fire, 5 magic, 6 green.
  static int boosterIndex;

  static bool isArmed();
  static bool isBlueBall();
  static bool isRainbowBall();
  static bool isWaterBall();
  static bool isBirdBall();
  static bool isFireBall();
  static bool isMagicBall();
  static bool isGreenBall();
};
