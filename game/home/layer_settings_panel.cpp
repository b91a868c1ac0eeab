#include "game/home/layer_settings_panel.h"

#include "game/core/settings.h"

namespace {

constexpr const char* kSoundKey = "asound";

}  // namespace

bool LayerSettingsPanel::isSoundOn() { return getIntSetting(kSoundKey, 0) == 0; }
