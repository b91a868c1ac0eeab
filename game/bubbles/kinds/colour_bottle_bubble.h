// The colour bottle (kind 14): it takes the colour of the shot that lands next
// to it and the board removes that colour from the lower rows, listing the
// bubbles it takes; a cloud on it hides its whole body. Its body loops.
// Owned by the board node it is added to; the target list does not own its bubbles.
#pragma once

#include <vector>

#include "game/bubbles/bubble.h"

class ColourBottleBubble final : public Bubble {
 public:
  static ColourBottleBubble* create();
  bool init() override;
  // The base look; then only the cloud shows while the bubble carries one.
  void refresh() override;
  const char* getTypeName() const override { return "ColourBottleBubble"; }

  // The bubbles the bottle takes, in order; the board fills and reads it.
  std::vector<Bubble*> targets;
  // The colour the bottle took; None until the board gives it one.
  BubbleColors colour = BubbleColors::None;
};
