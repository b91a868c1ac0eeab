// Node helpers the Dream Dash screens and popups share: look-ups by name-table
// slot, the dimming layer of a popup and tagged buttons with the game's press
// look. Nothing here keeps state.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

// Loads the layout of the slot into owner at z-order z with its timeline run on
// it (not played); null, logged with `what`, when the layout does not load.
engine::Node* addDreamLayout(engine::Node* owner, int slot, int z, engine::RefPtr<engine::Timeline>& timeline,
                             const char* what);
// The first node under `under` (itself included) named by the slot; null when none.
engine::Node* findDreamNode(engine::Node* under, int slot);
// The node itself when it is a text widget, else its child "Text"; null when neither.
engine::ui::Text* dreamTextOf(engine::Node* node);
// A black layer of alpha 200 the size of the root's dimming child (slot 286), put into it.
void addDreamDimming(engine::Node* root);
// The press look of the event's buttons: scale 0.9 and grey while held; a move,
// a cancel or the release restore it. True on the release.
bool dreamButtonPress(engine::Ref* sender, engine::ui::TouchEventType type);
// Tags the widget and routes a release to act(tag); presses only change its look.
engine::ui::Widget* wireDreamButton(engine::Node* node, int tag, const std::function<void(int)>& act);
// Sets the localized text of the slot's text widget (or its "Text" child), in `lines` lines when above 1.
void setDreamText(engine::Node* under, int slot, int textId, int lines = 1);
