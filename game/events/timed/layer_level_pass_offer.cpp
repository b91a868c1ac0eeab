/*
 * Offers the VIP track with a row of reward icons and a buy button. init builds the whole row once
 * from the pass step at that moment, and both buttons share one listener that tells them apart by
 * tag. Buying only sends a message to the Java side and leaves the popup open; the other button
 * runs close.
 */
#include "game/events/timed/layer_level_pass_offer.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1579;
constexpr int kTextBuy = 133;
constexpr float kItemSpacing = 113;

}  // namespace

LayerLevelPassOffer* LayerLevelPassOffer::create() { return engine::createAutoreleased<LayerLevelPassOffer>(); }

bool LayerLevelPassOffer::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  if (!panel) return true;
  const std::pair<const char*, int> texts[] = {{"Text_title", 136}, {"Text_message", 137}, {"Text_hint", 135}};
  for (const auto& [name, id] : texts)
    if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, name))) setLocalizedText(text, id);
  for (const char* name : {"Button_close", "Button_buy"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, name)))
      button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  // The label joins a localized text with a fixed price, so it is built as a string and set
  // through setFittedText instead of by text id.
  if (auto* buy = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, "Button_buy")))
    if (auto* text = buy->getChildByName<engine::ui::Text>("Text"))
      setFittedText(text, getStringById(kTextBuy) + " $0.99");
  // The VIP reward of every step, seen only for the steps reached.
  if (engine::Node* list = findNamedNode(panel, "Node_items")) {
    const int step = LayerLevelPass::getPassStep();
    // An icon's place depends on its index alone, so a skipped icon leaves a gap and the rest stay
    // put: icon 3 sits at x = 3 * 113 = 339. At step 4 icons 0 to 3 are visible; a step above 20
    // shows the full row.
    for (int i = 0; i < LayerLevelPass::kSteps; ++i) {
      const GameItem id = LayerLevelPass::vipRewards[static_cast<std::size_t>(i)];
      engine::Node* icon = ItemStore::createItemIcon(id, 1, 0, false);
      if (!icon) continue;
      icon->setName("Item_" + std::to_string(i));
      icon->setPosition({kItemSpacing * static_cast<float>(i), 0});
      icon->setVisible(i < step);
      list->addChild(icon);
    }
  }
  return true;
}

void LayerLevelPassOffer::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node && node->getTag() == 1)
    sendMessageToJava(LayerLevelPass::kBuyMessage);
  else
    close();
}

void LayerLevelPassOffer::close() {
  // close is public and can be called without a touch, so it checks closing_ itself.
  if (closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
