// The villa star balance in a top bar: the home screen's and the area-building
// screen's. The villa game finds it by its node name and refreshes it when the
// balance changes. A plain node owned by the parent it is bound to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"

class ItemVillaEntry final : public engine::Node {
 public:
  static ItemVillaEntry* create();
  const char* getTypeName() const override { return "ItemVillaEntry"; }

  // Holds the holder's layout at its first frame, joins parent under its fixed name and shows the balance.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The star label reads GameVilla::getStarCount.
  void refresh();

 private:
  engine::Node* holder_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> starLabel_;
};
