/*
 * Counts the running level's tickets in a static and shows them on the counter bound last.
 * flyTickets raises the count at once, but the label catches up only when the flight's callback
 * runs refresh.
 */
#include "game/events/timed/node_wish_wheel_tickets.h"

#include <string>

#include "engine/layout/layout_reader.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/home/ticket_flight.h"

int NodeWishWheelTickets::levelTickets = 0;
NodeWishWheelTickets* NodeWishWheelTickets::bound = nullptr;

namespace {

constexpr int kSlotCounterLayout = 2724;
constexpr int kSlotTicketLayout = 2723;
constexpr const char* kParticleFile = "terrible/trav_disk.plist";
constexpr int kLandingLastFrame = 40;

bool eventRuns() { return LayerWishWheel::getSecondsLeft() > 0; }

}  // namespace

NodeWishWheelTickets* NodeWishWheelTickets::create() { return engine::createAutoreleased<NodeWishWheelTickets>(); }

NodeWishWheelTickets::~NodeWishWheelTickets() {
  // Another counter may have been bound since; its pointer stays.
  if (bound == this) bound = nullptr;
}

void NodeWishWheelTickets::bindNode(engine::Node* counter, engine::Node* parent) {
  counter_ = counter;
  if (counter) {
    counter->setVisible(eventRuns());
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotCounterLayout));
    if (timeline_) {
      timeline_->runOn(counter);
      timeline_->gotoFrameAndPause(0);
    }
    label_ = counter->getChildByName<engine::ui::Text>("Text");
  }
  if (parent) parent->addChild(this);
  bound = this;
  // The reset has to come before refresh so that a fresh counter starts at "x0".
  levelTickets = 0;
  refresh();
}

void NodeWishWheelTickets::refresh() {
  if (label_) setFittedText(label_.get(), "x" + std::to_string(levelTickets));
}

void NodeWishWheelTickets::updateVisible() {
  if (counter_) counter_->setVisible(eventRuns());
}

void NodeWishWheelTickets::flyTickets(const engine::Vec2& from, int count) {
  levelTickets += count;
  // The tickets are already counted here, so a level without a counter loses only the flight.
  if (!bound) return;
  // The callback holds a reference, so the counter survives until the flight lands even if the HUD
  // goes first. refresh reads the count at that moment: with flights of 3 and 2 in the air from
  // zero, the first landing already shows "x5".
  engine::RefPtr<NodeWishWheelTickets> self(bound);
  flyTicketInto(bound->counter_.get(), from, {kParticleFile, kSlotTicketLayout, kLandingLastFrame},
                bound->timeline_.get(), [self] { self->refresh(); });
}
