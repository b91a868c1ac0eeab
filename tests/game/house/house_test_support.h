// Shared set-up of the house tests: a fresh building state read from the
// test's own store, and a stored "build_config" built from a few entries.
#pragma once

#include <map>
#include <string>

#include "game/core/settings.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"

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

}  // namespace house_test
