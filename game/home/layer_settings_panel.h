// The settings popup: sound and music switches, language choice, mailbox or
// leaving the level. For now a plain layer with the mode it opens in, and the
// sound switch that every sound effect obeys.
#pragma once

#include "engine/core/layer.h"

class LayerSettingsPanel final : public engine::Layer {
 public:
  static LayerSettingsPanel* create();
  const char* getTypeName() const override { return "LayerSettingsPanel"; }

  // Sound effects are on while "asound" is 0 (a missing key reads as on).
  static bool isSoundOn();
  // How the next panel opens: 0 from the home map, 1 during a level.
  static int openingMode;
};
