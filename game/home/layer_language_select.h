// The language list of the settings popup: thirty buttons in a scroll view,
// a frame on the current language, and a choice that takes effect at once
// ("lang_changed") while the list stays open. Owned by the settings popup.
#pragma once

#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerLanguageSelect final : public engine::Layer {
 public:
  static LayerLanguageSelect* create();
  const char* getTypeName() const override { return "LayerLanguageSelect"; }
  bool init() override;

  // The language column of a list position 0..29; 0 outside the list.
  static int languageAtPosition(int position);

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The list's buttons by position; null where the layout lacks one.
  const std::vector<engine::RefPtr<engine::Node>>& buttons() const { return buttons_; }
  engine::Node* selectionFrame() const { return frame_.get(); }

  static constexpr int kPositions = 30;
  static constexpr int kFirstButtonTag = 2;

 private:
  void setTexts();
  void moveFrameTo(const engine::Node* button);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Node> frame_;
  std::vector<engine::RefPtr<engine::Node>> buttons_;
  bool closing_ = false;
};
