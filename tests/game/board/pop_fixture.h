// The play layer fixture with a way to put a bubble of any kind into a cell,
// for the tests of what a pop sets off around it.
#pragma once

#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/board/play_layer_fixture.h"

namespace quillow::test {

class PopFixture : public PlayLayerFixture {
 protected:
  // A new bubble of the kind in the cell, on the bubble layer; the old one leaves.
  Bubble& put(int column, int row, BubbleTypes kind) {
    Bubble* bubble = createBubbleOfKind(kind);
    if (bubble == nullptr) {
      ADD_FAILURE() << "no bubble of kind " << static_cast<int>(kind);
      std::abort();
    }
    layer_->bubbleLayer->addChild(bubble);
    layer_->setBubbleAt(PlateIdx{column, row}, bubble, true);
    return *bubble;
  }
  NormalBubble& normalShooter() {
    NormalBubble* normal = layer_->shooterBubbles.front()->asNormalBubble();
    if (normal == nullptr) {
      ADD_FAILURE() << "the shooter bubble is no normal bubble";
      std::abort();
    }
    return *normal;
  }
  NormalBubble& normalAt(int column, int row) {
    NormalBubble* normal = at(column, row).asNormalBubble();
    if (normal == nullptr) {
      ADD_FAILURE() << "no normal bubble at " << column << ", " << row;
      std::abort();
    }
    return *normal;
  }
};

}  // namespace quillow::test
