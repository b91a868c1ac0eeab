#include "game/home/item_level_quest.h"

int ItemLevelQuest::tempCount = 0;
bool ItemLevelQuest::willReward = false;

std::string ItemLevelQuest::getTargetIconPath() { return {}; }

BubbleColors ItemLevelQuest::getTargetColor() { return BubbleColors::None; }

bool ItemLevelQuest::shouldAutoShow() { return false; }
