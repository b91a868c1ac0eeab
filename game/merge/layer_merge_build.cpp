#include "game/merge/layer_merge_build.h"

#include <string>

#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "game/core/settings.h"

namespace {

constexpr int kFamiliesAtFirst = 8;
constexpr int kBuildings = 5;
constexpr const char* kIndexKey = "merge_build_index";
constexpr const char* kAllKey = "merge_build_all";
constexpr const char* kFinishedKey = "merge_build_finished";

}  // namespace

int LayerMergeBuild::getUnlockedFamilyCount() { return kFamiliesAtFirst; }

bool LayerMergeBuild::isItemNeeded(MergeItemType, int) { return false; }

int LayerMergeBuild::getCurrentBuilding() { return getIntSetting(kIndexKey, 0); }

void LayerMergeBuild::resetEvent() {
  setIntSetting(kAllKey, 0);
  setIntSetting(kIndexKey, 0);
  for (int i = 0; i < kBuildings; ++i)
    engine::KeyValueStore::getInstance()->setStringForKey(kFinishedKey + std::to_string(i), "");
}

LayerMergeBuild* LayerMergeBuild::create() { return engine::createAutoreleased<LayerMergeBuild>(); }
