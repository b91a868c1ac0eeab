// The fly layer of the board's added shots ("+n"): n bubbles fly from the
// layer's layout into the shooter, each one shot more for the running board.
// The board adds it under "LayerBubbleAddBubbles"; it removes itself 2/3 s
// after the last bubble arrived.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class LayerAddBubblesAnimation final : public engine::Layer {
 public:
  static LayerAddBubblesAnimation* create();

  const char* getTypeName() const override { return "LayerAddBubblesAnimation"; }
  bool init() override;

  // Shows "+n" and flies n bubbles into the shooter; below 1 only the label shows.
  void playAddBubbles(int n);

  // The label of the running group, null before playAddBubbles.
  engine::ui::Text* label() const { return label_.get(); }

  static constexpr float kStartDelay = 1.0f / 12.0f;

  // What each arriving bubble gives: set by the board that asked; unset, one shot on the running play board.
  std::function<void()> onShotArrived;

 private:
  void arrive(int index, int n);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> label_;
  engine::RefPtr<engine::Node> container_;
  std::vector<engine::RefPtr<engine::Node>> slots_;
};
