// The least forms of the home scene's items, screens and popups whose own
// work has not landed, the scheduler's start and the chooser's last choice.
#include "game/home/home_item_standins.h"

#include <string>

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/guide/layer_guide.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/layer_lives.h"
#include "game/home/scene_home.h"

StandInScreen* StandInScreen::create(const std::string& className) {
  return engine::createAutoreleasedWith<StandInScreen>(&StandInScreen::initWithName, className);
}

bool StandInScreen::initWithName(const std::string& className) {
  if (!engine::Layer::init()) return false;
  className_ = className;
  return true;
}
