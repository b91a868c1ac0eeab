/*
 * Keeps a run of five buildings as static functions over the key-value store: an index for the
 * current building and a text of delivered flags for each building. Fixed tables give the wanted
 * items, and a place in such a list is also the place of its flag. deliverPosition takes an item
 * from the board or storage, then saves its flag; openRewardIfFinished opens the reward once the
 * flags are complete. The index is only read and reset here, so moving on to the next building is
 * left to the reward popup.
 */
#include "game/merge/layer_merge_build.h"

#include <algorithm>
#include <string>

#include "engine/system/log.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "engine/core/node.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build_reward.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/merge_text.h"

namespace {

constexpr const char* kIndexKey = "merge_build_index";
constexpr const char* kAllKey = "merge_build_all";
constexpr const char* kFinishedKey = "merge_build_finished";
constexpr const char* kChanged = "merge_build_item_finish";
constexpr int kRewardSlot = 3552;
// Families open while each building is current; building 4 asks for families
// up to 14, so it opens 14 as well. Past the last building: the first value.
constexpr std::array<int, LayerMergeBuild::kBuildings> kFamilyCover = {8, 10, 12, 14, 14};

std::string finishedKey(int building) { return kFinishedKey + std::to_string(building); }

// getCurrentBuilding has no upper limit, so an index of 5 or more reaches its callers, which test
// it here before using it in the tables.
bool isBuilding(int building) { return building >= 0 && building < LayerMergeBuild::kBuildings; }

using Row = std::array<std::pair<MergeItemType, int>, LayerMergeBuild::kPositions>;

}  // namespace

const std::array<int, LayerMergeBuild::kBuildings> LayerMergeBuild::counts = {13, 15, 20, 23, 29};
const std::array<int, LayerMergeBuild::kBuildings> LayerMergeBuild::rewardCoins = {10000, 20000, 35000, 70000, 1000000};
// The order within a row is part of the saved data: flag i of a building stands for pair i, so
// moving a pair hands old flags to another item. Rows shorter than 29 are filled up with zero
// pairs, which is why searches stop at the building's count.
const std::array<Row, LayerMergeBuild::kBuildings> LayerMergeBuild::buildItems = {{
    {{{1, 5}, {1, 7}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {4, 6}, {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 8}, {5, 9}}},
    {{{6, 5},
      {5, 11},
      {6, 8},
      {6, 10},
      {2, 5},
      {2, 7},
      {2, 8},
      {3, 7},
      {3, 9},
      {3, 10},
      {5, 9},
      {4, 6},
      {4, 10},
      {1, 6},
      {1, 7}}},
    {{{6, 9},  {10, 8},  {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5},  {10, 6},
      {10, 9}, {10, 13}, {5, 5}, {5, 7}, {4, 5}, {4, 8},  {1, 6}, {9, 7}, {9, 10}, {9, 9}}},
    {{{6, 7},  {4, 5},  {6, 9}, {12, 10}, {5, 6},   {6, 12}, {2, 8}, {10, 10}, {3, 5},  {2, 6},  {3, 8}, {10, 5},
      {10, 6}, {10, 7}, {5, 9}, {12, 8},  {12, 14}, {4, 9},  {1, 7}, {9, 8},   {9, 11}, {11, 7}, {11, 9}}},
    {{{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7},  {3, 5},   {14, 14}, {14, 16}, {6, 6},
      {2, 7},  {3, 8},   {10, 8}, {5, 10},  {5, 11},  {12, 7}, {12, 9},  {12, 11}, {13, 8},  {4, 5},
      {4, 9},  {4, 10},  {1, 6},  {9, 11},  {9, 9},   {11, 6}, {13, 10}, {13, 13}, {13, 15}}},
}};

std::vector<bool> LayerMergeBuild::finished(LayerMergeBuild::kPositions, false);
int LayerMergeBuild::selectIndex = 0;

int LayerMergeBuild::getCurrentBuilding() { return std::max(0, getIntSetting(kIndexKey, 0)); }

int LayerMergeBuild::getRequiredCount() {
  const int current = getCurrentBuilding();
  return isBuilding(current) ? counts[current] : kPositions;
}

int LayerMergeBuild::getDeliveredCount() { return getDeliveredCount(getCurrentBuilding()); }

int LayerMergeBuild::getDeliveredCount(int building) {
  if (!isBuilding(building)) return 0;
  const std::vector<bool> flags = readDeliveredFlags(building);
  return static_cast<int>(std::count(flags.begin(), flags.begin() + counts[building], true));
}

std::vector<bool> LayerMergeBuild::readDeliveredFlags(int building) {
  std::vector<bool> flags;
  if (isBuilding(building)) {
    const std::string text = getStringSetting(finishedKey(building).c_str(), "");
    if (!text.empty())
      for (const std::string& field : splitString(text, "*", false)) flags.push_back(readLeadingInt(field) == 1);
  }
  if (flags.size() < kPositions) flags.resize(kPositions, false);
  return flags;
}

