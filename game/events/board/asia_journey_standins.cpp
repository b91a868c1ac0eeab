#include "game/events/board/asia_journey_standins.h"

#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "game/core/button_press.h"

namespace {

constexpr float kCloseSize = 80;

}  // namespace

LayerAsiaJourneyMain::~LayerAsiaJourneyMain() {
  if (close_) close_->addTouchEventListener(nullptr);
}

bool LayerAsiaJourneyMain::init() {
  if (!engine::Layer::init()) return false;
  engine::ui::Button* close = engine::ui::Button::create();
  close->setName("Button_close");
  close->setContentSize({kCloseSize, kCloseSize});
  close->setPosition({640, 1200});
  addChild(close);
  close_ = close;
  close->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
    if (showButtonPress(sender, type)) removeFromParent();
  });
  ENGINE_LOG_INFO("asia journey: building panel of building %d", buildingIndex);
  return true;
}

void AsiaJourneyTaskIcon::bindNode(engine::Node* holder, engine::Node*) {
  if (holder) holder->addChild(this);
}
