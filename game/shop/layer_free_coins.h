// Free coins by video: the popup that rolls three rewards (coins, sometimes a
// booster), shows the watches used and asks for a rewarded video; and the
// watches themselves, four that come back one per full hour once all are used.
// The popup is added by the free-coins icon to its parent, which owns it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine::ui {
class Text;
}

class LayerFreeCoins final : public engine::Layer {
 public:
  static LayerFreeCoins* create();
  ~LayerFreeCoins() override;

  const char* getTypeName() const override { return "LayerFreeCoins"; }

  bool init() override;
  // The watches used, the countdown to the next one and the buttons' states.
  void refresh();
  void onSecondTick(float elapsed);
  // Rolls new rewards into the slots; with a watch and a video at hand the reveal plays after the delay.
  void rollRewards(float delay);
  // Close (tag 0), watch (tag 1) and reroll (tag 2): the usual press look; a release acts.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Watches left, 0..4 ("free_coins_w_times", a stored value outside read clamped).
  static int getWatches();
  // Gives back the watches that are due: one per full hour of the regain clock.
  static void refreshFreeCoinsWatches();
  // Watches + delta within 0..4; using the last one starts the regain clock now.
  static void changeFreeCoinsWatches(int delta);
  // Start of the running regain hour ("free_coins_add_start_time"); 0 while none runs.
  static int getRegainStart();

  // What the home scene does for a watched free-coins video: the reward popup
  // pays the current rewards and an open popup rolls new ones.
  static void onVideoWatched(engine::Node* homeScene);

  engine::Node* getRoot() const { return root_.get(); }
  engine::Timeline* getTimeline() const { return timeline_.get(); }

  static constexpr int kSlots = 3;
  static constexpr int kMaxWatches = 4;
  static constexpr int kRegainSeconds = 3600;
  // The rewards on offer, shared with the reward popup: the item and the amount of each slot.
  static inline std::array<GameItem, kSlots> items{ItemStore::kCoins, ItemStore::kCoins, ItemStore::kCoins};
  static inline std::array<int, kSlots> counts{1000, 1000, 1000};

  static constexpr int kTagClose = 0;
  static constexpr int kTagWatch = 1;
  static constexpr int kTagReroll = 2;

 private:
  void reveal();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> watchButton_;
  engine::RefPtr<engine::ui::Text> watchLabel_;
  engine::RefPtr<engine::ui::Widget> rerollButton_;
  std::array<engine::RefPtr<engine::Node>, kMaxWatches> indicators_;
  engine::RefPtr<engine::ui::Text> counter_;
  std::array<engine::RefPtr<engine::Node>, kSlots> slots_;
  engine::RefPtr<engine::Node> effectHolder_;
  engine::RefPtr<engine::Node> countdownBox_;
  engine::RefPtr<engine::ui::Text> countdownText_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  bool closing_ = false;
};
