/*
 * Attaches a kind's body to its bubble: both builders go through setKindBodyNode, and the timed
 * one then starts the layout's timeline on the node just set.
 */
#include "game/bubbles/kinds/kind_body.h"

#include "engine/core/node.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "game/bubbles/bubble.h"
#include "game/core/name_table.h"

void setKindBodyNode(Bubble& bubble, engine::Node* node) {
  if (node == nullptr) node = engine::Node::create();
  bubble.overlayNode = node;
  bubble.addChild(node);
}

void buildKindBody(Bubble& bubble, int layoutSlot) {
  setKindBodyNode(bubble, engine::LayoutReader::createNode(getNameById(layoutSlot)));
}

void buildKindBody(Bubble& bubble, int layoutSlot, const KindTimelinePlay& play) {
  const std::string path = getNameById(layoutSlot);
  setKindBodyNode(bubble, engine::LayoutReader::createNode(path));
  engine::Timeline* timeline = engine::LayoutReader::createTimeline(path);
  // Without a timeline the body stays as laid out, and kindTimeline is not touched.
  if (timeline == nullptr) return;
  bubble.kindTimeline = timeline;
  timeline->runOn(bubble.overlayNode.get());
  // Hold ignores play.to; Loop repeats the whole range from..to.
  if (play.mode == KindTimelinePlay::Mode::Hold)
    timeline->gotoFrameAndPause(play.from);
  else
    timeline->play(play.from, play.to, true);
}
