/*
 * Stores a path and size exactly as given; init checks neither, which leaves that to the caller.
 */
#include "engine/sprites/texture.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& path, const Size& pixelSize) {
  return createAutoreleased<Texture2D>(path, pixelSize);
}

bool Texture2D::init(const std::string& path, const Size& pixelSize) {
  path_ = path;
  size_ = pixelSize;
  return true;
}

}  // namespace engine
