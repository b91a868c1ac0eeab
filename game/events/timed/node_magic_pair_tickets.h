// The magic pair's ticket counter on the play HUD. While a run is on, a ticket
// bubble that leaves the board flies its tickets into it; the count holds the
// tickets of the running level until the level-win row adds them to the
// event. The HUD binds one counter and owns it.
#pragma once

#include "game/events/timed/event_ticket_counter.h"

class NodeMagicPairTickets final : public EventTicketCounter {
 public:
  NodeMagicPairTickets();
  static NodeMagicPairTickets* create();
  const char* getTypeName() const override { return "NodeMagicPairTickets"; }
  ~NodeMagicPairTickets() override;

  // Tickets collected in the running level: 0 at the HUD's bind and at its reset.
  static int levelTickets;
  // The counter the HUD bound last, null while none is up.
  static NodeMagicPairTickets* bound;

  // Binds the HUD child, joins the parent, starts the level's count at 0.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // The HUD's reset of a restarted level.
  static void reset();
  // Adds count tickets at once and flies a ticket from the world position into
  // the bound counter, whose label follows 1/3 s after the flight has landed.
  static void flyTickets(const engine::Vec2& from, int count);
};
