/*
 * Maps image paths to shared textures, so a path is read from disk once and later requests get the
 * same object. Failures are not stored, and the next request reads the file again.
 */
#include "engine/sprites/texture_cache.h"

#include <vector>

#include "engine/sprites/image_info.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache instance;
  return &instance;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  if (Texture2D* known = getTextureForKey(path)) return known;
  std::vector<std::uint8_t> bytes;
  if (path.empty() || !FileUtils::getInstance()->getDataFromFile(path, bytes)) {
    ENGINE_LOG_WARN("texture: cannot read image '%s'", path.c_str());
    return nullptr;
  }
  const std::optional<Size> size = readImageSize(bytes.data(), bytes.size());
  if (!size) {
    ENGINE_LOG_WARN("texture: '%s' is not a PNG or JPEG image", path.c_str());
    return nullptr;
  }
  Texture2D* texture = Texture2D::create(path, *size);
  if (texture) textures_[path] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
  const auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second.get();
}

// A texture held elsewhere, as by a sprite, lives on; the next addImage of its path makes a
// separate object.
void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
