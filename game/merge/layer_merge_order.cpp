#include "game/merge/layer_merge_order.h"

#include "engine/system/key_value_store.h"

void LayerMergeOrder::resetEvent() {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey("merge_order_datas", "");
  store->setIntegerForKey("merge_order_end", 0);
}
