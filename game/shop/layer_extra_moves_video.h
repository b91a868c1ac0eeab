// The rewarded-video offer of extra moves. For now it holds the per-level
// flag that the play scene resets and the close that a paid video asks for;
// the offer comes with the shop's own work. Owned by the play scene that shows it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerExtraMovesVideo final : public engine::Layer {
 public:
  static LayerExtraMovesVideo* create();
  const char* getTypeName() const override { return "LayerExtraMovesVideo"; }

  // The video offer may be shown in this level, or today. Until the offer is
  // built it never may; tests switch the answer through offerStandIn.
  static bool canOfferThisLevel() { return offerStandIn; }
  static bool canOfferToday() { return offerStandIn; }
  static inline bool offerStandIn = false;

  // Removes the offer.
  void close() { removeFromParent(); }

  // The three-moves offer was shown in the running level.
  static inline bool hasShowAdd3 = false;
};

inline LayerExtraMovesVideo* LayerExtraMovesVideo::create() { return engine::createAutoreleased<LayerExtraMovesVideo>(); }
