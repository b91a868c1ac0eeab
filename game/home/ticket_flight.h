// The flight of an event ticket from a popped bubble into its HUD counter: a
// particle trail and a ticket node on one random Bezier path into the counter,
// the counter's landing frames, then its label refreshed. The nodes are added
// to the counter and remove themselves.
#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

struct TicketFlight {
  const char* particleFile;
  int ticketLayoutSlot;
  int landingLastFrame;
};

// Flies a ticket from the world position into holder; the landing plays frames
// 0..landingLastFrame of timeline (when set) and calls refresh 1/3 s later;
// refresh should hold what it refreshes.
void flyTicketInto(engine::Node* holder, const engine::Vec2& from, const TicketFlight& flight,
                   engine::Timeline* timeline, std::function<void()> refresh);
