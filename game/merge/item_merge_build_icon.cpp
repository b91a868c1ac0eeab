#include "game/merge/item_merge_build_icon.h"

#include "engine/core/ref.h"

std::vector<std::pair<MergeItemType, int>> ItemMergeBuildIcon::finishedItems;
std::vector<std::pair<MergeItemType, int>> ItemMergeBuildIcon::deliverableItems;

ItemMergeBuildIcon* ItemMergeBuildIcon::create() { return engine::createAutoreleased<ItemMergeBuildIcon>(); }

void ItemMergeBuildIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (parent) parent->addChild(this, 0, "ItemMergeBuildIcon");
}

void ItemMergeBuildIcon::addDeliverableItem(MergeItemType family, int level) {
  deliverableItems.emplace_back(family, level);
}

void ItemMergeBuildIcon::rebuildDeliverableItems() {}
