// The album's state: the reached and claimed bits of every (family, level)
// pair, their stored text, the reward levels and the badge count.
#include "game/merge/layer_merge_set.h"

#include <algorithm>
#include <charconv>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/split_string.h"
#include "game/merge/layer_merge_build.h"

namespace {

constexpr const char* kUnlockKey = "merge_item_unlock";
constexpr const char* kClaimKey = "merge_item_claim";
constexpr const char* kChanged = "merge_chest_count_change";
constexpr GameItem kChestLevelItem = 32;
constexpr int kFirstTableLevel = 5;
constexpr int kPlainReward = 500;

// The leading digits decide: "1", "01" and "1x" read as set, "10", "x" and " 1" as clear, since
// from_chars skips no blanks. A number too large for an int is clear too.
bool readsOne(const std::string& piece) {
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  return error == std::errc() && end != piece.data() && value == 1;
}

// The size doubles as the loaded mark: parseBits returns at least kBits entries, so a loaded list
// is not read again, and a cleared one is read on its next use.
void ensureLoaded(std::vector<bool>& bits, const char* key) {
  if (bits.size() >= static_cast<std::size_t>(LayerMergeSet::kBits)) return;
  bits = LayerMergeSet::parseBits(engine::KeyValueStore::getInstance()->getStringForKey(key, ""));
}

void save(const std::vector<bool>& bits, const char* key) {
  engine::KeyValueStore::getInstance()->setStringForKey(key, LayerMergeSet::formatBits(bits));
}

bool bitAt(const std::vector<bool>& bits, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < bits.size() && bits[static_cast<std::size_t>(index)];
}

}  // namespace

std::vector<bool> LayerMergeSet::unlocks;
std::vector<bool> LayerMergeSet::claims;

// The rows stand for levels 5 to 16. The first is a number of pieces of kChestLevelItem, the
// others are coins.
const std::array<int, 12> LayerMergeSet::rewardTable = {1,     1800,  2500,  5000,   8000,   12000,
                                                        22000, 45000, 80000, 150000, 280000, 600000};

std::vector<bool> LayerMergeSet::parseBits(const std::string& text) {
  std::vector<bool> bits;
  for (const std::string& piece : splitString(text, "*", false)) bits.push_back(readsOne(piece));
  if (bits.size() < static_cast<std::size_t>(kBits)) bits.resize(kBits, false);
  return bits;
}

// Bits 1, 0, 1 become "1*0*1"; 272 bits take 543 characters, just within the reserved 544.
std::string LayerMergeSet::formatBits(const std::vector<bool>& bits) {
  std::string text;
  text.reserve(bits.size() * 2);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (i) text += '*';
    text += bits[i] ? '1' : '0';
  }
  return text;
}

// Levels count from 1, so family 1 level 1 is bit 18 and family 15 level 16 is bit 271, the last
// one. Callers must test for -1 before they index a list.
int LayerMergeSet::pairIndex(MergeItemType family, int level) {
  if (family < 0 || family >= kMergeFamilyCount || level < 1) {
    ENGINE_LOG_WARN("merge album: pair (%d, %d) refused, no such family or level", family, level);
    return -1;
  }
  const int index = family * kLevelsPerFamily + level;
  // The last family's levels beyond 16 have no bit: ignored without a word.
  return index < kBits ? index : -1;
}

void LayerMergeSet::loadUnlocks() {
  unlocks = parseBits(engine::KeyValueStore::getInstance()->getStringForKey(kUnlockKey, ""));
}
// Writes the list as it is in memory, so it has to be loaded first; an unloaded one would replace
// the stored bits with nothing.
void LayerMergeSet::saveUnlocks() { save(unlocks, kUnlockKey); }
void LayerMergeSet::loadClaims() {
  claims = parseBits(engine::KeyValueStore::getInstance()->getStringForKey(kClaimKey, ""));
}
void LayerMergeSet::saveClaims() { save(claims, kClaimKey); }

// The list is loaded before the bit is compared or set, as an unloaded one has no entry at that
// index. The save comes before the notification, so an observer that recounts the rewards finds
// memory and store already agreeing.
void LayerMergeSet::unlockMergeCollectionItem(MergeItemType family, int level, bool flag) {
  const int index = pairIndex(family, level);
  if (index < 0) return;
  ensureLoaded(unlocks, kUnlockKey);
  if (unlocks[static_cast<std::size_t>(index)] == flag) return;
  unlocks[static_cast<std::size_t>(index)] = flag;
  saveUnlocks();
  engine::NotificationCenter::getInstance()->postNotification(kChanged);
}

bool LayerMergeSet::isMergeItemUnlocked(MergeItemType family, int level) {
  const int index = pairIndex(family, level);
  if (index < 0) return false;
  ensureLoaded(unlocks, kUnlockKey);
  return bitAt(unlocks, index);
}

// Posts no notification, unlike a change of the reached bit.
void LayerMergeSet::setClaimed(MergeItemType family, int level, bool flag) {
  const int index = pairIndex(family, level);
  if (index < 0) return;
  ensureLoaded(claims, kClaimKey);
  claims[static_cast<std::size_t>(index)] = flag;
  saveClaims();
}

bool LayerMergeSet::isClaimed(MergeItemType family, int level) {
  const int index = pairIndex(family, level);
  if (index < 0) return false;
  ensureLoaded(claims, kClaimKey);
  return bitAt(claims, index);
}

// The index is one below the level: 2 is level 3, and 4 to 16 are levels 5 to 17.
bool LayerMergeSet::isRewardLevel(int index) { return index == 2 || (index >= 4 && index <= 16); }

// The loop counts cells from 0 while the bit functions take levels from 1, hence i + 1. Each
// family stops at its own highest level.
int LayerMergeSet::countClaimableRewards() {
  int count = 0;
  for (MergeItemType family = kFirstFamily; family <= kLastFamily; ++family)
    for (int i = 0; i < NodeMergeItem::maxLevels[static_cast<std::size_t>(family)]; ++i)
      if (isRewardLevel(i) && isMergeItemUnlocked(family, i + 1) && !isClaimed(family, i + 1)) ++count;
  return count;
}

// The clamp keeps the index inside the four heights: building 4 or above gets 6806, a negative one
// 3699.
int LayerMergeSet::getScrollHeight() {
  const int building =
      std::clamp(LayerMergeBuild::getCurrentBuilding(), 0, static_cast<int>(kScrollHeights.size()) - 1);
  return kScrollHeights[static_cast<std::size_t>(building)];
}

// Level 3 lies before the table and pays the plain 500 coins, level 5 pays one kChestLevelItem,
// level 6 pays 1800 coins and level 16 pays 600000. A level past the table falls back to the plain
// reward as well.
ItemStore::Item LayerMergeSet::rewardOf(int level) {
  const int row = level - kFirstTableLevel;
  if (row < 0 || row >= static_cast<int>(rewardTable.size())) return {ItemStore::kCoins, kPlainReward};
  return {level == kFirstTableLevel ? kChestLevelItem : ItemStore::kCoins, rewardTable[static_cast<std::size_t>(row)]};
}

// Clearing the loaded lists also takes them below kBits, so the next query or change goes back to
// the store.
void LayerMergeSet::resetEvent() {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey(kClaimKey, "");
  store->setStringForKey(kUnlockKey, "");
  unlocks.clear();
  claims.clear();
}
