// The special ball shown in the cannon, which one is armed, and its payment
// when it is shot. The armed index is a class static read by the board and the
// bubbles' markers; the layer itself is owned by the play layer that shows it.
#pragma once

#include <array>
#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/armed_ball.h"
#include "game/home/item_store.h"

class LayerCannonSpecialBall final : public engine::Layer {
 public:
  static constexpr int kBallKinds = 7;
  static constexpr int kNoBall = -1;

  LayerCannonSpecialBall() = default;
  static LayerCannonSpecialBall* create();

  const char* getTypeName() const override { return "LayerCannonSpecialBall"; }

  // The layout with its holders at the cannon mouth, nothing armed, the layer hidden.
  bool init() override;

  // The armed special ball: -1 none, 0 blue, 1 rainbow, 2 water, 3 bird, 4 fire, 5 magic, 6 green.
  static int boosterIndex;
  // The armed ball came from a booster button and is paid when shot; a ball
  // given by the level (a jar, an egg, a paint splash) costs nothing.
  static bool boughtBall;
  // The item each kind of ball is paid with.
  static const std::array<GameItem, kBallKinds> boosterTypes;

  static bool isArmed();
  static bool isBlueBall();
  static bool isRainbowBall();
  static bool isWaterBall();
  static bool isBirdBall();
  static bool isFireBall();
  static bool isMagicBall();
  static bool isGreenBall();
  // The armed ball as the board's rules are handed it.
  static ArmedBall armedBall();
  // The armed ball can be paid: one owned item of its kind, or its coin price.
  static bool armedBallCanBePaid();
  // The armed ball costs nothing this time: an unlimited rainbow, magic, blue or bird ball.
  static bool armedBallIsFree();

  // Arms a kind (-1 disarms): its skeleton shows up and then idles, every
  // other kind's skeleton goes, the layer shows exactly while one is armed.
  void armSpecialBall(int kind, bool bought = true);
  // Turns the blue ball's holder with the aim.
  void setRotation(float degrees) override;
  // The blue ball's fire animation.
  void playFireAnimation();
  // Pays for the armed ball once it is shot: one owned item, else its coin price.
  // False only when a bought ball can be paid neither way; a given ball and
  // no ball owe nothing.
  static bool payForSpecialBall();

  // The holder node and skeleton of a kind; null when the layout lacks it or none is made.
  engine::Node* holder(int kind) const;
  engine::SkeletonAnimation* skeleton(int kind) const;

 private:
  engine::RefPtr<engine::Node> layout_;
  std::array<engine::RefPtr<engine::Node>, kBallKinds> holders_{};
  std::array<engine::RefPtr<engine::Timeline>, kBallKinds> holderTimelines_{};
  std::array<engine::RefPtr<engine::SkeletonAnimation>, kBallKinds> skeletons_{};
};
