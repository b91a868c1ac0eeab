/*
 * Fills a frame's fields in one step; the short creator passes no rotation, a zero offset and the
 * rect's own size to the long one.
 */
#include "engine/sprites/sprite_frame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
  return create(textureName, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  return createAutoreleased<SpriteFrame>(textureName, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
  // Checked before any field is written. Zero sizes pass, and a negative position or offset is
  // allowed.
  if (rect.size.width < 0 || rect.size.height < 0 || originalSize.width < 0 || originalSize.height < 0) return false;
  textureName_ = textureName;
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  originalSize_ = originalSize;
  return true;
}

}  // namespace engine
