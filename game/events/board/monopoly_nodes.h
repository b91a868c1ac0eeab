// Small helpers the twelve-building board's screen and popups share: nodes
// found by name anywhere in a layout, buttons bound by name, the press look
// of the board's buttons, and a popup layer's dimmed frame. The nodes belong
// to their layouts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/ui/widget.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The first text widget of the name under root (breadth first); null when none.
engine::ui::Text* findMonopolyText(engine::Node* root, const std::string& name);
// The first widget of the name under root, tagged and routed to handler; null when none.
engine::ui::Widget* bindMonopolyButton(engine::Node* root, const std::string& name, int tag,
                                       engine::ui::Widget::TouchCallback handler);
// The board's press look: a press greys the button (and scales it to 0.9 when
// asked), a release or cancel restores it; true for the release, which acts.
bool greyButtonPress(engine::Ref* sender, engine::ui::TouchEventType type, bool scale);
// A popup's frame on the layer: a black backdrop of the alpha under the
// layout of the slot (raised 80 points on a tall screen when asked), its
// timeline playing 0..openLast; the layout's root or null (logged).
engine::Node* openMonopolyPopup(engine::Node* layer, int layoutSlot, std::uint8_t alpha, int openLast, bool lift,
                                engine::Timeline** timelineOut);
// The node's position in world space (its own position when it has no parent); (0, 0) for null.
engine::Vec2 monopolyWorldOf(const engine::Node* node);
// The centre of the node's content box in its own space.
engine::Vec2 monopolyCentre(const engine::Node* node);
