/*
 * Applies a pressed look on touch begin, undoes it on end or cancel, and reports only the end as a
 * click. The undo writes scale 1 and white rather than remembered values. The result does not
 * depend on the sender being a node.
 */
#include "game/core/button_press.h"

#include "engine/core/node.h"

namespace {

constexpr float kPressedScale = 0.9f;
const engine::Color3B kPressedColor(180, 180, 180);

}  // namespace

bool showButtonPress(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  switch (type) {
    case engine::ui::TouchEventType::BEGAN:
      if (button) {
        button->setScale(kPressedScale);
        button->setColor(kPressedColor);
      }
      return false;
    case engine::ui::TouchEventType::MOVED: return false;
    case engine::ui::TouchEventType::ENDED:
    case engine::ui::TouchEventType::CANCELED:
      if (button) {
        button->setScale(1.0f);
        button->setColor(engine::Color3B::WHITE);
      }
      return type == engine::ui::TouchEventType::ENDED;
  }
  return false;
}
