// The star tournament's icon on the home map: the contest's countdown and a
// badge with the player's place; a tap opens the board. Hidden, not removed,
// while no contest runs. The home scene binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class TournamentIcon final : public engine::Node {
 public:
  static TournamentIcon* create();
  const char* getTypeName() const override { return "TournamentIcon"; }
  ~TournamentIcon() override;

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onSecondTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* holder() const { return holder_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }
  engine::ui::Text* countdown() const { return countdown_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* badgeLabel() const { return badgeLabel_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
};
