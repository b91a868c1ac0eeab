// The paint pot (kind 39): a pot of one colour that paints the bubbles around it
// when a shot of its colour lands next to it, and changes colour otherwise. Its
// colour only chooses pictures and the board's reactions: it matches nothing.
// Owned by the board node it is added to; the sprite and marks point into its body.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class PaintBubble final : public Bubble {
 public:
  static constexpr int kColourMarkCount = 6;

  // Null when init fails; otherwise the pot of that colour, refreshed.
  static PaintBubble* create(BubbleColors colour);
  bool init() override;
  // The base look; then the one colour mark of the colour shows and the pot takes its picture (colours 1 to 6).
  void refresh() override;
  const char* getTypeName() const override { return "PaintBubble"; }

  // Takes the colour, shows it and plays the pot's sound.
  void changeColour(BubbleColors newColour);

  // The body's children named by slot 237 followed by 1 to 6; index 0 holds mark 1.
  std::array<engine::RefPtr<engine::Node>, kColourMarkCount> colourMarks;
  BubbleColors colour = BubbleColors::None;
  // The pot picture: the body's child of slot 88.
  engine::RefPtr<engine::Sprite> paintSprite;
};
