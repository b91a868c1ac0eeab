#include "game/merge/item_set_icon.h"

#include "engine/core/ref.h"

ItemSetIcon* ItemSetIcon::create() { return engine::createAutoreleased<ItemSetIcon>(); }

void ItemSetIcon::bindNode(engine::Node*, engine::Node* parent) {
  if (parent) parent->addChild(this, 0, "ItemSetIcon");
}
