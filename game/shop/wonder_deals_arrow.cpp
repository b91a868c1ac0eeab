/*
 * Ties a node to the timeline named by a name-table slot and holds it on frame 0; refresh returns
 * it there, and does nothing until bindNode has obtained a timeline.
 */
#include "game/shop/wonder_deals_arrow.h"

#include "engine/layout/layout_reader.h"
#include "game/core/name_table.h"

namespace {
constexpr int kSlotTimeline = 2559;
}  // namespace

WonderDealsArrow* WonderDealsArrow::create() { return engine::createAutoreleased<WonderDealsArrow>(); }

void WonderDealsArrow::bindNode(engine::Node* node, engine::Node* parent) {
  node_ = node;
  if (node) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotTimeline));
    if (timeline_) timeline_->runOn(node);
  }
  refresh();
  if (parent) parent->addChild(this, 0, "WonderDealsArrow");
}

void WonderDealsArrow::refresh() {
  if (timeline_) timeline_->gotoFrameAndPause(0);
}
