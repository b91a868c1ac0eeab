// The level pass's icon on the home map, from level 36 on: the progress in
// the current step, the number of rewards to claim and a red dot while any is
// due. A tap opens the pass. It redraws on "update_farm_pass_icon". The home
// scene makes it, binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine::ui {
enum class TouchEventType;
}

class LevelPassIcon final : public engine::Node {
 public:
  static LevelPassIcon* create();
  ~LevelPassIcon() override;
  const char* getTypeName() const override { return "LevelPassIcon"; }

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> holder;
};
