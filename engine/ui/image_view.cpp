/*
 * Holds one picture that sets the widget's picture size and is queued as a quad while the renderer
 * records. describe() goes by the picture's name, draw() by its loaded flag.
 */
#include "engine/ui/image_view.h"

#include "engine/core/renderer.h"
#include "engine/labels/label.h"

namespace engine::ui {

ImageView::ImageView() = default;

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& imageName, TextureResType type) {
  return createAutoreleased<ImageView>(imageName, type);
}

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& imageName, TextureResType type) {
  // Widget setup comes first, since loadTexture() then sets the picture size on it.
  if (!init()) return false;
  loadTexture(imageName, type);
  return true;
}

void ImageView::describe(std::string& out) const {
  if (!picture_.name.empty()) out += " image=" + quotedText(picture_.name);
  Widget::describe(out);
}

void ImageView::loadTexture(const std::string& imageName, TextureResType type) {
  picture_ = WidgetPicture::load(imageName, type);
  // Runs on every load, so replacing the picture also passes on the new size.
  setPictureSize(picture_.size);
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording() || !picture_.loaded) return;
  renderer.addCommand(makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged, picture_.name));
}

}  // namespace engine::ui
