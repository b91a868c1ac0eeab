#include "game/home/item_level_quest.h"

#include "engine/system/log.h"
#include "game/level/level_store.h"

namespace {
// The quest runs from level 20.
constexpr int kLastLevelWithoutQuest = 19;
}  // namespace

int ItemLevelQuest::tempCount = 0;
bool ItemLevelQuest::willReward = false;

std::string ItemLevelQuest::getTargetIconPath() { return {}; }

BubbleColors ItemLevelQuest::getTargetColor() { return BubbleColors::None; }

bool ItemLevelQuest::shouldAutoShow() { return LevelStore::getCurrentLevel() > kLastLevelWithoutQuest; }

void ItemLevelQuest::showBubbleTip(engine::Node* /*item*/) { ENGINE_LOG_INFO("level quest: tip shown"); }
