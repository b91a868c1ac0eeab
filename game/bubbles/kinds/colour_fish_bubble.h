// The colour fish (kind 34): a fish of one colour that takes the colour of a shot
// landing next to it. Owned by the board node it is added to; fishSprite points
// into its body.
#pragma once

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class ColourFishBubble final : public Bubble {
 public:
  // Null when init fails; otherwise the fish of that colour, refreshed.
  static ColourFishBubble* create(BubbleColors colour);
  bool init() override;
  // The base look, then the fish picture of the colour (colours 1 to 6).
  void refresh() override;
  const char* getTypeName() const override { return "ColourFishBubble"; }

  // Takes the colour, shows it and plays the fish's splash sound.
  void changeColour(BubbleColors newColour);

  // The fish picture: the body's child of slot 88.
  engine::RefPtr<engine::Sprite> fishSprite;
  BubbleColors colour = BubbleColors::None;

 protected:
  BubbleColors keptColour() const override { return colour; }
};
