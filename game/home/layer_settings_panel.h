// The settings popup: sound and music switches, language choice, mailbox or
// leaving the level. For now it answers the sound switch that every sound effect obeys.
#pragma once

class LayerSettingsPanel final {
 public:
  // Sound effects are on while "asound" is 0 (a missing key reads as on).
  static bool isSoundOn();
};
