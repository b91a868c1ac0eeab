// A small pointer node with its own timeline, rested on its first frame. No
// screen of the wonder deals shows it; it is kept for layouts that place one.
// Owned by the parent it joins.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

class WonderDealsArrow final : public engine::Node {
 public:
  static WonderDealsArrow* create();
  const char* getTypeName() const override { return "WonderDealsArrow"; }

  void bindNode(engine::Node* node, engine::Node* parent);
  void refresh();

  engine::Node* node() const { return node_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }

 private:
  engine::RefPtr<engine::Node> node_;
  engine::RefPtr<engine::Timeline> timeline_;
};
