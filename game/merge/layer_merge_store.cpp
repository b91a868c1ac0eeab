#include "game/merge/layer_merge_store.h"

#include "engine/core/ref.h"
#include "game/merge/merge_stand_in_popup.h"

LayerMergeStore* LayerMergeStore::create() { return engine::createAutoreleased<LayerMergeStore>(); }

bool LayerMergeStore::init() {
  if (!engine::Layer::init()) return false;
  makeStandInPopup(this, "LayerMergeStore");
  return true;
}
