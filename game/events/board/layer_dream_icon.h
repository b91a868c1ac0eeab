// The Dream Dash icon on the home map: shown while a run is on, with the run's
// countdown and a badge of the dice the player can roll. A tap opens the track
// until its guide has been seen, then the board. The home scene makes it,
// binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class LayerDreamIcon final : public engine::Node {
 public:
  static LayerDreamIcon* create() { return engine::createAutoreleased<LayerDreamIcon>(); }
  const char* getTypeName() const override { return "LayerDreamIcon"; }
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* iconButton = nullptr;
  engine::Node* badge = nullptr;
  engine::ui::Text* badgeLabel = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
};
