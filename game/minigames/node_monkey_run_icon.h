// The monkey run's icon on the home map: shown while a run is on, with the
// run's countdown and, when the race level is payable, a badge with the race
// levels the tickets pay for. A tap opens the main popup. The home scene
// makes it, binds it to its holder and owns it.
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

class NodeMonkeyRunIcon final : public engine::Node {
 public:
  static NodeMonkeyRunIcon* create() { return engine::createAutoreleased<NodeMonkeyRunIcon>(); }
  const char* getTypeName() const override { return "NodeMonkeyRunIcon"; }
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::Node* badge = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
};
