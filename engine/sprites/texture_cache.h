// Textures by file name, read once through the search paths. One instance per
// process; it keeps one reference to every texture it made until removed.
#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "engine/sprites/texture.h"

namespace engine {

class TextureCache final {
 public:
  static TextureCache* getInstance();

  // The texture of an image file; null (logged) when the file is missing or
  // is not a PNG or JPEG.
  Texture2D* addImage(const std::string& path);
  // A texture the cache already holds, or null.
  Texture2D* getTextureForKey(const std::string& path) const;
  void removeAllTextures();

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace engine
