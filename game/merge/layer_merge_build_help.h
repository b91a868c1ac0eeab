// The building help popup: what the buildings are about, a title and three
// texts. Opened by the building screen's help button. Owned by its parent.
#pragma once

#include "game/merge/merge_help_popup.h"

class LayerMergeBuildHelp final : public MergeHelpPopup {
 public:
  static LayerMergeBuildHelp* create();
  const char* getTypeName() const override { return "LayerMergeBuildHelp"; }
  bool init() override;
};
