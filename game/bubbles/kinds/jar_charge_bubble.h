// The jar-charge bubble (kind 51): its pop fills the red (variant 0) or the green
// (variant 1) colour-charge jar completely; its picture shows which from the
// start. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "game/bubbles/bubble.h"

class JarChargeBubble final : public Bubble {
 public:
  static JarChargeBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "JarChargeBubble"; }

  // 0 fills the red jar, 1 the green one; drawn at init.
  std::int32_t variant = 0;
};
