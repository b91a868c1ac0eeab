// The treasure wheel's icon on the home map: seen while a run goes on, with
// the run's countdown, redrawn once a second; a tap opens the wheel. The home
// scene makes it, binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine::ui {
enum class TouchEventType;
}

class TreasureWheelIcon final : public engine::Node {
 public:
  static TreasureWheelIcon* create();
  const char* getTypeName() const override { return "TreasureWheelIcon"; }

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onSecondTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
};
