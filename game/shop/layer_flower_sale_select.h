// The flower sale's option picker: the options of one choice slot of one
// offer, opened at the slot that was touched. A choice is stored at once and
// the sale popup redrawn; the dimmed background closes it without a choice.
// The home scene owns it.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class LayerFlowerSaleSelect final : public engine::Layer {
 public:
  static LayerFlowerSaleSelect* create();
  const char* getTypeName() const override { return "LayerFlowerSaleSelect"; }
  bool init() override;
  // Options (tags 0..3) and the background (tag 5).
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Set by the sale popup before it makes the picker.
  static inline int index = 0;
  static inline int subIndex = 0;
  static inline engine::Vec2 pos;

  static constexpr int kOptionSlots = 4;
  static constexpr int kTagBackground = 5;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::Node* panelA = nullptr;
  engine::Node* panelB = nullptr;
  std::array<engine::Node*, kOptionSlots> optionsA{};
  std::array<engine::Node*, kOptionSlots> optionsB{};
  std::array<engine::Node*, kOptionSlots> badgesA{};
  std::array<engine::Node*, kOptionSlots> badgesB{};

 private:
  bool closing_ = false;
};
