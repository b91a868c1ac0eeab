// The level chest of the home scene: one win at a time toward 20 (fewer with
// the chest perk), then it opens the blue chest popup. Its count and goal are
// statics that the level-win popup fills; the icon is owned by its parent.
#pragma once

#include "game/home/item_chest_icon.h"

class ItemLevelChest final : public ItemChestIcon {
 public:
  static ItemLevelChest* create();
  ItemLevelChest();
  const char* getTypeName() const override { return "ItemLevelChest"; }
  bool init() override;

  // "level_chest_level" += n, kept within 0 .. levelsNeeded.
  static void addLevels(int n);
  // The stored wins, never below 0.
  static int getLevels();
  // The goal for a perk percentage: single precision, cut toward zero, halved on
  // stores of version 2 or less, never below 1.
  static int goalForPerk(int percent);

  // Wins needed to open the chest; 20 again whenever an icon is made.
  static inline int levelsNeeded = 20;
  static constexpr int kDefaultGoal = 20;

  // The chest popup collected this chest: one goal comes off the count.
  static void collect();
  static const Chest kChest;
  static constexpr int kChestKind = 0;

 protected:
  std::string iconName() const override;
  int count() const override { return getLevels(); }
  int goal() const override { return levelsNeeded; }
  void applyPerk(int percent) override { levelsNeeded = goalForPerk(percent); }
  ItemChestIcon* twin() const override;
};
