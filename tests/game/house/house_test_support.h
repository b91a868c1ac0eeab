// Shared set-up of the house tests: a fresh building state read from the
// test's own store, and a stored "build_config" built from a few entries.
#pragma once

#include <map>
#include <string>

#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/level/level_store.h"

namespace house_test {

// Area and the items built per area (entry value by item), stored and read afresh.
inline void storeBuildConfig(int area, const std::map<int, int>& areaZero, const std::map<int, int>& areaOne = {}) {
  std::string text = std::to_string(area);
  for (int index = 1; index < LayerBuild::kConfigSize; ++index) {
    int value = 0;
    if (index >= 2 && index <= 20 && areaZero.count(index - 2)) value = areaZero.at(index - 2);
    if (index >= 21 && index <= 35 && areaOne.count(index - 21)) value = areaOne.at(index - 21);
    text += "*" + std::to_string(value);
  }
  setStringSetting("build_config", text);
  LayerBuild::configs.clear();
}

// The first `count` items of an area, each in style number 1.
inline std::map<int, int> firstItems(int count) {
  std::map<int, int> items;
  for (int item = 0; item < count; ++item) items[item] = 1;
  return items;
}

// The villa tests start from a closed villa at level 12 with the day's reward
// taken, so that a home scene opens nothing over the villa by itself.
inline void enterVillaTest() {
  loadLanguageTable();
  ItemVillaCollectBar::bShowVillaGift = false;
  GameVilla::isShow = false;
  LayerDailyReward::hasShow = true;
  LayerBuild::configs.clear();
  LevelStore::setCurrentLevel(12);
  SceneHome::fromType = EnterFromStartUp;
}

inline void leaveVillaTest() {
  ItemVillaCollectBar::bShowVillaGift = false;
  GameVilla::isShow = false;
  LayerDailyReward::hasShow = false;
  LayerBuild::configs.clear();
}

}  // namespace house_test
