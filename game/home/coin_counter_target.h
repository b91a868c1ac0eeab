// Where coin and reward flights that end on the coin counter aim. Every popup
// that flies goods to the coins asks here, so all of them land on the counter.
#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

// The world position of the coin icon of the home scene's coin counter when
// `node` is on the home scene (84 left of the counter's holder, wherever the
// screen's height puts the top bar); on any other scene, or a home scene
// without its top bar, the coin counter bound last, ItemCoins::endPos.
engine::Vec2 coinCounterWorldPosition(const engine::Node* node);

// The same point plus a screen's own shift, in the space of the flight's
// parent, ready to be a flight's end.
engine::Vec2 coinCounterTarget(const engine::Node* parent, const engine::Vec2& shift = engine::Vec2());
