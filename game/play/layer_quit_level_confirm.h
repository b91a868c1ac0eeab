// The quit and give-up confirmations of a level. For now it holds the
// per-level flag that the play scene resets; the popups come with the loss road's own work.
#pragma once

class LayerQuitLevelConfirm final {
 public:
  LayerQuitLevelConfirm() = delete;

  // The confirmation's animation was played in the running level.
  static inline bool hasPlayed = false;
};
