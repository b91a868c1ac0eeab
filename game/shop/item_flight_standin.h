// Stand-in of the item store's granting flight (ItemStore::flyItem, which the
// item store's own work brings): the icon flies on parent from `from` to `to`
// in one second and grants count of the item when it lands; a flight cut
// short (its parent removed first) grants as it goes, once. The flights are
// owned by their parent.
#pragma once

#include "engine/core/geometry.h"
#include "game/home/item_store.h"

namespace engine {
class Node;
}

void flyItemGranting(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int count,
                     float scale);

inline constexpr float kGrantingFlightSeconds = 1.0f;
