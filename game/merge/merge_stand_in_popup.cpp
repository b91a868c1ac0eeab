/*
 * Shows a name in the middle of the visible area and waits for one touch to dismiss the layer.
 */
#include "game/merge/merge_stand_in_popup.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/layer.h"
#include "engine/labels/label.h"

void makeStandInPopup(engine::Layer* layer, const char* name) {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  if (engine::Label* label = engine::Label::createWithSystemFont(name, "", 30)) {
    label->setPosition(size.width / 2, size.height / 2);
    layer->addChild(label);
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Accepting every touch, wherever it lands, is what makes onTouchEnded arrive; with swallowing
  // on, it also keeps the touch from listeners below.
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [layer](engine::Touch*, engine::Event*) { layer->removeFromParent(); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}
