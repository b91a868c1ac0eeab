// The colour flower (kind 11): a colourless bud that waits until a neighbouring
// normal bubble pops; the board then gives it kind 1 and that colour, and the
// flower opens into a normal bubble of it. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/kinds/normal_bubble.h"

class ColourFlowerBubble final : public NormalBubble {
 public:
  static ColourFlowerBubble* create();
  // The base init only (not the normal bubble's): the flower's own body, no colour.
  bool init() override;
  // The normal bubble's look; the colour picture shows only once the flower has a colour.
  void refresh() override;
  const char* getTypeName() const override { return "ColourFlowerBubble"; }

  // The opening, after the board has set kind 1 and the colour: the body rests on
  // its open frame, a burst tinted with the colour plays and the colour fades in.
  void revertToNormal();
};
