// The quit confirmation of a running level. Until its popup comes it holds only
// whether the level has been played, which makes leaving count as a loss.
#pragma once

class LayerQuitLevelConfirm final {
 public:
  LayerQuitLevelConfirm() = delete;

  // The first shot of a level sets it; the play scene clears it at start.
  static bool hasPlayed;
};
