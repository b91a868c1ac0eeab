// The current level: the one persistent member of the level store, read from the
// key-value store at every call.
#include <algorithm>

#include "game/core/settings.h"
#include "game/level/level_store.h"

int LevelStore::getCurrentLevel() {
  return std::clamp(getIntSetting(kLevelIdKey, kFirstLevel), kFirstLevel, kLastLevel);
}

void LevelStore::setCurrentLevel(int level) { setIntSetting(kLevelIdKey, level); }

bool LevelStore::isOddLevelDecade() { return (getCurrentLevel() / 10) % 2 == 1; }
