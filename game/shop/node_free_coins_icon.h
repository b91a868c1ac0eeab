// The home screen's free-coins icon: a badge with the watches left while a
// video is ready, or the countdown to the next watch; grey and disabled below
// level 31. A press opens the free-coins popup. Made and bound by the home
// scene, owned by the parent it binds to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class NodeFreeCoinsIcon final : public engine::Node {
 public:
  static NodeFreeCoinsIcon* create();
  ~NodeFreeCoinsIcon() override;

  const char* getTypeName() const override { return "NodeFreeCoinsIcon"; }

  bool init() override;
  // Sets the icon up on its holder and adds it to parent as "NodeFreeCoinsIcon".
  void bindNode(engine::Node* holder, engine::Node* parent);
  // Gives back due watches, then shows the watches left or the time to the next one.
  void refresh();
  void onSecondTick(float elapsed);
  // The usual press look; a release opens the free-coins popup beside the icon.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr int kMinLevel = 31;

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> label_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeCount_;
};
