// The least forms of the home scene's items, screens and popups whose own
// work has not landed, the scheduler's start and the chooser's last choice.
#include "game/home/home_item_standins.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/guide/layer_guide.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa_view.h"

void GameVillaScreen::onEnter() {
  engine::Node::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(this, "show_villa_view",
                                                         [](engine::Ref*) { GameVillaView::openOnHome(); });
}

void GameVillaScreen::onExit() {
  engine::NotificationCenter::getInstance()->removeObserver(this, "show_villa_view");
  engine::Node::onExit();
}

StandInScreen* StandInScreen::create(const std::string& className) {
  return engine::createAutoreleasedWith<StandInScreen>(&StandInScreen::initWithName, className);
}

bool StandInScreen::initWithName(const std::string& className) {
  if (!engine::Layer::init()) return false;
  className_ = className;
  return true;
}
