// A coloured cell of the mirror boss's body (kind 47); the boss itself is a kind of
// its own. It has no picture of its own: a plain empty node is its body, and a
// marked part never shows the removal marker. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class MirrorBossPartBubble final : public Bubble {
 public:
  // Null when init fails; otherwise the part of that colour, refreshed.
  static MirrorBossPartBubble* create(BubbleColors colour);
  bool init() override;
  // The base look, with the removal marker hidden while the part is marked.
  void refresh() override;
  // The base marker refresh, then the same hiding.
  void refreshMarker() override;
  const char* getTypeName() const override { return "MirrorBossPartBubble"; }

  BubbleColors colour = BubbleColors::None;

 protected:
  BubbleColors keptColour() const override { return colour; }

 private:
  void hideMarkerWhileMarked();
};
