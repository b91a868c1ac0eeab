// The pointing hand of the board's first aiming lessons: a hand and a one-line
// hint panel, without dimming and without touches of its own. The board makes
// one while it is built; it is owned by the layer it is added to.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class LayerGuideHand final : public engine::Layer {
 public:
  static LayerGuideHand* create();
  const char* getTypeName() const override { return "LayerGuideHand"; }

  // Loads the hand's layout, lifted on a tall screen; hidden, the hand parked off screen.
  bool init() override;
  // Shows the layer with the text broken into `lines` lines and the text panel at y = textY; the hand stays put.
  void show(const std::string& text, int lines, float textY);
  // The hand at the point, 80 lower on a tall screen, so it lands on the same place as the lifted layer's content.
  void setHandPosition(const engine::Vec2& point);

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> rootTimeline;
  engine::RefPtr<engine::Node> textPanel;
  engine::RefPtr<engine::ui::Text> text;
  engine::RefPtr<engine::Node> hand;

  static constexpr engine::Vec2 kParkedHand{-1000, -1000};
};
