// The thank-you popup after a delivered sale: the layout of the kind that was
// bought, a title and an OK button. It grants nothing (the delivery already
// has). Added by the delivery to the scene, which owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerPurchaseComplete final : public engine::Layer {
 public:
  static LayerPurchaseComplete* create();
  const char* getTypeName() const override { return "LayerPurchaseComplete"; }
  // Builds the popup for the kind in type.
  bool init() override;
  // The OK button: the usual press look; a release closes the popup.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* getRoot() const { return root_.get(); }

  // The sale kind (0..4) the next popup is built for; set by the delivery before it creates one.
  static inline int type = 0;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
