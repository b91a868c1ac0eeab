/*
 * Tests the sound switch first and the name second, then hands the finished path to the engine's
 * audio, so a bad name is not logged while sound is off.
 */
#include "game/core/sound.h"

#include <cstring>
#include <string>

#include "engine/system/audio.h"
#include "engine/system/log.h"
#include "game/home/layer_settings_panel.h"

namespace {

constexpr std::size_t kLongestSoundName = 55;  // "sax/" + name + ".ogg" must fit 63 bytes

}  // namespace

int playSound(const char* name, bool loop) {
  if (!LayerSettingsPanel::isSoundOn()) return -1;
  if (name == nullptr) return -1;
  // strnlen looks at no more than 56 bytes, enough to tell that a name is too long. The longest
  // path is 4 + 55 + 4 = 63 bytes.
  if (strnlen(name, kLongestSoundName + 1) > kLongestSoundName) {
    ENGINE_LOG_WARN("sound: name too long: %.55s...", name);
    return -1;
  }
  return engine::Audio::getInstance()->playEffect(std::string("sax/") + name + ".ogg", loop, 1.0f);
}
