// The merge game's chests as the rest of the game grants them: one stored
// count per chest kind. The chests' screen comes with the merge game's own work.
#pragma once

class ItemBlueChest final {
 public:
  ItemBlueChest() = delete;
  // "merge_chest_count" + kind += amount.
  static void addChests(int amount, int kind);
  static int getChests(int kind);
};
