// The merge buildings: five buildings built one after the other in a merge
// run, each asking for a fixed list of (family, level) items. The state lives
// in statics and in the store ("merge_build_index", "merge_build_finished0".."4",
// "merge_build_all"); the building screen only shows it. The building being
// built also sets how many item families chests, level-ups and orders use.
// Until the building screen comes, the screen the guide opens is a plain layer,
// owned by its parent.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/merge/node_merge_item.h"

namespace engine {
class Node;
}

class LayerMergeBuild final : public engine::Layer {
 public:
  static LayerMergeBuild* create();
  ~LayerMergeBuild() override;
  const char* getTypeName() const override { return "LayerMergeBuild"; }
  bool init() override;
  // Redraws the shown building: reward, progress, badge, delivery panel, spots.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button of that tag does; item is the tapped
  // deliverable item's node for tag 10.
  void press(int tag, engine::Node* item = nullptr);
  void onSecondTick(float dt);
  // Tags the shown building's spots by their "family_level" names.
  void bindBuildingSpots();
  // Lays out the deliverable list in the container, the first three shown.
  void showDeliverableItems();
  engine::Node* createDeliverableItemNode(MergeItemType family, int level);
  // The x of item j of n in the container.
  static float getDeliverableItemX(int j, int n);
  // The open building screen; null when none lives.
  static LayerMergeBuild* current;

  static constexpr int kTagClose = 0;
  static constexpr int kTagHelp = 1;
  static constexpr int kTagPrevious = 2;
  static constexpr int kTagNext = 3;
  static constexpr int kTagOverview = 4;
  static constexpr int kTagEmpty = 5;
  static constexpr int kTagDeliver = 10;
  static constexpr int kMaxShownItems = 3;

  // What the screen shows, for the tests and the journal.
  const std::string& getRewardText() const { return rewardText_; }
  const std::string& getProgressText() const { return progressText_; }
  const std::string& getTimeText() const { return timeText_; }
  bool isBadgeShown() const { return badgeShown_; }
  bool isDeliveryShown() const { return deliveryShown_; }
  bool isEmptyStateShown() const { return emptyShown_; }
  bool isPreviousShown() const { return previousShown_; }
  bool isNextShown() const { return nextShown_; }
  engine::Node* getItemContainer() const { return container_.get(); }
  engine::Node* getBuildingPicture(int building) const;
  const std::vector<engine::RefPtr<engine::Node>>& getSpots() const { return spots_; }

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
  // rebuild, the deliverable list emptied and collected again. On the open
  // screen the pictures cross-fade; the building it shows already changes nothing.
  static void selectBuilding(int building, bool rebuild);
  // The finished current building's reward, when it is the shown one, no reward
  // popup (named by slot 3552) is in the parent and the run's rewards are not
  // all claimed ("merge_build_all" 0). True when it opened one.
  static bool openRewardIfFinished(engine::Node* parent);
  // "merge_build_all" 0, "merge_build_index" 0, "merge_build_finished0".."4" empty.
  static void resetEvent();

 private:
  void showBuilding(int building, bool rebuild);
  void deliver(engine::Node* item);
  void landDelivery(int position);
  void slideItems();
  void close(const char* sound);
  engine::Node* findSpot(int tag) const;
  void wire(engine::Node* node, int tag);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> infoPanel_;
  engine::RefPtr<engine::Node> rewardLabel_;
  engine::RefPtr<engine::Node> progressLabel_;
  engine::RefPtr<engine::Node> timeLabel_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::Node> previousButton_;
  engine::RefPtr<engine::Node> nextButton_;
  engine::RefPtr<engine::Node> deliveryPanel_;
  engine::RefPtr<engine::Node> emptyText_;
  engine::RefPtr<engine::Node> emptyButton_;
  engine::RefPtr<engine::Node> container_;
  std::array<engine::RefPtr<engine::Node>, kBuildings> pictures_;
  std::vector<engine::RefPtr<engine::Node>> spots_;
  std::string rewardText_;
  std::string progressText_;
  std::string timeText_;
  bool badgeShown_ = false;
  bool deliveryShown_ = false;
  bool emptyShown_ = false;
  bool previousShown_ = false;
  bool nextShown_ = false;
  bool closing_ = false;
};
