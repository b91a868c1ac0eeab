// The popup after a jigsaw dice pack was bought: it shows the pack's coins,
// items and dice and grants them as it opens, once. Its close posts nothing.
// Owned by the scene the purchase delivery adds it to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class LayerJigsawComplete final : public engine::Layer {
 public:
  static LayerJigsawComplete* create();
  const char* getTypeName() const override { return "LayerJigsawComplete"; }
  bool init() override;
  ~LayerJigsawComplete() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The message id (87..89) of the delivered pack; set before the popup is made.
  static inline int buyIndex = 0;

  engine::ui::Widget* closeButton() const { return close_.get(); }
  engine::ui::Text* diceLabel() const { return dice_.get(); }
  // The reward holder k (0..4); null when the layout lacks it.
  engine::Node* rewardSlot(int k) const;
  bool granted() const { return granted_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::ui::Widget> close_;
  engine::RefPtr<engine::ui::Text> dice_;
  bool granted_ = false;
  bool closing_ = false;
};
