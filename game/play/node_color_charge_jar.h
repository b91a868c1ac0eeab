// The colour-charge jars of the HUD. Until the jars are built it takes no ball.
// Owned by the play layer that adds it.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/bubbles/bubble_types.h"

class NodeColorChargeJar final : public engine::Node {
 public:
  static NodeColorChargeJar* create();
  const char* getTypeName() const override { return "NodeColorChargeJar"; }

  // False: no jar of this level takes the ball.
  bool fillBall(BubbleColors colour, const engine::Vec2& from, int amount);
  bool fillBallFull(BubbleColors colour, const engine::Vec2& from);
  // Empties the green jar after a missed shot.
  void resetGreenJar() {}
  // The green jar's share of a drop, and the fire jar's share of one dropped bubble: no jar takes them yet.
  void addGreenJarFill();
  void fillFireJar(const engine::Vec2& from);
};
