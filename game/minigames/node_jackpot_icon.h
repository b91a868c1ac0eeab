// The jackpot's icon on the home map: the run's countdown, the free drops
// owned, and the way onto the drop board. The home scene makes it, binds it to
// a holder of its layout and owns it as a child.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Ref;
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeJackpotIcon final : public engine::Layer {
 public:
  static NodeJackpotIcon* create();
  ~NodeJackpotIcon() override;
  const char* getTypeName() const override { return "NodeJackpotIcon"; }

  // Keeps the holder, joins the parent as "LayerJackpotIcon", turns five
  // tickets into a free drop, draws itself and redraws once a second.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // Badge, visibility and countdown.
  void refresh();
  void onTick(float dt);
  // The press look; a release opens the drop board.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::ui::Text> freeDropLabel;
  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::ui::Text> countdownLabel;
  engine::RefPtr<engine::Node> freeDropBadge;
  engine::RefPtr<engine::ui::Widget> iconButton;
  engine::RefPtr<engine::Timeline> timeline;
};
