// The merge game: its clock of 60-day runs with a 15-day pause (a run starts by
// itself the first time anyone asks, from level 23, resetting every merge key
// of the last run), the rule that opens it by itself from the home scene, and
// the full-screen layer that holds the board and every merge widget. The layer
// is added under "SceneMerge" to the node that opens it, which owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class NodeMergeItemInfo;
class ItemButtonStorage;
class LayerMergeBoard;

class SceneMerge final : public engine::Layer {
 public:
  static SceneMerge* create();
  const char* getTypeName() const override { return "SceneMerge"; }

  // Seconds left of the run; -1 below level 23 and in the pause after a run.
  static int getSecondsLeft();
  // Whether the home scene should open the merge game by itself now.
  static bool shouldAutoShow();
  // The reset of a new run, owner by owner in order, each writing only its own
  // keys; tickets, storage slots, the last opening and the guides stay.
  static void resetEvent();

  static constexpr int kRunSeconds = 5184000;
  static constexpr int kPauseSeconds = 1296000;
  static constexpr int kLowestLevel = 23;
  static constexpr int kAutoShowSpacing = 540;
  static constexpr int kAutoShowChests = 5;
  // A stored end this little past a whole run ahead is a clock step back, not a new run.
  static constexpr int kClockStepAllowance = 86400;

  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  NodeMergeItemInfo* getItemInfo() const { return itemInfo_; }
  ItemButtonStorage* getStorageButton() const { return storageButton_; }
  engine::Node* getItemInfoHolder() const { return itemInfoHolder_; }
  engine::Node* getCoinHolder() const { return coinHolder_; }
  LayerMergeBoard* getBoard() const { return board_; }
  engine::Timeline* getTimeline() const { return timeline_.get(); }

  static constexpr int kTagClose = 0;
  static constexpr int kTagHelp = 1;
  static constexpr int kTagShop = 2;

 private:
  NodeMergeItemInfo* itemInfo_ = nullptr;
  ItemButtonStorage* storageButton_ = nullptr;
  engine::Node* itemInfoHolder_ = nullptr;
  engine::Node* coinHolder_ = nullptr;
  LayerMergeBoard* board_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* root_ = nullptr;
  bool closing_ = false;
};
