// Where reward flights aim when they pay coins: the home scene's coin counter.
// Shared by every popup that flies a reward to the coins on the home screen.
#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

// On the home scene: the coin-counter holder's position within the top bar,
// taken as a scene position, 84 to the left and, on tall screens, 160 up.
// On any other scene (or a home scene without its top bar): the coin counter
// last bound there, ItemCoins::endPos.
engine::Vec2 coinCounterTarget(const engine::Node* scene);
