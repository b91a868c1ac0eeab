// The bounce bubble (kind 24): a fixed reflector in one of three styles and three
// orientations that the aim line and the shot reflect off; area effects never
// remove it. Its cell code chooses the style and the turn of its body. Owned by
// the board node it is added to.
#pragma once

#include <cstdint>

#include "game/bubbles/bubble.h"

class BounceBubble final : public Bubble {
 public:
  // A bounce bubble with the body of the cell code; null when init fails.
  static BounceBubble* create(int cellCode);
  bool init() override;
  const char* getTypeName() const override { return "BounceBubble"; }

  // Replaces the body by the layout and turn of the code and keeps the code. A code
  // that is not a bounce code keeps the plain empty body. Meant right after init,
  // before any decoration has been added to the body.
  void initWithCode(int cellCode);

  // The cell code it was made from; the board reflects by it.
  std::int32_t bounceCode = 0;
};
