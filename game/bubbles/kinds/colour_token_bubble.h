// The colour token (kind 41): a coloured token on a free cell that a passing shot
// collects; it flies away when the rows bring it low. A shot may end in its cell,
// and its colour matches nothing. Owned by the board node it is added to;
// tokenSprite points into its body.
#pragma once

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class ColourTokenBubble final : public Bubble {
 public:
  // Null when init fails; otherwise the token of that colour (1 to 6), refreshed.
  static ColourTokenBubble* create(BubbleColors colour);
  bool init() override;
  // The base look, then the token picture of the colour (colours 1 to 6).
  void refresh() override;
  const char* getTypeName() const override { return "ColourTokenBubble"; }

  BubbleColors colour = BubbleColors::None;
  // The token picture: the child of slot 88 of the body's child of slot 96.
  engine::RefPtr<engine::Sprite> tokenSprite;
};
