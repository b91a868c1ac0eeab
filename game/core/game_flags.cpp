/*
 * Keeps one process-wide flag, false until set, and asks LevelStore afresh each time the level
 * gate is queried.
 */
#include "game/core/game_flags.h"

#include "game/level/level_store.h"

namespace {

bool tallScreen = false;

}  // namespace

void setTallScreen(int value) { tallScreen = value != 0; }

bool isTallScreen() { return tallScreen; }

bool isLevelAtLeastTen() { return LevelStore::getCurrentLevel() >= 10; }

bool isShowVillaFirst() { return false; }
