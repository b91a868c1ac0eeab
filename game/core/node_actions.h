// Small chores on engine nodes: delayed calls that do not depend on the
// node's own actions, moving a node to another parent alive, stopping its actions.
// The nodes stay owned by the scene graph; nothing here keeps state.
#pragma once

#include <functional>
#include <string>

namespace engine {
class CallFunc;
class FiniteTimeAction;
class Node;
class Timeline;
}  // namespace engine

// Runs the call after the seconds on an empty child of the node, which then
// removes itself. Stopping the node's actions does not cancel the call;
// removing the node with cleanup before the time drops it. A null node or call does nothing.
void runAfterDelay(engine::Node* node, engine::CallFunc* call, float seconds);

// The call after the seconds, as one action for a sequence or a node.
engine::FiniteTimeAction* delayedCall(float seconds, std::function<void()> call);
// Runs the call after the seconds as an action of the node itself, so that
// stopping the node's actions or removing it drops the call. A null node drops it.
void runAfter(engine::Node* node, float seconds, std::function<void()> call);

// Takes the node from its parent without stopping what runs on it and adds it
// to the new parent; its position values are kept as they are. Returns the node.
engine::Node* moveToParent(engine::Node* node, engine::Node* newParent);

// Stops the node's own actions (not its children's, not its timelines).
void stopNodeActions(engine::Node* node);

// Runs the timeline of the layout file on the node, held at the frame; the
// timeline (owned by the node) or null when the node is null or the file has none.
engine::Timeline* runLayoutTimeline(engine::Node* node, const std::string& layoutFile, int frame);
