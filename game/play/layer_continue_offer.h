// The continue offer shown when the shots run out. For now it holds the
// per-level state that the play scene resets; the offer comes with the loss road's own work.
#pragma once

class LayerContinueOffer final {
 public:
  LayerContinueOffer() = delete;

  // The price step of the offer in the running level.
  static inline int index = 0;
  // The offer may open again after its first close.
  static inline bool showReopen = false;
};
