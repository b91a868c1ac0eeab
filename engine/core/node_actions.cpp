// The node's side of actions: they are kept and stepped by the director's
// action manager, and follow the node's running and pause state.
#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

ActionManager* actions() { return Director::getInstance()->getActionManager(); }

}  // namespace

Action* Node::runAction(Action* action) {
  actions()->addAction(action, this, !running_ || paused_);
  return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  if (action != nullptr && action->getTarget() == this) actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions()->getNumberOfRunningActionsByTarget(this); }

void Node::pauseAttached() {
  Director::getInstance()->getScheduler()->pauseTarget(this);
  actions()->pauseTarget(this);
}

void Node::resumeAttached() {
  Director::getInstance()->getScheduler()->resumeTarget(this);
  actions()->resumeTarget(this);
}

}  // namespace engine
