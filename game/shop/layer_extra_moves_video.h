// The rewarded-video offer of extra moves. For now it holds the per-level
// flag that the play scene resets and the close that a paid video asks for;
// the offer comes with the shop's own work. Owned by the play scene that shows it.
#pragma once

#include "engine/core/layer.h"

class LayerExtraMovesVideo final : public engine::Layer {
 public:
  const char* getTypeName() const override { return "LayerExtraMovesVideo"; }

  // Removes the offer.
  void close() { removeFromParent(); }

  // The three-moves offer was shown in the running level.
  static inline bool hasShowAdd3 = false;
};
