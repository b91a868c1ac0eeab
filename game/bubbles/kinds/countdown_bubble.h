// The countdown bubble (kind 21): a number from 5 down to 0 that the board lowers
// once per shot; popping it gives its number as extra shots, and at 0 the board
// turns it into a normal bubble. Owned by the board node it is added to;
// numberSprite points into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class CountdownBubble final : public Bubble {
 public:
  static CountdownBubble* create();
  bool init() override;
  // The base look, then the number picture of the count.
  void refresh() override;
  const char* getTypeName() const override { return "CountdownBubble"; }

  // Lowers the count by one, with the turning-number effect, and gives true; a
  // count already below 1 stays and gives false. So a countdown shows its 0 for
  // one shot and is used up on the next: from 2 the board replaces it on the third shot.
  bool decrementCount();
  // The number picture of n (1 to 5) on the sprite; other n and a null sprite leave it.
  static void setNumberSprite(engine::Sprite* sprite, int n);

  std::int32_t count = 0;
  // The number picture: the body's child of slot 200.
  engine::RefPtr<engine::Sprite> numberSprite;
};
