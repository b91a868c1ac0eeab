// The monkey run's ticket counter on the play HUD: shown while the run is on,
// "x" and the tickets of the running level. The level-win row hands the count
// to the event. No play rule grants monkey-run tickets in a level yet;
// flyTickets is the way in for one. The HUD binds one counter and owns it.
#pragma once

#include "game/events/timed/event_ticket_counter.h"

class NodeMiniGameTicket final : public EventTicketCounter {
 public:
  NodeMiniGameTicket();
  static NodeMiniGameTicket* create();
  const char* getTypeName() const override { return "NodeMiniGameTicket"; }
  ~NodeMiniGameTicket() override;

  // Tickets collected in the running level: 0 when the HUD binds the counter.
  static int levelTickets;
  // The counter the HUD bound last, null while none is up.
  static NodeMiniGameTicket* bound;

  void bindNode(engine::Node* holder, engine::Node* parent);
  // Adds n tickets at once and flies a ticket from the world position into the
  // bound counter; its label shows the new count 1/3 s after the landing.
  static void flyTickets(const engine::Vec2& from, int n);
};
