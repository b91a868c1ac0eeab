// The home map's build button: progress, affordable-item badge, build mode.
#include "game/house/node_build_button.h"

#include <string>

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/scene_home.h"
#include "game/house/layer_build.h"

namespace {

// Drives a button that already exists in the home map's icon. bindNode finds the button and its
// parts, routes its touches here and calls refresh, which can be called again whenever progress or
// the star count changes. The node holds counted references to the parts but draws nothing of its
// own.
constexpr const char* kNodeName = "NodeBuildButton";
constexpr const char* kTextChild = "Text";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr int kSlotButton = 385;
constexpr int kSlotProgressBar = 4;
constexpr int kSlotProgressText = 1010;
constexpr int kSlotBadge = 836;
constexpr int kLabelTextId = 292;

}  // namespace

NodeBuildButton* NodeBuildButton::create() { return engine::createAutoreleased<NodeBuildButton>(); }

NodeBuildButton::~NodeBuildButton() {
  // The listener captures this, and the button belongs to the icon's tree and may live on, so it
  // is detached here.
  if (button_) button_->addTouchEventListener(nullptr);
}

void NodeBuildButton::bindNode(engine::Node* iconNode, engine::Node* parent) {
  if (parent) parent->addChild(this, 0, kNodeName);
  // Frees the previously bound button before button_ is replaced, so a second bind does not leave
  // two buttons calling this node.
  if (button_) button_->addTouchEventListener(nullptr);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(iconNode, kSlotButton));
  if (button_) {
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    label_ = button_->getChildByName(kTextChild);
    progressBar_ = childBySlot(button_.get(), kSlotProgressBar);
    progressText_ = childBySlot(button_.get(), kSlotProgressText);
    badge_ = childBySlot(button_.get(), kSlotBadge);
    if (badge_) badgeText_ = badge_->getChildByName(kTextChild);
  }
  refresh();
}

void NodeBuildButton::refresh() {
  LayerBuild::showAreaProgress(progressBar_.get(), progressText_.get());
  if (auto* label = dynamic_cast<engine::ui::Text*>(label_.get()))
    setFittedText(label, getStringById(kLabelTextId) + " 1");
  const int affordable = LayerBuild::canBuildCount();
  if (auto* text = dynamic_cast<engine::ui::Text*>(badgeText_.get())) setFittedText(text, std::to_string(affordable));
  // With nothing affordable the text is set to 0 and the badge is hidden; from 1 up it shows.
  if (badge_) badge_->setVisible(affordable > 0);
}

void NodeBuildButton::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  if (SceneHome::instance) SceneHome::instance->showBuildLayer();
}
