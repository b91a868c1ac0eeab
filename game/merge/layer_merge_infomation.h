// The merge item information popup. For now it keeps the pair it is given and
// closes on a touch; its pages come with the popup's own work. Owned by its parent.
#pragma once

#include "engine/core/layer.h"
#include "game/merge/node_merge_item.h"

class LayerMergeInfomation final : public engine::Layer {
 public:
  static LayerMergeInfomation* create();
  const char* getTypeName() const override { return "LayerMergeInfomation"; }
  bool init() override;
  void setItem(MergeItemType family, int level);
  MergeItemType getFamily() const { return family_; }
  int getLevel() const { return level_; }

 private:
  MergeItemType family_ = kMergeNoItem;
  int level_ = 0;
};
