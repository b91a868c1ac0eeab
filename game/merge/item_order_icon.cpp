#include "game/merge/item_order_icon.h"

#include "engine/core/ref.h"

ItemOrderIcon* ItemOrderIcon::create() { return engine::createAutoreleased<ItemOrderIcon>(); }

void ItemOrderIcon::bindNode(engine::Node*, engine::Node* parent) {
  if (parent) parent->addChild(this, 0, "ItemOrderIcon");
}
