// The registry of the event ticket kinds, their placement and their hand-out.
#include "game/board/event_tickets.h"

#include <algorithm>

#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"
#include "game/bubbles/kinds/normal_bubble.h"

namespace {

constexpr int kTicketTries = 30;
constexpr int kTicketsPerEvent = 5;

// The list is built on first use, so a kind can be registered even while other files' static
// objects are still being set up.
std::vector<TicketKind>& registry() {
  static std::vector<TicketKind> kinds;
  return kinds;
}

}  // namespace

void registerTicketKind(const TicketKind& kind) {
  std::vector<TicketKind>& kinds = registry();
  const auto same =
      std::find_if(kinds.begin(), kinds.end(), [&](const TicketKind& k) { return k.count == kind.count; });
  if (same != kinds.end())
    *same = kind;
  else
    kinds.push_back(kind);
}

void unregisterTicketKind(std::int32_t NormalBubble::*count) {
  std::vector<TicketKind>& kinds = registry();
  // A count that is not registered changes nothing. Tickets already on bubbles keep their number,
  // but the hand-out no longer looks at them.
  kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [&](const TicketKind& k) { return k.count == count; }),
              kinds.end());
}

const std::vector<TicketKind>& ticketKinds() { return registry(); }

void placeRunningEventTickets(const std::function<Bubble*()>& pick, const std::function<int()>& draw) {
  for (const TicketKind& kind : ticketKinds()) {
    // A kind skipped here uses no pick and no draw. The range test also keeps the remainder below
    // from dividing by zero.
    if (kind.secondsLeft == nullptr || kind.secondsLeft() <= 0 || kind.range <= 0) continue;
    int placed = 0;
    for (int attempt = 0; attempt < kTicketTries && placed < kTicketsPerEvent; ++attempt) {
      Bubble* bubble = pick();
      NormalBubble* normal = bubble ? bubble->asNormalBubble() : nullptr;
      // A missing or unfit pick still uses up a try, so a board with few plain bubbles may get
      // fewer than five.
      if (!normal || !normal->isPlain()) continue;
      // With range 3 and offset 1, a draw of 7 places 7 % 3 + 1 = 2 tickets.
      normal->*kind.count = draw() % kind.range + kind.offset;
      normal->refresh();
      ++placed;
    }
  }
}

void handOutEventTickets(Bubble* bubble) {
  // Any normal bubble that leaves the board hands its tickets out, a faded phantom too:
  // it never comes back, so tickets kept on it would be lost.
  NormalBubble* normal = bubble != nullptr ? bubble->asNormalBubble() : nullptr;
  if (normal == nullptr || normal->kind != static_cast<int>(BubbleTypes::Normal)) return;
  for (const TicketKind& kind : ticketKinds()) {
    // A reference, so that the zero below lands on the bubble itself and a second call hands out
    // nothing.
    std::int32_t& count = normal->*kind.count;
    if (count <= 0) continue;
    // The flight must not register or remove kinds, as this loop is walking the list. A kind
    // without a flight still loses its count.
    if (kind.fly != nullptr) kind.fly(normal->convertToWorldSpace(engine::Vec2{0, 0}), count);
    count = 0;
    normal->refresh();
  }
}
