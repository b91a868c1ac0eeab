/*
 * Draws a part of a picture whose width follows a percent, kept to one end of the bar. Loading a
 * picture stores it and passes its size to the widget base, which uses it unless a size was set.
 * The setters only store values; draw() works out the quad from the current percent, direction and
 * content size.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/renderer.h"
#include "engine/labels/label.h"

namespace engine::ui {

LoadingBar::LoadingBar() = default;

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
  return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType type, float percentage) {
  return createAutoreleased<LoadingBar>(textureName, type, percentage);
}

bool LoadingBar::init() { return Widget::init(); }

bool LoadingBar::init(const std::string& textureName, TextureResType type, float percentage) {
  if (!init()) return false;
  loadTexture(textureName, type);
  setPercent(percentage);
  return true;
}

void LoadingBar::describe(std::string& out) const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, " percent=%g", static_cast<double>(percent_));
  out += buffer;
  if (!picture_.name.empty()) out += " image=" + quotedText(picture_.name);
  Widget::describe(out);
}

void LoadingBar::loadTexture(const std::string& textureName, TextureResType type) {
  picture_ = WidgetPicture::load(textureName, type);
  setPictureSize(picture_.size);
}

// NaN fails the comparison and becomes 0; std::min alone would let it through. So 130 gives 100
// and -5 gives 0.
void LoadingBar::setPercent(float percent) { percent_ = percent >= 0 ? std::min(percent, 100.0f) : 0; }

float LoadingBar::getFilledWidth() const { return getContentSize().width * percent_ / 100; }

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording() || !picture_.loaded || percent_ <= 0) return;
  RenderCommand command =
      makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged, picture_.name);
  command.size.width = getFilledWidth();
  if (direction_ == Direction::RIGHT) {
    // The filled part ends at the bar's right edge: move the quad's origin along the bar.
    const double offset = getContentSize().width - command.size.width;
    // a and b are the world step for one unit along the bar, so the shift follows rotation and
    // scale. A width of 200 at 25 percent fills 50 and shifts by 150 units; with a = 2 and b = 0,
    // tx grows by 300.
    command.transform.tx += command.transform.a * offset;
    command.transform.ty += command.transform.b * offset;
  }
  renderer.addCommand(command);
}

}  // namespace engine::ui
