// The monthly pass's VIP offer: the VIP rewards of the steps already reached
// and of those still to come, summed per item, with tips on the perk items,
// and the buy button of the VIP track. Owned by the node it is added to; the
// purchase delivery removes it.
#pragma once

#include <map>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerMonthlyPassUnlock final : public engine::Layer {
 public:
  static LayerMonthlyPassUnlock* create();
  const char* getTypeName() const override { return "LayerMonthlyPassUnlock"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void refresh() {}

  // The VIP rewards summed by item, of the reached steps or of those to come;
  // the perk bundle counts for each of the four perks.
  static std::map<GameItem, int> vipSums(bool reached);
  // An item's icon with its amount label moved to the left of the icon.
  static engine::Node* makeRewardIcon(GameItem item, int amount);

  engine::Node* panel() const { return panel_.get(); }
  engine::Node* tip() const { return tip_.get(); }

 private:
  void fillPanel(engine::Node* panel, const std::map<GameItem, int>& sums);
  void showTip(engine::Node* button, int tag);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
