/*
 * Shows a posted text on a tip node: showFlatTip stores the string in a static and posts a
 * notification, and a bound tip reads that static in onShowTips. bindNode has to run first, since
 * it finds the text, starts the timeline and registers the observer.
 */
#include "game/merge/node_merge_tip_flat.h"

#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotTimeline = 3509;
constexpr int kLastFrame = 87;
constexpr int kZOrder = 10;

}  // namespace

std::string NodeMergeTipFlat::contentString;

NodeMergeTipFlat* NodeMergeTipFlat::create() { return engine::createAutoreleased<NodeMergeTipFlat>(); }

// The observer was registered with this object as its target, so it has to go before the object
// does.
NodeMergeTipFlat::~NodeMergeTipFlat() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void NodeMergeTipFlat::bindNode(engine::Node* layoutNode, engine::Node* scene) {
  layoutNode_ = layoutNode;
  if (layoutNode) {
    layoutNode->setLocalZOrder(kZOrder);
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, layoutNode);
    // Parked on the frame where play also ends, so the tip rests in the same state before and
    // after a showing.
    if (timeline_) timeline_->gotoFrameAndPause(kLastFrame);
    text_ = layoutNode->getChildByName<engine::ui::Text>("Text");
  }
  if (scene) scene->addChild(this, 0, "ItemTips");
  engine::NotificationCenter::getInstance()->addObserver(this, &NodeMergeTipFlat::onShowTips, kMergeShowTips);
}

void NodeMergeTipFlat::showFlatTip(const std::string& text) {
  contentString = text;
  engine::NotificationCenter::getInstance()->postNotification(kMergeShowTips);
}

void NodeMergeTipFlat::onShowTips(engine::Ref*) {
  if (timeline_) timeline_->play(0, kLastFrame, false);
  if (text_) setFittedText(text_, contentString);
}
