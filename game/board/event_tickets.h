// Event tickets on the board. Each event whose bubbles carry tickets registers
// its ticket kind here: its clock, the bubble's count, the range of a placed
// count and the flight to its counter. While a kind's event runs, up to five
// plain normal bubbles carry its tickets at a level's start; a normal bubble
// that leaves the board hands every count it carries to that kind's flight.
// Both boards place and hand out tickets this way, each with its own bubble
// pick and random source; the board knows no event itself.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/geometry.h"

class Bubble;
class NormalBubble;

struct TicketKind {
  // Seconds left in the event's run; tickets are placed only while above 0.
  int (*secondsLeft)();
  // The bubble's count of this kind's tickets.
  std::int32_t NormalBubble::*count;
  // A placed count is one draw % range + offset.
  int range;
  int offset;
  // The tickets fly from the world point to the event's counter, which stores them.
  void (*fly)(const engine::Vec2& from, int count);
};

// Adds the kind after those registered before; a kind of the same count again
// keeps its place and takes the new values. Placement and hand-out follow this order.
void registerTicketKind(const TicketKind& kind);
// The kind of that count is no longer placed or handed out.
void unregisterTicketKind(std::int32_t NormalBubble::*count);
const std::vector<TicketKind>& ticketKinds();

// For each registered kind whose event runs, in their order: up to 30 picks,
// stopping after 5 plain normal bubbles got a ticket count from one draw.
void placeRunningEventTickets(const std::function<Bubble*()>& pick, const std::function<int()>& draw);

// A normal bubble (kind 0, a faded phantom too) that leaves the board hands each
// count it carries to its kind's flight and keeps none.
void handOutEventTickets(Bubble* bubble);
