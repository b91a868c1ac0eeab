#include "game/home/layer_settings_panel.h"

#include "engine/system/audio.h"
#include "game/core/settings.h"

namespace {

constexpr const char* kSoundKey = "asound";
constexpr const char* kMusicKey = "amusic";
constexpr const char* kMenuMusic = "sax/bd_mak_drive.mp3";

}  // namespace

int LayerSettingsPanel::musicId = -1;

bool LayerSettingsPanel::isSoundOn() { return getIntSetting(kSoundKey, 0) == 0; }

bool LayerSettingsPanel::isMusicOn() { return getIntSetting(kMusicKey, 0) == 0; }

void LayerSettingsPanel::playMenuMusic() {
  if (!isMusicOn()) return;
  engine::Audio* audio = engine::Audio::getInstance();
  if (musicId != -1 && audio->isPlaying(musicId)) return;
  musicId = audio->playEffect(kMenuMusic, true, 1.0f);
}