void LayerMergeBuild::loadDeliveredFlags(int building) { finished = readDeliveredFlags(building); }

// The text goes to the current building's key, whatever building the flags were loaded for, so put
// the current building's flags in first, as deliverPosition does. Flags true, false, true start
// the text as "1*0*1".
void LayerMergeBuild::saveDeliveredFlags() {
  const int current = getCurrentBuilding();
  if (!isBuilding(current)) return;
  if (finished.size() < kPositions) finished.resize(kPositions, false);
  std::string text;
  for (std::size_t i = 0; i < finished.size(); ++i) {
    if (i > 0) text += '*';
    text += finished[i] ? '1' : '0';
  }
  setStringSetting(finishedKey(current).c_str(), text);
}

// The same pair can sit at different places: (3, 7) is position 3 in building 0 and 7 in building
// 1, so a position means nothing without its building.
int LayerMergeBuild::findPosition(int building, MergeItemType family, int level) {
  if (!isBuilding(building)) return -1;
  for (int i = 0; i < counts[building]; ++i)
    if (buildItems[building][i] == std::make_pair(family, level)) return i;
  return -1;
}

bool LayerMergeBuild::isItemNeeded(MergeItemType family, int level) {
  // No list asks for a level below 5, so this skips the store read without changing the answer.
  if (level < kLowestNeededLevel) return false;
  const int current = getCurrentBuilding();
  if (!isBuilding(current)) return false;
  // The flags come from the store because the static copy may hold those of another building that
  // the screen shows.
  const std::vector<bool> flags = readDeliveredFlags(current);
  for (int i = 0; i < counts[current]; ++i)
    if (buildItems[current][i] == std::make_pair(family, level) && !flags[i]) return true;
  return false;
}

int LayerMergeBuild::getSelectedBuilding() {
  selectIndex = std::clamp(selectIndex, 0, kBuildings - 1);
  return selectIndex;
}

bool LayerMergeBuild::hasDeliverableItems() {
  return getSelectedBuilding() == getCurrentBuilding() && !ItemMergeBuildIcon::finishedItems.empty();
}

int LayerMergeBuild::getUnlockedFamilyCount() {
  const int current = getCurrentBuilding();
  return isBuilding(current) ? kFamilyCover[current] : kFamilyCover[0];
}

bool LayerMergeBuild::deliverPosition(int position) {
  const int current = getCurrentBuilding();
  if (!isBuilding(current) || position < 0 || position >= counts[current]) return false;
  std::vector<bool> flags = readDeliveredFlags(current);
  if (flags[position]) return false;
  const auto [family, level] = buildItems[current][position];
  // The list entry goes before the item is looked for, so a stale one disappears even when the
  // delivery fails.
  ItemMergeBuildIcon::removeDeliverableItem(family, level);
  const bool fromBoard = LayerMergeBoard::instance && LayerMergeBoard::instance->removeMergeBoardItem(family, level);
  const bool taken = fromBoard || LayerMergeStorage::removeStoredItem(family, level);
  if (!taken) {
    // A stale list entry: neither side holds the pair, so nothing is delivered.
    ENGINE_LOG_WARN("merge build: item %d_%d of building %d is on neither the board nor in storage", family, level,
                    current);
    return false;
  }
  // An item taken from storage leaves the board's list of owned items too,
  // so that the orders count what is left.
  if (!fromBoard && LayerMergeBoard::instance) LayerMergeBoard::instance->saveMergeBoard();
  // The flag is set only after the item was taken, and the static copy is replaced before saving
  // because saveDeliveredFlags writes from it.
  flags[position] = true;
  finished = flags;
  saveDeliveredFlags();
  engine::NotificationCenter::getInstance()->postNotification(kChanged);
  return true;
}

bool LayerMergeBuild::openRewardIfFinished(engine::Node* parent) {
  const int shown = getSelectedBuilding();
  // With an index past the last building this stops at the comparison, since the selected building
  // is held to 0..4; that also keeps counts[shown] in range.
  if (!parent || shown != getCurrentBuilding() || getDeliveredCount(shown) != counts[shown]) return false;
  const std::string name = getNameById(kRewardSlot);
  // After the last reward is claimed the index stays at 4 with its flags complete, so without the
  // second test the popup would open again.
  if (parent->getChildByName(name) || getIntSetting(kAllKey, 0) != 0) return false;
  LayerMergeBuildReward::rewardCoins = rewardCoins[shown];
  parent->addChild(LayerMergeBuildReward::create(), 0, name);
  return true;
}

void LayerMergeBuild::resetEvent() {
  // Only the store is cleared; the loaded flags and the selected building keep their values until
  // a building is loaded or selected again.
  setIntSetting(kAllKey, 0);
  setIntSetting(kIndexKey, 0);
  for (int i = 0; i < kBuildings; ++i) setStringSetting(finishedKey(i).c_str(), "");
}
