// The quest reward popup: the items won from the level quest in a row; Collect
// stores them all in one store step, flies them to the counters (the coins
// summed into one flight) and closes, letting the home scene's popup chooser
// run again. Collect acts once. A popup
// that goes without a Collect (its scene replaced) grants what it holds as it
// goes, so a finished quest's reward is never lost. The popup's opener owns it.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
}


class LayerQuestReward final : public engine::Layer {
 public:
  static LayerQuestReward* create();
  ~LayerQuestReward() override;
  const char* getTypeName() const override { return "LayerQuestReward"; }
  bool init() override;

  // One reward icon placed at from, in the order of adding.
  void addRewardItem(GameItem item, int count, const engine::Vec2& from);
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
  // Stores every reward and starts the flights that show them.
  void grantAndShow();
  void closeStep();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  std::vector<engine::RefPtr<engine::Node>> icons_;
  std::vector<GameItem> items_;
  std::vector<int> counts_;
  bool collected_ = false;
};
