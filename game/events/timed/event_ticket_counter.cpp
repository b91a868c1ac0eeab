/*
 * Shows a ticket count on a holder node and animates won tickets into it. The count lives outside,
 * behind the reference given to the constructor, and is read only when refresh writes the label.
 * fly does not change the count: whoever wins tickets adds them, and the label catches up once the
 * flight is over. The holder's visibility follows the event's clock at binding and whenever
 * updateVisible is called.
 */
#include "game/events/timed/event_ticket_counter.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/particle_system.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"

namespace {

constexpr int kSlotTicketLayout = 1875;
constexpr const char* kParticleFile = "terrible/trav_disk.plist";
constexpr float kRefreshDelay = 0.33333334f;
constexpr int kLandingLastFrame = 40;

}  // namespace

bool EventTicketCounter::runIsOn() const {
  const int left = look_.secondsLeft();
  // More time left than a whole run lasts counts as off. With runSeconds of 3600, 3600 left shows
  // the counter, while 3601 or 0 hides it.
  return left > 0 && left <= look_.runSeconds;
}

void EventTicketCounter::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  if (holder) {
    holder->setVisible(runIsOn());
    timeline = engine::LayoutReader::createTimeline(getNameById(look_.timelineSlot));
    if (timeline) {
      timeline->runOn(holder.get());
      timeline->gotoFrameAndPause(0);
    }
    label = holder->getChildByName<engine::ui::Text>("Text");
  }
  if (parent) parent->addChild(this);
  // count_ is a reference, so this zeroes the event's own variable, and it must happen before
  // refresh writes the label.
  count_ = 0;
  refresh();
}

void EventTicketCounter::refresh() {
  if (label) setFittedText(label.get(), "x" + std::to_string(count_));
}

void EventTicketCounter::updateVisible() {
  if (holder) holder->setVisible(runIsOn());
}

void EventTicketCounter::fly(const engine::Vec2& from) {
  engine::Node* on = holder.get();
  if (!on) return;
  const float seconds = look_.flightSeconds;
  // The ticket and the trail become children of the holder, so the world position is turned into
  // its space; the flight ends at the holder's origin.
  const engine::Vec2 start = on->convertToNodeSpace(from);
  engine::BezierConfig curve;
  curve.controlPoint1 = ItemStore::randomBezierControl(start, {0, 0});
  curve.controlPoint2 = ItemStore::randomBezierControl(start, {0, 0});
  curve.endPosition = {0, 0};
  if (engine::Node* particle = engine::ParticleSystem::create(kParticleFile)) {
    on->addChild(particle);
    particle->setPosition(start);
    particle->runAction(
        engine::Sequence::create(engine::BezierTo::create(seconds, curve), engine::RemoveSelf::create()));
  }
  // The callbacks run on other nodes, so they hold a reference that keeps the counter alive until
  // the sequences are gone.
  engine::RefPtr<EventTicketCounter> self(this);
  engine::Node* ticket = engine::LayoutReader::createNode(getNameById(kSlotTicketLayout));
  if (!ticket) {
    // Without a ticket node the label still updates, after the same flight time plus a third of a
    // second.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds + kRefreshDelay),
                                       engine::CallFunc::create([self] { self->refresh(); })));
    return;
  }
  on->addChild(ticket);
  ticket->setPosition(start);
  // The ticket is hidden on landing, not removed, because it still runs the rest of the sequence.
  // Removing it there would stop its actions before the label is refreshed.
  ticket->runAction(engine::Sequence::create(
      engine::BezierTo::create(seconds, curve), engine::Hide::create(), engine::CallFunc::create([self] {
        if (self->timeline) self->timeline->play(0, kLandingLastFrame, false);
      }),
      engine::DelayTime::create(kRefreshDelay), engine::CallFunc::create([self] { self->refresh(); }),
      engine::RemoveSelf::create()));
}
