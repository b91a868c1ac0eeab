// The empty bubble (kind 0): the placeholder every free cell of the grid holds.
// It never shows overlays or the removal marker, whatever its state says.
// Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "game/bubbles/bubble.h"

class EmptyBubble final : public Bubble {
 public:
  static EmptyBubble* create();
  bool init() override;
  // An empty cell shows nothing but its layout.
  void refresh() override {}
  void refreshMarker() override {}
  // Its refresh adds nothing, so it has nothing to follow each frame.
  bool carriesTopLayerAnimations() const override { return false; }
  const char* getTypeName() const override { return "EmptyBubble"; }

  // Direction of a beam that crosses the cell; -1 none. The board's beam walk writes it.
  std::int32_t beamMark = -1;
};
