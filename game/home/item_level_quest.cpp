#include "game/home/item_level_quest.h"

#include "game/level/level_store.h"

int ItemLevelQuest::tempCount = 0;
bool ItemLevelQuest::willReward = false;

ItemLevelQuest* ItemLevelQuest::create() { return engine::createAutoreleased<ItemLevelQuest>(); }

void ItemLevelQuest::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (parent) parent->addChild(this);
  refresh();
}

void ItemLevelQuest::refresh() {
  if (holder_) holder_->setVisible(shouldAutoShow());
}

std::string ItemLevelQuest::getTargetIconPath() { return {}; }

BubbleColors ItemLevelQuest::getTargetColor() { return BubbleColors::None; }

bool ItemLevelQuest::shouldAutoShow() { return LevelStore::getCurrentLevel() >= kFirstLevel; }
