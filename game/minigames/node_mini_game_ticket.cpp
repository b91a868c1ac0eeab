/*
 * Feeds the shared counter with the monkey run's time and a static ticket count, so that tickets
 * can be reported without having the counter at hand.
 */
#include "game/minigames/node_mini_game_ticket.h"

#include "game/minigames/layer_monkey_run.h"

int NodeMiniGameTicket::levelTickets = 0;
NodeMiniGameTicket* NodeMiniGameTicket::bound = nullptr;

NodeMiniGameTicket::NodeMiniGameTicket()
    : EventTicketCounter({2919, 0.5f, &LayerMonkeyRun::getSecondsLeft, LayerMonkeyRun::kRunSeconds}, levelTickets) {}

NodeMiniGameTicket* NodeMiniGameTicket::create() { return engine::createAutoreleased<NodeMiniGameTicket>(); }

NodeMiniGameTicket::~NodeMiniGameTicket() {
  // A newer counter may be bound by now, and its pointer must stay.
  if (bound == this) bound = nullptr;
}

void NodeMiniGameTicket::bindNode(engine::Node* holderNode, engine::Node* parent) {
  EventTicketCounter::bindNode(holderNode, parent);
  bound = this;
}

void NodeMiniGameTicket::flyTickets(const engine::Vec2& from, int n) {
  // Counted even while no counter is up; only the flight needs one.
  levelTickets += n;
  if (bound) bound->fly(from);
}
