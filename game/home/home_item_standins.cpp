// The least forms of the home scene's items, screens and popups whose own
// work has not landed, the scheduler's start and the chooser's last choice.
#include "game/home/home_item_standins.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/guide/layer_guide.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"

void ItemVillaCollectBar::bindNode(engine::Node* holder, engine::Node* parent, int) {
  if (holder) holder->setVisible(false);
  if (parent) parent->addChild(this);
}

void ItemVillaCollectBar::refresh(bool) {}

bool LayerChestOpen::init() {
  if (!engine::Layer::init()) return false;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
    ENGINE_LOG_INFO("chest popup: chest %d closed without collecting", chestKind);
    runAction(engine::RemoveSelf::create());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

StandInScreen* StandInScreen::create(const std::string& className) {
  return engine::createAutoreleasedWith<StandInScreen>(&StandInScreen::initWithName, className);
}

bool StandInScreen::initWithName(const std::string& className) {
  if (!engine::Layer::init()) return false;
  className_ = className;
  return true;
}
