// A picture shown by a widget (image, button state, loading bar): an image
// file or a frame of the frame cache, with its size. A value type.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

struct WidgetPicture {
  std::string name;
  TextureResType type = TextureResType::LOCAL;
  Size size;
  // Whether the name was found (an empty name is simply no picture).
  bool loaded = false;

  // Resolves a picture; a name that is neither a cached frame nor a readable
  // image is logged and leaves the picture unloaded with size 0 × 0.
  static WidgetPicture load(const std::string& name, TextureResType type);
};

}  // namespace engine::ui
