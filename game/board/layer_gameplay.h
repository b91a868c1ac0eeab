// The play layer of a running level: the board of bubbles and everything that
// plays on it. The play scene owns it; the class statics outlive it, and
// `instance` points at the running layer only while that layer exists.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble_types.h"

class LayerGameplay final : public engine::Layer {
 public:
  LayerGameplay() = default;
  // Clears `instance` and the bubbles' board layers when they belong to this layer.
  ~LayerGameplay() override;

  const char* getTypeName() const override { return "LayerGameplay"; }

  // The layer of the running level; null when no play layer exists.
  static LayerGameplay* instance;

  // The board's random source: the last value of the prepared pool, taken out,
  // or the C library generator seeded from the time of day when the pool is empty.
  // Never negative; callers take it modulo their range.
  static int randomInt();
  // The pool of prepared random values, shared by every level; the base scene tops it up.
  static std::vector<int> rands;
  // How many times the current level has been started ("level_play_times" plus one).
  static int levelPlayTimes;

  // Builds a layout under parent at position, plays its timeline once from frame 0
  // to endFrame and removes it after endFrame / 60 s. Null when the layout is missing.
  static engine::Node* playLayoutEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                        int endFrame);

  // A colour of the board (ascending colour order) by one draw; red, with no draw, on an empty board.
  BubbleColors randomLevelColour();
  // The colour of the next shooter bubble: the level's fixed queue first, then a
  // random board colour. The random colour is drawn even when the queue answers.
  BubbleColors pickNextShooterColour();

  // The colours 1 to 8 on the board, as the turn's goal step collects them.
  std::set<BubbleColors> boardColours;

  // Scale of a bubble on this board: the cell width over 120.
  float bubbleScale = 1.0f;
  // The under-layer: a node of the board drawn below every bubble (the cracking
  // bubbles' crack pictures lie on it); null until the board builds it.
  engine::RefPtr<engine::Node> boardBackNode;
};
