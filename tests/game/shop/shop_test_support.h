// Helpers of the shop's tests: finding nodes of a popup by name, pressing its
// buttons through the popup's own handler, and the Java messages sent.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "platform/java_bridge_stand_in.h"

namespace shop_test {

// The first node of that name below root, depth first; null when there is none.
inline engine::Node* findNode(engine::Node* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Node* child : root->getChildren()) {
    if (child->getName() == name) return child;
    if (engine::Node* found = findNode(child, name)) return found;
  }
  return nullptr;
}

// Presses and releases the widget of that name through the owner's handler; false when missing.
template <typename T>
bool press(T* owner, engine::Node* root, const std::string& name) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(findNode(root, name));
  if (!widget) return false;
  owner->onButtonTouch(widget, engine::ui::TouchEventType::BEGAN);
  owner->onButtonTouch(widget, engine::ui::TouchEventType::ENDED);
  return true;
}

// The ids of the messages sent to the Java side so far.
inline std::vector<int> messagesSent(const platform::JavaBridgeStandIn& java) {
  std::vector<int> ids;
  for (const platform::JavaCall& call : java.journal())
    if (call.kind == platform::JavaCall::Kind::Message) ids.push_back(call.id);
  return ids;
}

// The text of a text widget ("<no text>" for anything else).
inline std::string textOf(engine::Node* node) {
  auto* text = dynamic_cast<engine::ui::Text*>(node);
  return text ? text->getString() : "<no text>";
}

// The text of a widget that was broken into lines, read back as one line.
inline std::string flatTextOf(engine::Node* node) {
  std::string out;
  for (char c : textOf(node)) {
    if (c == '\n') c = ' ';
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out.push_back(c);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

template <typename T>
int countChildren(const engine::Node* parent) {
  int n = 0;
  for (engine::Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
  return n;
}

}  // namespace shop_test
