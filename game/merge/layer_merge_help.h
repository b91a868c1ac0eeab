// The merge help popup: what the merge game is about, opened by the merge
// scene at the first visit and by its help button. On close the board offers
// the next guide step. Owned by the scene it is added to.
#pragma once

#include "game/merge/merge_help_popup.h"

class LayerMergeHelp final : public MergeHelpPopup {
 public:
  static LayerMergeHelp* create();
  const char* getTypeName() const override { return "LayerMergeHelp"; }
  bool init() override;
};
