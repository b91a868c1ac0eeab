// The body that most bubble kinds build in their init: the layout of a
// name-table slot as the bubble's overlayNode, and that layout's timeline as
// kindTimeline, run on it. The bubble owns the body through its children.
#pragma once

#include <string>

class Bubble;
namespace engine {
class Node;
}  // namespace engine

// How a kind's timeline starts: frames from..to, looping or once; a hold stays on `from`.
struct KindTimelinePlay {
  enum class Mode { Loop, Hold };
  int from = 0;
  int to = 0;
  Mode mode = Mode::Loop;
};

// Makes the root of the slot's layout overlayNode and adds it to the bubble. A
// layout that cannot be loaded leaves an empty node in its place (the loader logs
// it), so the bubble still builds and its decorations still have a parent.
void buildKindBody(Bubble& bubble, int layoutSlot);
// The same, then the layout's timeline goes to kindTimeline, runs on overlayNode and starts as asked.
void buildKindBody(Bubble& bubble, int layoutSlot, const KindTimelinePlay& play);

// Makes the node the bubble's overlayNode and adds it; an empty node when the node is null.
void setKindBodyNode(Bubble& bubble, engine::Node* node);
