// The Asia Journey's icon on the home map: shown while the run is on, with
// the time left and a badge of the rolls waiting (dice and the worth of full
// ticket bars). A touch adds a new board to the home scene. The home scene
// makes it, binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class AsiaJourneyIcon final : public engine::Node {
 public:
  static AsiaJourneyIcon* create() { return engine::createAutoreleased<AsiaJourneyIcon>(); }
  const char* getTypeName() const override { return "AsiaJourneyIcon"; }
  ~AsiaJourneyIcon() override;
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The rolls waiting: dice and three for every full bar of 12 tickets.
  static int rollsWaiting();

  engine::Node* holder() const { return holder_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* badgeLabel() const { return badgeLabel_.get(); }
  engine::ui::Text* countdown() const { return countdown_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
};
