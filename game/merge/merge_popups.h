// What the merge popups that open over the merge panel share: the button
// wiring by tag and the close that plays the panel out and removes it.
#pragma once

#include <functional>

namespace engine {
class Node;
class Ref;
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

using MergeTouchHandler = std::function<void(engine::Ref*, engine::ui::TouchEventType)>;

// Gives the node, when it is a widget, the tag and the handler; false when it is none.
bool wireMergeButton(engine::Node* node, int tag, const MergeTouchHandler& handler);
// The timeline plays frames 80..100 once, the popup goes 1/3 s later, and the sound plays.
void closeMergePopup(engine::Node* popup, engine::Timeline* timeline, const char* sound);
