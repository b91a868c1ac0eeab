// The special ball shown in the cannon, and which one is armed. The armed
// index is a class static read by the board and the bubbles' markers; the
// layer itself is owned by the play layer that shows it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "game/home/item_store.h"

class LayerCannonSpecialBall final : public engine::Layer {
 public:
  LayerCannonSpecialBall() = default;

  const char* getTypeName() const override { return "LayerCannonSpecialBall"; }

  // The armed special ball: -1 none, 0 blue, 1 rainbow, 2 water, 3 bird, 4 fire, 5 magic, 6 green.
  static int boosterIndex;
  static constexpr int kBallKinds = 7;
  // The armed ball came from a booster button and is paid when shot; a ball
  // given by the level costs nothing.
  static bool boughtBall;
  // The item each kind of ball is paid with.
  static const std::array<GameItem, kBallKinds> boosterTypes;
  // Pays for the armed ball once it is shot: one owned item, else its coin price.
  static bool payForSpecialBall();
  void playFireAnimation();

  static bool isArmed();
  static bool isBlueBall();
  static bool isRainbowBall();
  static bool isWaterBall();
  static bool isBirdBall();
  static bool isFireBall();
  static bool isMagicBall();
  static bool isGreenBall();
};
