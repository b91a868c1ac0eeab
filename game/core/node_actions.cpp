/*
 * Wraps engine actions and parent changes so that callers may pass a null node. delayedCall builds
 * the wait-then-call sequence that runAfter starts on the node itself, while runAfterDelay puts
 * its sequence on a child. That choice decides whether stopNodeActions on the node can cancel the
 * call.
 */
#include "game/core/node_actions.h"

#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"

engine::FiniteTimeAction* delayedCall(float seconds, std::function<void()> call) {
  return engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)));
}

void runAfter(engine::Node* node, float seconds, std::function<void()> call) {
  if (node) node->runAction(delayedCall(seconds, std::move(call)));
}

void runAfterDelay(engine::Node* node, engine::CallFunc* call, float seconds) {
  if (node == nullptr || call == nullptr) return;
  engine::Node* timer = engine::Node::create();
  if (timer == nullptr) return;
  node->addChild(timer);
  // RemoveSelf comes last, so the call has run before the timer leaves the node. Each use adds its
  // own timer, so several delayed calls wait independently.
  timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), call, engine::RemoveSelf::create()));
}

engine::Node* moveToParent(engine::Node* node, engine::Node* newParent) {
  // A null new parent leaves the node where it is instead of detaching it.
  if (node == nullptr || newParent == nullptr) return node;
  // The old parent's reference may be the last one: hold the node while it moves.
  node->retain();
  // False skips the cleanup, which would stop the node's actions and schedules.
  node->removeFromParentAndCleanup(false);
  newParent->addChild(node);
  node->release();
  return node;
}

void stopNodeActions(engine::Node* node) {
  if (node != nullptr) node->stopAllActions();
}

engine::Timeline* runLayoutTimeline(engine::Node* node, const std::string& layoutFile, int frame) {
  if (!node) return nullptr;
  engine::Timeline* timeline = engine::LayoutReader::createTimeline(layoutFile);
  if (!timeline) return nullptr;
  timeline->runOn(node);
  // Paused here, so the layout holds this frame until the caller plays the returned timeline.
  timeline->gotoFrameAndPause(frame);
  return timeline;
}
