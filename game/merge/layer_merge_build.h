// The merge buildings: five buildings built one after the other in a merge
// run, each asking for a fixed list of (family, level) items. The state lives
// in statics and in the store ("merge_build_index", "merge_build_finished0".."4",
// "merge_build_all"); the building screen only shows it. The building being
// built also sets how many item families chests, level-ups and orders use.
// Until the building screen comes, the screen the guide opens is a plain layer,
// owned by its parent.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "game/merge/node_merge_item.h"

namespace engine {
class Node;
}

class LayerMergeBuild final : public engine::Layer {
 public:
  static LayerMergeBuild* create();
  const char* getTypeName() const override { return "LayerMergeBuild"; }

  static constexpr int kBuildings = 5;
  static constexpr int kPositions = 29;
  static constexpr int kLowestNeededLevel = 5;
  // Items required per building and the coins paid when one is finished.
  static const std::array<int, kBuildings> counts;
  static const std::array<int, kBuildings> rewardCoins;
  // Each building's pairs by position; only the first counts[b] are used.
  static const std::array<std::array<std::pair<MergeItemType, int>, kPositions>, kBuildings> buildItems;

  // Delivered flags of the building last loaded (at least kPositions of them).
  static std::vector<bool> finished;
  // The building the screen shows; readers clamp it to 0..4.
  static int selectIndex;

  // "merge_build_index"; a stored value below 0 reads as 0.
  static int getCurrentBuilding();
  static int getBuildIndex() { return getCurrentBuilding(); }
  // counts[current], or kPositions once the index is past the last building.
  static int getRequiredCount();
  // Delivered positions among the first counts[b]; 0 past the last building.
  static int getDeliveredCount();
  static int getDeliveredCount(int building);
  // The stored flags of a building: "1" fields are delivered, the rest not,
  // padded to kPositions, longer texts kept whole.
  static std::vector<bool> readDeliveredFlags(int building);
  static void loadDeliveredFlags(int building);
  // Writes `finished` to the current building's key.
  static void saveDeliveredFlags();
  // Whether the current building still needs the pair.
  static bool isItemNeeded(MergeItemType family, int level);
  // The position of the pair in a building's list, or -1.
  static int findPosition(int building, MergeItemType family, int level);
  static int getSelectedBuilding();
  static void setSelectedBuilding(int building) { selectIndex = building; }
  // The shown building is the current one and something can be delivered.
  static bool hasDeliverableItems();
  // Families 1..this are open to chests, level-ups and orders.
  static int getUnlockedFamilyCount();
  static int getOrderFamilyCount() { return getUnlockedFamilyCount(); }
  // Delivers position i of the current building: the board's item first, else
  // the storage's. False, with nothing stored, when the position is out of
  // range, already delivered, or neither holds its pair.
  static bool deliverPosition(int position);
  // Shows a building (0..4; others do nothing): its flags loaded and, with
  // rebuild, the deliverable list emptied and collected again.
  static void selectBuilding(int building, bool rebuild);
  // The finished current building's reward, when it is the shown one, no reward
  // popup (named by slot 3552) is in the parent and the run's rewards are not
  // all claimed ("merge_build_all" 0). True when it opened one.
  static bool openRewardIfFinished(engine::Node* parent);
  // "merge_build_all" 0, "merge_build_index" 0, "merge_build_finished0".."4" empty.
  static void resetEvent();
};
