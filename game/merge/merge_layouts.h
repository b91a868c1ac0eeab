// Layout helpers of the merge game's nodes: layouts named by name-table slots
// that stand in as empty nodes when the asset is missing, so that no merge
// state ever depends on the assets.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

namespace engine {
class Node;
class Ref;
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

// The slot's layout looping its timeline over frames 0..lastFrame; an empty node when missing.
engine::Node* createLoopingSlotLayout(int slot, int lastFrame);
// The slot's layout with its timeline run on it and holding frame; an empty node when missing.
engine::Node* createHeldSlotLayout(int slot, int frame, engine::Timeline** timeline = nullptr);
// Lays a black layer of alpha 200 over the layout's background child (slot 286), its size.
void addDimBackground(engine::Node* layout);
// The child found along the slots' names below parent; null when one is missing.
engine::Node* findBySlots(engine::Node* parent, std::initializer_list<int> slots);
// The popup panel's title: text id in its title text (slot 395) for every
// language but the first, which shows the title picture (slot 300) instead.
void setPopupTitle(engine::Node* panel, int textId);
// The popup's layout of that slot added to the layer, raised by 80 on a tall
// screen, its background dimmed and its timeline playing 0..openLastFrame
// once; null when the layout is missing.
engine::Node* addPopupLayout(engine::Node* layer, int slot, int openLastFrame, engine::Timeline** timeline);
// A help popup's panel (slot 288): its title, each (widget slot, text id,
// lines) text, and the close button (slot 290, tag 0) calling onClose.
void fillHelpPanel(engine::Node* root, int titleText, std::initializer_list<std::array<int, 3>> texts,
                   const std::function<void(engine::Ref*, engine::ui::TouchEventType)>& onClose);
