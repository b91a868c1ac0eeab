// The surprise bubble (kind 10): the goal object of one goal mode, popped by an
// adjacent landing shot; it also marks level cells whose code means nothing. Its
// body idles in one of five overlapping windows drawn once per bubble.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class SurpriseBubble final : public Bubble {
 public:
  static SurpriseBubble* create();
  bool init() override;
  // The base look, then the idle window starts if the body still rests on frame 0.
  void refresh() override;
  const char* getTypeName() const override { return "SurpriseBubble"; }
};
