/*
 * Looks up, binds and builds nodes for the board's layouts, keeping no state between calls.
 * Lookups go through findNamedNode and a cast, so a missing node and one of the wrong type both
 * come back as null. A popup is made of two siblings on the layer, the backdrop and then the
 * layout, and only the layout's root is returned.
 */
#include "game/events/board/monopoly_nodes.h"

#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/play/play_nodes.h"

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedColor(180, 180, 180);
constexpr float kTallLift = 80;

}  // namespace

engine::ui::Text* findMonopolyText(engine::Node* root, const std::string& name) {
  return dynamic_cast<engine::ui::Text*>(findNamedNode(root, name));
}

engine::ui::Widget* bindMonopolyButton(engine::Node* root, const std::string& name, int tag,
                                       engine::ui::Widget::TouchCallback handler) {
  auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(root, name));
  if (!button) return nullptr;
  button->setTag(tag);
  button->addTouchEventListener(std::move(handler));
  return button;
}

bool greyButtonPress(engine::Ref* sender, engine::ui::TouchEventType type, bool scale) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  switch (type) {
    case engine::ui::TouchEventType::BEGAN:
      if (button) {
        // Colour and scale are set outright, not relative to the button's own values, so a button
        // must rest at white and, with scale, at 1.0 to come back as it was.
        button->setColor(kPressedColor);
        if (scale) button->setScale(kPressedScale);
      }
      return false;
    case engine::ui::TouchEventType::MOVED: return false;
    case engine::ui::TouchEventType::ENDED:
    case engine::ui::TouchEventType::CANCELED:
      if (button) {
        button->setColor(engine::Color3B::WHITE);
        if (scale) button->setScale(1.0f);
      }
      // A cancel restores the look too but returns false, so sliding off a button does not act.
      return type == engine::ui::TouchEventType::ENDED;
  }
  return false;
}

engine::Node* openMonopolyPopup(engine::Node* layer, int layoutSlot, std::uint8_t alpha, int openLast, bool lift,
                                engine::Timeline** timelineOut) {
  const std::string file = getNameById(layoutSlot);
  engine::Node* root = engine::LayoutReader::createNode(file);
  if (!root) {
    ENGINE_LOG_ERROR("monopoly: no layout %s", file.c_str());
    return nullptr;
  }
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The backdrop joins the layer first, so at equal order it is drawn under the layout.
  layer->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, alpha), visible.width, visible.height));
  layer->addChild(root);
  if (lift && isTallScreen()) root->setPositionY(root->getPositionY() + kTallLift);
  // A layout without a timeline still opens. timelineOut is then left untouched, so the caller
  // must set it to null beforehand.
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
    timeline->runOn(root);
    timeline->play(0, openLast, false);
    if (timelineOut) *timelineOut = timeline;
  }
  return root;
}

engine::Vec2 monopolyWorldOf(const engine::Node* node) {
  if (!node) return {};
  const engine::Node* parent = node->getParent();
  // A node's position is given in its parent's space, so the parent does the conversion, not the
  // node.
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Vec2 monopolyCentre(const engine::Node* node) {
  if (!node) return {};
  const engine::Size& size = node->getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}
