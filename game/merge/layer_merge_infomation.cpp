#include "game/merge/layer_merge_infomation.h"

#include "engine/core/ref.h"
#include "game/merge/merge_stand_in_popup.h"

LayerMergeInfomation* LayerMergeInfomation::create() { return engine::createAutoreleased<LayerMergeInfomation>(); }

bool LayerMergeInfomation::init() {
  if (!engine::Layer::init()) return false;
  makeStandInPopup(this, "LayerMergeInfomation");
  return true;
}

void LayerMergeInfomation::setItem(MergeItemType family, int level) {
  family_ = family;
  level_ = level;
}
