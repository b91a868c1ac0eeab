// The item icon until the item pictures come with the home screen's work: a
// named node per item with its amount in a child "Text".
#include <string>

#include "engine/ui/text.h"
#include "game/home/item_store.h"

engine::Node* ItemStore::createItemIcon(GameItem id, int count, int /*style*/, bool /*flag*/) {
  engine::Node* icon = engine::Node::create();
  icon->setName("item_icon" + std::to_string(id));
  engine::ui::Text* amount = engine::ui::Text::create();
  amount->setName("Text");
  amount->setString(std::to_string(count));
  icon->addChild(amount);
  return icon;
}
