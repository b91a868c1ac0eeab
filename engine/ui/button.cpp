/*
 * Keeps three pictures and chooses among them from the widget's bright and highlighted state
 * whenever it is described or drawn, so no current look is stored. The title is not held in a
 * field either: it is looked up by name among the children, and the title setters create it on
 * first use through makeTitle().
 */
#include "engine/ui/button.h"

#include "engine/core/renderer.h"
#include "engine/labels/label.h"
#include "engine/ui/text.h"

namespace engine::ui {

Button::Button() = default;

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  return createAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
  // The base must be set up before the pictures load, because loading the normal one also sets the
  // widget's picture size.
  if (!init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return true;
}

void Button::describe(std::string& out) const {
  const std::string& shown = getCurrentTextureName();
  if (!shown.empty()) out += " image=" + quotedText(shown);
  Widget::describe(out);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  normal_ = WidgetPicture::load(name, type);
  // Only the normal picture sets the size, so a change of look does not resize the button.
  setPictureSize(normal_.size);
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  pressed_ = WidgetPicture::load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  disabled_ = WidgetPicture::load(name, type);
}

// Disabled is tested first, so a button that is not bright never shows its pressed picture. A look
// whose picture did not load falls through to the normal name, which may be empty.
const std::string& Button::getCurrentTextureName() const {
  if (!isBright() && disabled_.loaded) return disabled_.name;
  if (isBright() && isHighlighted() && pressed_.loaded) return pressed_.name;
  return normal_.name;
}

Text* Button::getTitleLabel() const { return dynamic_cast<Text*>(getChildByName(kButtonTitleName)); }

Text* Button::makeTitle() {
  if (Text* title = getTitleLabel()) return title;
  Text* title = Text::create();
  if (title == nullptr) return nullptr;
  const Size& size = getContentSize();
  // The centre is worked out once, from the content size at this moment; finding an existing title
  // returns earlier and leaves its position alone.
  title->setPosition(size.width / 2, size.height / 2);
  addChild(title, 0, kButtonTitleName);
  return title;
}

// Even an empty text creates the title child, while getTitleText() creates nothing and returns an
// empty string when there is none.
void Button::setTitleText(const std::string& text) {
  if (Text* title = makeTitle()) title->setString(text);
}

std::string Button::getTitleText() const {
  const Text* title = getTitleLabel();
  return title ? title->getString() : std::string();
}

void Button::setTitleFontName(const std::string& font) {
  if (Text* title = makeTitle()) title->setFontName(font);
}

void Button::setTitleFontSize(float size) {
  if (Text* title = makeTitle()) title->setFontSize(size);
}

void Button::setTitleColor(const Color3B& color) {
  if (Text* title = makeTitle()) title->setTextColor(Color4B(color));
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  const std::string& shown = getCurrentTextureName();
  // An empty name means there is nothing to show, so no command is queued.
  if (!renderer.isRecording() || shown.empty()) return;
  renderer.addCommand(makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged, shown));
}

}  // namespace engine::ui
