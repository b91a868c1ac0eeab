// The level chest of the home scene, filled by won levels. For now it holds
// the count of wins toward it; the chest's node comes with the home scene's own work.
#pragma once

class ItemLevelChest final {
 public:
  ItemLevelChest() = delete;

  // "level_chest_level" += n, kept within 0 .. levelsNeeded.
  static void addLevels(int n);
  // Empties an opened chest once its popup collects: the count less one goal, within 0 .. levelsNeeded.
  static void spendFullChest();

  // Wins needed to open the chest.
  static inline int levelsNeeded = 20;
};
