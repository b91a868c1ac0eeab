// The jigsaw's icon on the home map: shown only while the run lasts, its
// countdown ticking every second, a badge with the dice the screen will hold
// once opened. Made and bound by the home scene, owned by the scene it adds itself to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class JigsawIcon final : public engine::Node {
 public:
  static JigsawIcon* create();
  ~JigsawIcon() override;

  const char* getTypeName() const override { return "JigsawIcon"; }

  // Sets the icon up on its holder and adds itself to the home scene under the holder's name.
  void bindNode(engine::Node* holder, engine::Node* home);
  // The holder's visibility, the countdown and the dice badge.
  void refresh();
  void onSecondTick(float elapsed);
  // The usual press look; a release asks for the jigsaw screen.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* badgeLabel() const { return badgeCount_.get(); }
  engine::ui::Text* countdown() const { return countdown_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::Node* home_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeCount_;
};
