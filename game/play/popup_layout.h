// The shared frame of the in-level popups: the layout lifted on a tall screen,
// the dimmed backdrop in its child, the opening frames, and the closing frames
// followed by the popup's removal. The popup that calls them owns the nodes.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

// Adds the layout of the file to the popup; null (logged) when it is missing.
engine::Node* addPopupLayout(engine::Node* popup, const std::string& file, engine::Timeline** timelineOut);
// The opening of a popup: its sound, then the layout of the name-table slot
// added as above, its timeline kept in timeline; the layout's root or null.
engine::Node* openPopup(engine::Node* popup, int layoutSlot, engine::RefPtr<engine::Timeline>& timeline);
// Frames 80..100 and the popup's removal 1/3 s later, with the closing sound when asked.
void closePopup(engine::Node* popup, engine::Timeline* timeline, bool withSound = true);
// The panel of a popup layout (child 289 of child 288).
engine::Node* popupPanel(engine::Node* root);
// The widget of the slot under parent, tagged and routed to handler; null when missing.
engine::ui::Widget* bindPopupButton(engine::Node* parent, int slot, int tag, engine::ui::Widget::TouchCallback handler);
// Sets the "Text" child of the slot's node under parent to the localized text id.
void setSlotCaption(engine::Node* parent, int slot, int textId);
// Sets the text widget of the slot under parent to the localized text id.
void setSlotText(engine::Node* parent, int slot, int textId);
