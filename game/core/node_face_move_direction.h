// A node that turns itself each frame toward the way it moves, so art drawn
// pointing down faces its flight (the board's firework rockets). Owned by the
// scene graph like any node.
#pragma once

#include "engine/core/node.h"

class NodeFaceMoveDirection final : public engine::Node {
 public:
  static NodeFaceMoveDirection* create();

  bool init() override;
  void update(float dt) override;

 private:
  // Where the node was at the last turn; the first update measures from (0, 0).
  engine::Vec2 lastPosition;
};
