// A picture file known by its path and pixel size. Headless nothing is
// decoded: the size comes from the file header. Shared through the texture
// cache, which keeps one reference to each texture it made.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Texture2D final : public Ref {
 public:
  Texture2D() = default;
  // A texture of a known path and size (the cache makes these from files).
  static Texture2D* create(const std::string& path, const Size& pixelSize);
  bool init(const std::string& path, const Size& pixelSize);

  const std::string& getPath() const { return path_; }
  const Size& getContentSize() const { return size_; }
  float getPixelsWide() const { return size_.width; }
  float getPixelsHigh() const { return size_.height; }

 private:
  std::string path_;
  Size size_;
};

}  // namespace engine
