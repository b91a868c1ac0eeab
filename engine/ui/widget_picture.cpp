/*
 * Looks a picture's name up in the sprite frame cache or the texture cache, as its type says, and
 * returns a record of the size found; the frame or texture itself is not part of that record.
 */
#include "engine/ui/widget_picture.h"

#include "engine/sprites/sprite_frame_cache.h"
#include "engine/sprites/texture_cache.h"
#include "engine/system/log.h"

namespace engine::ui {

WidgetPicture WidgetPicture::load(const std::string& name, TextureResType type) {
  WidgetPicture picture;
  picture.name = name;
  picture.type = type;
  // Returns before either lookup, so no warning is logged here.
  if (name.empty()) return picture;
  if (type == TextureResType::PLIST) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
      picture.size = frame->getOriginalSize();
      picture.loaded = true;
    } else {
      ENGINE_LOG_WARN("widget: no sprite frame '%s'", name.c_str());
    }
  } else if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
    picture.size = texture->getContentSize();
    picture.loaded = true;
  }
  return picture;
}

}  // namespace engine::ui
