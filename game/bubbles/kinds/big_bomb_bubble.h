// The big bomb (kind 4): it sets off two rings around it and reports colour 10;
// a cloud on it hides its whole body. Its body loops. Owned by the board node it
// is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BigBombBubble final : public Bubble {
 public:
  static BigBombBubble* create();
  bool init() override;
  // The base look; then only the cloud shows while the bubble carries one.
  void refresh() override;
  const char* getTypeName() const override { return "BigBombBubble"; }
};
