// The item store: what the player owns of every item and the shared reward
// operations. For now it holds the curve rule of reward flights, which the
// coin flight uses; the counts, timers, icons and item flight come with the
// item store's own work. ItemStore has no instances.
#pragma once

#include "engine/core/geometry.h"

class ItemStore final {
 public:
  ItemStore() = delete;

  // One random control point of a curved flight from `from` to `to`: the
  // midpoint of the path pushed sideways, to the right of the path (Up: to the
  // left), each axis of the push scaled by its own factor 0.3..0.7.
  static engine::Vec2 randomBezierControl(const engine::Vec2& from, const engine::Vec2& to);
  static engine::Vec2 randomBezierControlUp(const engine::Vec2& from, const engine::Vec2& to);
};
