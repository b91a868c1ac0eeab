// The colour car (kind 25): a normal bubble that the board repaints with a new
// colour at every turn end. Owned by the board node it is added to; carNode
// points into its body.
#pragma once

#include "engine/core/ref.h"
#include "game/bubbles/kinds/normal_bubble.h"

class ColourCarBubble final : public NormalBubble {
 public:
  static ColourCarBubble* create();
  // The base init only (not the normal bubble's): the car body, colour 1.
  bool init() override;
  // The normal bubble's look.
  void refresh() override;
  const char* getTypeName() const override { return "ColourCarBubble"; }

  // The repaint: the car drives its turn, the colour changes and the look follows
  // at once and again a third of a second later, when the car has passed.
  void assignColour(BubbleColors newColour);

  // The car: the body's child of slot 157; it runs the delayed refresh.
  engine::RefPtr<engine::Node> carNode;
};
