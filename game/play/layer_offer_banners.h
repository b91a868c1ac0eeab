// Two self-removing banners of the continue offer's family: "five moves left"
// and the bubble info popup. No flow of the game opens them at present; their
// opener owns them until they remove themselves.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerFiveMovesLeft final : public engine::Layer {
 public:
  static LayerFiveMovesLeft* create();
  const char* getTypeName() const override { return "LayerFiveMovesLeft"; }
  bool init() override;

  static constexpr float kShowSeconds = 2.5f;
};

class LayerBubbleInfoPopup final : public engine::Layer {
 public:
  static LayerBubbleInfoPopup* create();
  const char* getTypeName() const override { return "LayerBubbleInfoPopup"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr float kShowSeconds = 3.0f;

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
