/*
 * Sends a ticket node and a particle trail along one shared curve to the origin of a holder node.
 * The ticket's action sequence also drives what follows the landing, so without a ticket node
 * neither the landing frames nor the refresh runs. The particles only decorate and remove
 * themselves.
 */
#include "game/home/ticket_flight.h"

#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "game/core/name_table.h"
#include "game/home/item_store.h"

namespace {

constexpr float kFlightSeconds = 1.0f;
constexpr float kRefreshDelay = 0.3333f;

}  // namespace

void flyTicketInto(engine::Node* holder, const engine::Vec2& from, const TicketFlight& flight,
                   engine::Timeline* timeline, std::function<void()> refresh) {
  if (!holder) return;
  // The nodes become children of the holder, so the world point is turned into its space, where
  // the target is simply (0, 0).
  const engine::Vec2 start = holder->convertToNodeSpace(from);
  engine::Node* particle = engine::ParticleSystem::create(flight.particleFile);
  engine::Node* ticket = engine::LayoutReader::createNode(getNameById(flight.ticketLayoutSlot));
  if (particle) {
    holder->addChild(particle);
    particle->setPosition(start);
  }
  if (ticket) {
    holder->addChild(ticket);
    ticket->setPosition(start);
  }
  engine::BezierConfig curve;
  curve.controlPoint1 = ItemStore::randomBezierControl(start, {0, 0});
  curve.controlPoint2 = ItemStore::randomBezierControl(start, {0, 0});
  curve.endPosition = {0, 0};
  if (ticket) {
    // The reference keeps the timeline alive until the landing, one second later.
    engine::RefPtr<engine::Timeline> landing(timeline);
    const int last = flight.landingLastFrame;
    // The ticket is hidden at landing but removed last, because removing it earlier would stop its
    // actions before the refresh at about 1.33 s.
    ticket->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve), engine::Hide::create(),
                                               engine::CallFunc::create([landing, last] {
                                                 if (landing) landing->play(0, last, false);
                                               }),
                                               engine::DelayTime::create(kRefreshDelay),
                                               engine::CallFunc::create(std::move(refresh)),
                                               engine::RemoveSelf::create()));
  }
  if (particle)
    particle->runAction(
        engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve), engine::RemoveSelf::create()));
}
