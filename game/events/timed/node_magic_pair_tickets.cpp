/*
 * Keeps one static ticket count for the running level and hands its display to whichever counter
 * was bound last. Tickets therefore still count while no counter is up.
 */
#include "game/events/timed/node_magic_pair_tickets.h"

#include "game/events/timed/layer_magic_pair.h"

int NodeMagicPairTickets::levelTickets = 0;
NodeMagicPairTickets* NodeMagicPairTickets::bound = nullptr;

NodeMagicPairTickets::NodeMagicPairTickets()
    : EventTicketCounter({1876, 1.0f, &LayerMagicPair::getSecondsLeft, LayerMagicPair::kRunSeconds}, levelTickets) {}

NodeMagicPairTickets* NodeMagicPairTickets::create() { return engine::createAutoreleased<NodeMagicPairTickets>(); }

NodeMagicPairTickets::~NodeMagicPairTickets() {
  // A newer counter may already have taken over the pointer; the old one must not clear it.
  if (bound == this) bound = nullptr;
}

void NodeMagicPairTickets::bindNode(engine::Node* holderNode, engine::Node* parent) {
  EventTicketCounter::bindNode(holderNode, parent);
  bound = this;
}

void NodeMagicPairTickets::reset() {
  levelTickets = 0;
  if (bound) bound->refresh();
}

void NodeMagicPairTickets::flyTickets(const engine::Vec2& from, int count) {
  levelTickets += count;
  if (bound) bound->fly(from);
}
