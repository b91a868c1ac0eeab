// The flower sale's icon on the home map: shown while the sale runs, with its
// countdown; a tap opens the sale popup. The home scene makes it, binds it and
// owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class FlowerSaleIcon final : public engine::Node {
 public:
  static FlowerSaleIcon* create();
  const char* getTypeName() const override { return "FlowerSaleIcon"; }

  // Keeps the holder, holds its animation on frame 0, joins the parent as
  // "FlowerSaleIcon", draws itself and redraws once a second.
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* iconButton = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
};
