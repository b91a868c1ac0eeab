// The shots ring on the cannon: the shots the player has left, and the world
// positions of the shooter's three slots that it hands to the board when it
// is attached. Owned by the layer it is attached to.
#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/ref.h"

class NodeShotsCounter final : public engine::Node {
 public:
  static NodeShotsCounter* create();
  const char* getTypeName() const override { return "NodeShotsCounter"; }

  // Takes the ring layout as its own, adds itself to parent, and writes the world
  // positions of the ring's three slot children into the board's shooter slots.
  void attachToCannon(engine::Node* ring, engine::Node* parent);
  void showCount(bool shown);
  // Shots left += delta, not below 0.
  void changeShotsLeft(int delta, bool plain);

  std::int32_t shotsLeft = 0;
  engine::RefPtr<engine::Node> ring;
};
