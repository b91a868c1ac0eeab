// The merge game's guide steps as the tutorial steps will offer them: each
// advances its progress key once; until the overlay's pages come the step is
// logged and recorded instead of shown.
#include <string>

#include "engine/system/log.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"

namespace {

// Moves the key from `from` to from + 1; true when it did.
bool advanceStep(const char* key, int from, const char* step) {
  if (getIntSetting(key, 0) != from) return false;
  setIntSetting(key, from + 1);
  ENGINE_LOG_INFO("guide step offered: %s", step);
  LayerGuide::recordedSteps.emplace_back(step);
  return true;
}

}  // namespace

bool LayerGuide::tryShowMergeGuideStep3(engine::Node*, engine::Node*) {
  return advanceStep("merge_guide", 2, "merge guide step 3");
}

bool LayerGuide::tryShowMergeBuyItemGuide(engine::Node*, engine::Node*) {
  return advanceStep("merge_buy_item_guide", 0, "merge buy item guide");
}

bool LayerGuide::tryShowMergeStorageGuide(engine::Node*) {
  return advanceStep("merge_storage_guide", 0, "merge storage guide");
}
