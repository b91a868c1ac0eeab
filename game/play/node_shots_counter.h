// The shots ring on the cannon: the shots the player has left, shown by a
// normal label and, at 5 or fewer, a pulsing warning label; it also hands the
// board the world positions of the shooter's three slots when it is attached.
// Owned by the node it is attached to.
#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}

class NodeShotsCounter final : public engine::Node {
 public:
  static constexpr int kWarningShots = 5;

  static NodeShotsCounter* create();
  const char* getTypeName() const override { return "NodeShotsCounter"; }

  // Adds itself to parent, loops the ring's timeline, finds the two labels, hides
  // the three slot children and stores their world positions as the shooter
  // slots, then shows the level's shot count.
  void attachToCannon(engine::Node* ring, engine::Node* parent);
  // True shows the count again; false hides both labels while a special ball sits in the cannon.
  void showCount(bool shown);
  // Shots left += delta, not below 0, written into both labels; unless plain,
  // the shown label pulses (the warning label for ever).
  void changeShotsLeft(int delta, bool plain);

  std::int32_t shotsLeft = 0;
  engine::RefPtr<engine::Node> ring;
  engine::RefPtr<engine::Node> countLabel;
  engine::RefPtr<engine::Node> warningLabel;
  engine::RefPtr<engine::Timeline> ringTimeline;
};
