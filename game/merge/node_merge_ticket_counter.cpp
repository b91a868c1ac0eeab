/*
 * Counts merge tickets in a static total and shows them on a counter that the tickets fly to.
 * flyTickets() raises the total at once, while the label follows when a flight has landed and its
 * bump has played. bindNode() makes a counter the current instance and restarts the total at zero,
 * so it must run before the tickets meant for that counter are added.
 */
#include "game/merge/node_merge_ticket_counter.h"

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/node_effects.h"
#include "game/home/item_store.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotTimeline = 3740;
constexpr int kSlotTicket = 3739;
constexpr int kBumpLastFrame = 40;
constexpr const char* kParticles = "terrible/trav_disk.plist";

}  // namespace

int NodeMergeTicketCounter::levelTickets = 0;
NodeMergeTicketCounter* NodeMergeTicketCounter::instance = nullptr;

NodeMergeTicketCounter* NodeMergeTicketCounter::create() {
  return engine::createAutoreleased<NodeMergeTicketCounter>();
}

NodeMergeTicketCounter::~NodeMergeTicketCounter() {
  // A newer counter may have been bound before this one is destroyed; its pointer must then stay.
  if (instance == this) instance = nullptr;
}

void NodeMergeTicketCounter::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  updateVisible();
  if (holder_) {
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, holder_);
    if (timeline_) timeline_->play(0, 0, false);
    label_ = holder_->getChildByName("Text");
  }
  if (parent) parent->addChild(this);
  instance = this;
  levelTickets = 0;
  refresh();
}

void NodeMergeTicketCounter::refresh() {
  shown_ = "x" + std::to_string(levelTickets);
  if (label_) setNodeText(label_, shown_);
}

void NodeMergeTicketCounter::updateVisible() {
  // Shown while at least one second is left. This is evaluated on call, so it must be called again
  // when the time runs out.
  if (holder_) holder_->setVisible(SceneMerge::getSecondsLeft() >= 1);
}

void NodeMergeTicketCounter::flyTickets(const engine::Vec2& from, int count) {
  // Added even when no counter exists, in which case the flight is skipped. With two overlapping
  // flights of 2 and 3 tickets from zero, the first landing already shows "x5".
  levelTickets += count;
  if (instance) instance->fly(from);
}

void NodeMergeTicketCounter::fly(const engine::Vec2& from) {
  engine::Node* target = holder_ ? holder_ : this;
  engine::Node* ticket = createSlotLayout(kSlotTicket);
  // An empty node stands in for an absent layout, so the sequence still runs and the label is
  // still refreshed.
  if (!ticket) ticket = engine::Node::create();
  target->addChild(ticket);
  // The ticket must already be a child of the target and not yet moved: the world point is
  // converted through its own transform, which setPosition() would shift.
  const engine::Vec2 start = ticket->convertToNodeSpace(from);
  ticket->setPosition(start);
  // The default (0, 0) is the target's own origin. Ticket and particles share this path and
  // duration, so they travel together.
  const engine::Vec2 end;
  const engine::BezierConfig path{ItemStore::randomBezierControl(start, end),
                                  ItemStore::randomBezierControl(start, end), end};
  if (engine::ParticleSystem* particles = addParticleEffect(target, kParticles, start, {0.5f, 0.5f}, 1.0f))
    particles->runAction(
        engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, path), engine::RemoveSelf::create()));
  // The flight holds the counter, which may leave before its holder.
  const engine::RefPtr<NodeMergeTicketCounter> self(this);
  // On landing the ticket is hidden, not removed, because it still has to run the bump, the wait
  // and the refresh. RemoveSelf comes last, since removing the node earlier would end its actions.
  ticket->runAction(engine::Sequence::create(
      engine::BezierTo::create(kFlightSeconds, path), engine::Hide::create(), engine::CallFunc::create([self] {
        if (self->timeline_) self->timeline_->play(0, kBumpLastFrame, false);
      }),
      engine::DelayTime::create(kBumpSeconds), engine::CallFunc::create([self] { self->refresh(); }),
      engine::RemoveSelf::create()));
}
