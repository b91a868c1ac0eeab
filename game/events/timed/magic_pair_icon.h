// The magic pair's icon on the home map: shown while a run is on, with the
// run's countdown and, when a stage is payable, a badge with the stages the
// tickets buy. A tap opens the event screen. The home scene makes it, binds it
// to its holder and owns it.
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

class MagicPairIcon final : public engine::Node {
 public:
  static MagicPairIcon* create() { return engine::createAutoreleased<MagicPairIcon>(); }
  const char* getTypeName() const override { return "MagicPairIcon"; }
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* iconButton = nullptr;
  engine::Node* badge = nullptr;
  engine::ui::Text* countdownLabel = nullptr;
};
