// The general message box: a layout with a title, a message and one button,
// all three from the language table, over a dimmed background. It opens with
// its layout's frames 0..35 and closes itself (frames 80..100, then removal
// 1/3 s later) when its button or close button is released. Callers create
// it, add it to a parent and then build it; the parent owns it.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class LayerMessagePopup final : public engine::Layer {
 public:
  static LayerMessagePopup* create();

  const char* getTypeName() const override { return "LayerMessagePopup"; }

  // The layer's own init: plays the opening sound.
  bool init() override;
  // Builds the popup from a layout file; a message of 2 or more lines is broken into that many.
  void init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines);
  // Touches of both buttons: the usual press look, and closing on release.
  void onCloseTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Text* getTitleText() const { return titleText_; }
  engine::ui::Text* getButtonText() const { return buttonText_; }
  // Callers may change the message after building (a delivered coin pack shows its amount).
  engine::ui::Text* getMessageText() const { return messageText_; }
  engine::Node* getRoot() const { return root_; }
  engine::Timeline* getTimeline() const { return timeline_.get(); }

  // Design points the layout sits higher on a tall screen.
  static constexpr float kTallScreenOffset = 80;

 private:
  void close();

  engine::ui::Text* titleText_ = nullptr;
  engine::Node* root_ = nullptr;
  engine::ui::Text* buttonText_ = nullptr;
  engine::ui::Text* messageText_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
};
