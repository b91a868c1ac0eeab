// The shell tower's icon on the home map: shown only while the run lasts, its
// countdown ticking every second, a badge once ten tickets are ready. Made and
// bound by the home scene, owned by the scene it adds itself to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class NodeShellIcon final : public engine::Layer {
 public:
  static NodeShellIcon* create();
  ~NodeShellIcon() override;

  const char* getTypeName() const override { return "NodeShellIcon"; }

  // Sets the icon up on its holder and adds itself to the home scene as "LayerShellIcon".
  void bindNode(engine::Node* holder, engine::Node* home);
  // The badge, the holder's visibility and the countdown of the time left.
  void refresh();
  void onSecondTick(float elapsed);
  // The usual press look; a release opens the tower screen over the home scene.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::Node* home_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> badge_;
};
