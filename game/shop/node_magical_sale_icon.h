// The magical sale's icon on the home map: shown while the sale runs, with its
// countdown and a particle that follows one node of the icon's animation. A
// tap opens the sale popup. The home scene makes it, binds it and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
class ParticleSystem;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeMagicalSaleIcon final : public engine::Node {
 public:
  static NodeMagicalSaleIcon* create();
  const char* getTypeName() const override { return "NodeMagicalSaleIcon"; }

  // Keeps the holder, loops its animation, joins the parent as
  // "NodeMagicalSaleIcon", adds the particle and ticks every 1/60 s.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The holder shows while the sale runs, with the countdown.
  void refresh();
  // The particle follows its node, then refresh.
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* iconButton = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
  engine::Node* followed = nullptr;
  engine::ParticleSystem* particles = nullptr;
};
