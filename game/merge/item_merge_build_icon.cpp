#include "game/merge/item_merge_build_icon.h"

#include <algorithm>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_storage.h"

namespace {
constexpr const char* kChanged = "merge_build_item_finish";
}  // namespace

std::vector<std::pair<MergeItemType, int>> ItemMergeBuildIcon::finishedItems;

ItemMergeBuildIcon* ItemMergeBuildIcon::create() { return engine::createAutoreleased<ItemMergeBuildIcon>(); }

void ItemMergeBuildIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (parent) parent->addChild(this, 0, "ItemMergeBuildIcon");
}

void ItemMergeBuildIcon::addDeliverableItem(MergeItemType family, int level) {
  const std::pair<MergeItemType, int> pair(family, level);
  if (!LayerMergeBuild::isItemNeeded(family, level)) return;
  if (std::find(finishedItems.begin(), finishedItems.end(), pair) == finishedItems.end()) finishedItems.push_back(pair);
}

void ItemMergeBuildIcon::removeDeliverableItem(MergeItemType family, int level) {
  const auto found = std::find(finishedItems.begin(), finishedItems.end(), std::make_pair(family, level));
  if (found == finishedItems.end()) return;
  finishedItems.erase(found);
  engine::NotificationCenter::getInstance()->postNotification(kChanged);
}

void ItemMergeBuildIcon::rebuildDeliverableItems() {
  const std::size_t before = finishedItems.size();
  finishedItems.clear();
  LayerMergeBoard::collectPlateItemsForBuild();
  LayerMergeStorage::offerDeliverableItems();
  if (finishedItems.size() != before) engine::NotificationCenter::getInstance()->postNotification(kChanged);
}
