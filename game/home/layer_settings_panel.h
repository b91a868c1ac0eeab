// The settings popup: sound and music switches, language choice, mailbox or
// leaving the level. For now a plain layer with the mode it opens in, the
// two switches that every sound obeys, and the menu music it keeps going.
#pragma once

#include "engine/core/layer.h"

class LayerSettingsPanel final : public engine::Layer {
 public:
  static LayerSettingsPanel* create();
  const char* getTypeName() const override { return "LayerSettingsPanel"; }

  // Sound effects are on while "asound" is 0 (a missing key reads as on).
  static bool isSoundOn();
  // Music is on while "amusic" is 0.
  static bool isMusicOn();
  // With music on, starts the looping menu music unless it already plays.
  static void playMenuMusic();

  // How the next panel opens: 0 from the home map, 1 during a level.
  static int openingMode;
  // The menu music's audio id; -1 while none was started.
  static int musicId;
};
