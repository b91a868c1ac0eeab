// The quest reward popup: the items won from the level quest in a row. Each
// reward is stored as it is added, or was stored by the caller (the quest
// stores its rewards with the win), so a finished quest's reward is never lost; Collect flies them
// to the counters (the coins summed into one flight) and closes, letting the
// home scene's popup chooser run again. Collect acts once. The popup's opener
// owns it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
}

class HeldCoins;

class LayerQuestReward final : public engine::Layer {
 public:
  static LayerQuestReward* create();
  ~LayerQuestReward() override;
  const char* getTypeName() const override { return "LayerQuestReward"; }
  bool init() override;

  // Stores one reward and places its icon at from, in the order of adding.
  void addRewardItem(GameItem item, int count, const engine::Vec2& from);
  // Places the icon of a reward its caller stored: the popup shows and flies it only.
  void addStoredRewardItem(GameItem item, int count, const engine::Vec2& from);
  // Takes over coins its caller stored and held back from the counters; Collect flies them.
  void holdStoredCoins(std::unique_ptr<HeldCoins> coins);
  // Shows the popup and moves the icons into their row.
  void show();
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Slot i of a row of n items (1 to 3 laid out; more share the outer places).
  static engine::Vec2 getItemSlotPosition(int n, int i);

  const std::vector<engine::RefPtr<engine::Node>>& icons() const { return icons_; }

  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kIconScale = 1.2f;
  static constexpr float kCloseDelay = 1.0f;

 private:
  void collect();
  // Starts the flights that show the stored rewards.
  void showFlights();
  void closeStep();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  std::vector<engine::RefPtr<engine::Node>> icons_;
  std::vector<GameItem> items_;
  std::vector<int> counts_;
  bool collected_ = false;
  // The stored coins, held back from the counters until Collect flies them.
  std::unique_ptr<HeldCoins> coins_;
};
