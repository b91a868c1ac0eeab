// The merge buildings. For now only what the board, the items and a new run
// ask of them: eight families open, no item needed, the building index and
// the reset of its keys. The building screen comes with the buildings' own work;
// until then it is a plain layer that the guide opens, owned by its parent.
#pragma once

#include "engine/core/layer.h"
#include "game/merge/node_merge_item.h"

class LayerMergeBuild final : public engine::Layer {
 public:
  static LayerMergeBuild* create();
  const char* getTypeName() const override { return "LayerMergeBuild"; }
  // The families that chests and level-ups draw from: 1..this.
  static int getUnlockedFamilyCount();
  // Whether the building being built still needs the pair.
  static bool isItemNeeded(MergeItemType family, int level);
  // "merge_build_index", the building being built (0..4).
  static int getCurrentBuilding();
  // "merge_build_all" 0, "merge_build_index" 0, "merge_build_finished0".."4" empty.
  static void resetEvent();
};
