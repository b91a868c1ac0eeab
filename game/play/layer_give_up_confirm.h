// The give-up confirmation: before the level is given up it shows, item by
// item, the event progress collected in the level that would be lost. Acts on
// the first release only. The popup's opener owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}
class BoardInterface;

class LayerGiveUpConfirm final : public engine::Layer {
 public:
  static LayerGiveUpConfirm* create();
  const char* getTypeName() const override { return "LayerGiveUpConfirm"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Some event count of the running level (merge, magic-pair, wish-wheel or
  // treasure-express tickets, or the level quest) is above 0. Stars alone never count.
  static bool hasProgressToLose();

  // The item layouts shown in the row, in their order.
  int shownItems = 0;
  // The board a reopened continue offer serves; handed on by the popup that opened this one.
  BoardInterface* board = nullptr;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool chosen_ = false;
};
