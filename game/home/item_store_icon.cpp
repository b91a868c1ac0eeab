// The item icon until the item pictures come with the home screen's work: a
// named node per item with its amount in a child "Text".
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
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

engine::Node* ItemStore::createRewardIcon(GameItem id, int count, int style, bool withCount, bool flag) {
  engine::Node* icon = createItemIcon(id, count, style, flag);
  if (!withCount)
    if (engine::Node* amount = icon->getChildByName("Text")) amount->setVisible(false);
  return icon;
}

void ItemStore::flyItemToCounter(engine::Node* icon) {
  constexpr float kRise = 400;
  icon->runAction(engine::Sequence::create(engine::MoveBy::create(kItemFlightSeconds, engine::Vec2(0, kRise)),
                                           engine::RemoveSelf::create()));
}
