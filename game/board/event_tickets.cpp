// The event tickets' table and their placement.
#include "game/board/event_tickets.h"

#include <array>
#include <cstdint>

#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kTicketTries = 30;
constexpr int kTicketsPerEvent = 5;

// One timed event's ticket: its clock, the bubble's field and the value's range.
struct TicketRule {
  int (*secondsLeft)();
  std::int32_t NormalBubble::*field;
  int range;
  int offset;
};
const std::array<TicketRule, 4> kTicketRules{{
    {&SceneMerge::getSecondsLeft, &NormalBubble::mergeTickets, 4, 1},
    {&LayerMagicPair::getSecondsLeft, &NormalBubble::magicPairTickets, 7, 0},
    {&LayerWishWheel::getSecondsLeft, &NormalBubble::wishWheelTickets, 7, 0},
    {&LayerTreasureExpressSale::getSecondsLeft, &NormalBubble::treasureExpressTickets, 7, 0},
}};

}  // namespace

void placeRunningEventTickets(const std::function<Bubble*()>& pick, const std::function<int()>& draw) {
  for (const TicketRule& rule : kTicketRules) {
    if (rule.secondsLeft() <= 0) continue;
    int placed = 0;
    for (int attempt = 0; attempt < kTicketTries && placed < kTicketsPerEvent; ++attempt) {
      Bubble* bubble = pick();
      NormalBubble* normal = bubble ? bubble->asNormalBubble() : nullptr;
      if (!normal || !normal->isPlain()) continue;
      normal->*rule.field = draw() % rule.range + rule.offset;
      normal->refresh();
      ++placed;
    }
  }
}
