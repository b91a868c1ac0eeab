// The settings popup: sound and music switches, language choice, mailbox or
// leaving the level. For now it answers the two switches that every sound
// obeys and keeps the menu music going.
#pragma once

class LayerSettingsPanel final {
 public:
  // Sound effects are on while "asound" is 0 (a missing key reads as on).
  static bool isSoundOn();
  // Music is on while "amusic" is 0.
  static bool isMusicOn();
  // With music on, starts the looping menu music unless it already plays.
  static void playMenuMusic();

  // The menu music's audio id; -1 while none was started.
  static int musicId;
};
