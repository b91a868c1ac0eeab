#include "game/home/item_level_quest.h"

int ItemLevelQuest::tempCount = 0;

BubbleColors ItemLevelQuest::getTargetColor() { return BubbleColors::None; }

bool ItemLevelQuest::shouldAutoShow() { return false; }
