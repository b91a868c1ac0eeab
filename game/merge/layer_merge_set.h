// The merge collection album: which (family, level) pairs the player has
// reached on the board and which album rewards are claimed, kept as two
// 272-bit lists ("merge_item_unlock", "merge_item_claim"), and the album
// popup that shows every family and pays the rewards of its reward levels.
// The lists are static and load on first use; the popup is owned by the
// merge panel it is added to under "LayerMergeSet".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"
#include "game/merge/node_merge_item.h"

class LayerMergeSet final : public engine::Layer {
 public:
  // 16 families of 17 levels: pair index family * 17 + level.
  static constexpr int kLevelsPerFamily = 17;
  static constexpr int kBits = kMergeFamilyCount * kLevelsPerFamily;

  static std::vector<bool> unlocks;
  static std::vector<bool> claims;

  // Sets the pair's reached bit to flag; a change saves the list and posts
  // "merge_chest_count_change", an equal bit does nothing.
  static void unlockMergeCollectionItem(MergeItemType family, int level, bool flag);
  static bool isMergeItemUnlocked(MergeItemType family, int level);
  // Sets the claim bit and saves the claims, whether it changed or not.
  static void setClaimed(MergeItemType family, int level, bool flag);
  static bool isClaimed(MergeItemType family, int level);
  // A 0-based cell index of 2 or 4..16 pays a reward.
  static bool isRewardLevel(int index);
  // Reached, reward-level and unclaimed pairs of families 1..15.
  static int countClaimableRewards();
  // The album's scroll height for the building being built.
  static int getScrollHeight();
  // A new run: both stored lists empty, and the loaded ones too, so that no
  // pair of the last run stays reached in memory.
  static void resetEvent();

  static void loadUnlocks();
  static void saveUnlocks();
  static void loadClaims();
  static void saveClaims();
  // The stored form: a piece counts as set only when it reads 1; filled up with
  // clear bits to 272, a longer list kept whole.
  static std::vector<bool> parseBits(const std::string& text);
  static std::string formatBits(const std::vector<bool>& bits);
  // The pair's index, or -1 (logged) for a family outside 0..15 or a level below 1.
  static int pairIndex(MergeItemType family, int level);

  // The reward of an item level: item 32 at level 5, coins otherwise.
  static ItemStore::Item rewardOf(int level);
  static const std::array<int, 12> rewardTable;
  static constexpr std::array<int, 4> kScrollHeights = {3699, 4694, 5687, 6806};

  // The popup.
  static LayerMergeSet* create();
  const char* getTypeName() const override { return "LayerMergeSet"; }
  bool init() override;
  // Every family container's cells and reward rows from the lists.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void close();

  static constexpr int kFirstFamily = 1;
  static constexpr int kLastFamily = 15;
  engine::Node* getFamilyContainer(MergeItemType family) const;
  engine::ui::ScrollView* getScrollView() const { return scroll_.get(); }
  engine::Node* getContent() const { return content_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  engine::Node* content_ = nullptr;
  std::array<engine::Node*, kLastFamily + 1> families_{};
  bool closing_ = false;
};
