#include "game/core/game_flags.h"

#include <algorithm>

#include "game/core/settings.h"

namespace {

bool tallScreen = false;

// The current level as the level store keeps it: "levelId", read clamped.
int currentLevel() { return std::clamp(getIntSetting("levelId", 1), 1, 3000); }

}  // namespace

void setTallScreen(int value) { tallScreen = value != 0; }

bool isTallScreen() { return tallScreen; }

bool isLevelAtLeastTen() { return currentLevel() >= 10; }

bool isShowVillaFirst() { return false; }
