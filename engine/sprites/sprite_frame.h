// One picture inside a texture (a sprite-sheet cell or a whole image): the
// rectangle in the texture, whether it is stored turned, the offset of the
// trimmed picture and its untrimmed size. Shared by reference counting; the
// sprite-frame cache keeps one reference to each frame it holds.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class SpriteFrame final : public Ref {
 public:
  SpriteFrame() = default;
  // A frame covering rect of a texture file; the original size is the rect's size.
  static SpriteFrame* create(const std::string& textureName, const Rect& rect);
  static SpriteFrame* create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  bool init(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
            const Size& originalSize);

  const std::string& getTextureName() const { return textureName_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  // The size a sprite of this frame takes.
  const Size& getOriginalSize() const { return originalSize_; }
  // The name the frame was first cached under ("" for a frame never cached).
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

 private:
  std::string textureName_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string name_;
};

}  // namespace engine
