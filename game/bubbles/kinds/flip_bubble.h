// The flip bubble (kind 19): a +1 or -1 sign that flips at every turn end;
// popping it adds or takes one shot. Owned by the board node it is added to;
// signSprite points into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class FlipBubble final : public Bubble {
 public:
  static FlipBubble* create();
  bool init() override;
  // The base look, then the sign picture: plus for direction 1, minus otherwise.
  void refresh() override;
  const char* getTypeName() const override { return "FlipBubble"; }

  // The sign turns over, with the flip effect of the side it leaves.
  void flipDirection();

  // +1 or -1: the shots its pop gives; the factories set it.
  std::int32_t direction = 0;
  // The sign picture: the body's child of slot 88.
  engine::RefPtr<engine::Sprite> signSprite;
};
