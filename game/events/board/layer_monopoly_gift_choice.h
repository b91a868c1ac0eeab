// The twelve-building board's gift of square 12: four boxes with random
// items, three of which the player opens; collect pays the opened ones and
// hands back to the board. Owned by the board it is added to.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/home/item_store.h"

namespace engine {
class Node;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class LayerMonopolyGiftChoice final : public engine::Layer {
 public:
  static constexpr int kBoxes = 4;
  static constexpr int kPicks = 3;

  struct Box {
    ItemStore::Item item;
    bool opened = false;
    engine::Node* node = nullptr;
    engine::ui::Widget* button = nullptr;
    engine::RefPtr<engine::Timeline> timeline;
    engine::Node* flying = nullptr;
  };

  static LayerMonopolyGiftChoice* create();
  const char* getTypeName() const override { return "LayerMonopolyGiftChoice"; }
  bool init() override;
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type);
  void openBox(int index);
  void collect();

  std::array<Box, kBoxes> boxes{};
  int picks = 0;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Text* counterLabel = nullptr;
  engine::ui::Widget* collectButton = nullptr;

 private:
  void showPicks();
};
