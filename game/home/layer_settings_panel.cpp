#include "game/home/layer_settings_panel.h"

#include "engine/core/ref.h"
#include "game/core/settings.h"

namespace {

constexpr const char* kSoundKey = "asound";

}  // namespace

bool LayerSettingsPanel::isSoundOn() { return getIntSetting(kSoundKey, 0) == 0; }

int LayerSettingsPanel::openingMode = 0;

LayerSettingsPanel* LayerSettingsPanel::create() { return engine::createAutoreleased<LayerSettingsPanel>(); }
