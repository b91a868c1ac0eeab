// The chest opening popup of the home screen: a closed chest with three hidden
// rewards, rolled when the popup is made. The first press on its button opens
// the chest and reveals them; the second collects: the booster, the coins and
// the emptied chest are stored in one store step at that press, and the coins
// then fly to the home scene's coin counter. A popup that goes before collecting grants nothing and
// leaves the chest full. The chest icon adds it to the home scene under the
// name "layerChestOpen"; the scene graph owns it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

inline constexpr const char* kChestOpenName = "layerChestOpen";

class LayerChestOpen final : public engine::Layer {
 public:
  static LayerChestOpen* create();
  const char* getTypeName() const override { return "LayerChestOpen"; }
  // Builds the popup with its button hidden and rolls the three rewards.
  bool init() override;

  // 0 the level chest (blue), any other kind the star chest (purple): the
  // skeleton and its entry; the button shows 1.4 s later. The kind is also the
  // chest that the collecting press empties.
  void setChestKind(int kind);
  // The button: the press look; a release reveals, the next one collects.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr int kRewards = 3;
  GameItem getRewardItem(int slot) const { return rewardItems_[static_cast<std::size_t>(slot)]; }
  int getRewardCount(int slot) const { return rewardCounts_[static_cast<std::size_t>(slot)]; }
  bool isOpened() const { return opened_; }
  int getChestKind() const { return chestKind_; }
  engine::ui::Widget* getButton() const { return button_.get(); }
  engine::SkeletonAnimation* getChestSkeleton() const { return chestSkeleton_.get(); }

  // Times from setChestKind and from the first press.
  static constexpr float kButtonShowsAt = 1.4f;
  static constexpr float kRevealSeconds = 2.405f;
  static constexpr float kCollectRemovalSeconds = 0.33333f;

 private:
  void rollRewards();
  void reveal();
  void collect();
  void playBurst();
  void startSlot(int slot);
  void spendChest() const;

  bool opened_ = false;
  bool collected_ = false;
  int chestKind_ = 0;
  std::array<GameItem, kRewards> rewardItems_{};
  std::array<int, kRewards> rewardCounts_{};
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> buttonLabel_;
  engine::RefPtr<engine::Node> chestHolder_;
  std::array<engine::RefPtr<engine::Node>, kRewards> slots_;
  std::array<engine::RefPtr<engine::Node>, kRewards> iconHolders_;
  std::array<engine::RefPtr<engine::Node>, kRewards> shineHolders_;
  engine::RefPtr<engine::SkeletonAnimation> chestSkeleton_;
};
