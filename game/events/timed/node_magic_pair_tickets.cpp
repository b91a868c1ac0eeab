#include "game/events/timed/node_magic_pair_tickets.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/particle_system.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/home/item_store.h"

int NodeMagicPairTickets::levelTickets = 0;
NodeMagicPairTickets* NodeMagicPairTickets::bound = nullptr;

namespace {

constexpr int kSlotCounterTimeline = 1876;
constexpr int kSlotTicketLayout = 1875;
constexpr const char* kParticleFile = "terrible/trav_disk.plist";
constexpr float kFlightSeconds = 1.0f;
constexpr float kRefreshDelay = 0.33333334f;
constexpr int kLandingLastFrame = 40;

bool runIsOn() {
  const int left = LayerMagicPair::getSecondsLeft();
  return left > 0 && left <= LayerMagicPair::kRunSeconds;
}

}  // namespace

NodeMagicPairTickets* NodeMagicPairTickets::create() { return engine::createAutoreleased<NodeMagicPairTickets>(); }

NodeMagicPairTickets::~NodeMagicPairTickets() {
  if (bound == this) bound = nullptr;
}

void NodeMagicPairTickets::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  if (holder) {
    holder->setVisible(runIsOn());
    timeline = engine::LayoutReader::createTimeline(getNameById(kSlotCounterTimeline));
    if (timeline) {
      timeline->runOn(holder.get());
      timeline->gotoFrameAndPause(0);
    }
    label = holder->getChildByName<engine::ui::Text>("Text");
  }
  if (parent) parent->addChild(this);
  bound = this;
  levelTickets = 0;
  refresh();
}

void NodeMagicPairTickets::refresh() {
  if (label) setFittedText(label.get(), "x" + std::to_string(levelTickets));
}

void NodeMagicPairTickets::updateVisible() {
  if (holder) holder->setVisible(runIsOn());
}

void NodeMagicPairTickets::reset() {
  levelTickets = 0;
  if (bound) bound->refresh();
}

void NodeMagicPairTickets::flyTickets(const engine::Vec2& from, int count) {
  levelTickets += count;
  if (bound) bound->fly(from);
}

void NodeMagicPairTickets::fly(const engine::Vec2& from) {
  engine::Node* on = holder.get();
  if (!on) return;
  const engine::Vec2 start = on->convertToNodeSpace(from);
  engine::BezierConfig curve;
  curve.controlPoint1 = ItemStore::randomBezierControl(start, {0, 0});
  curve.controlPoint2 = ItemStore::randomBezierControl(start, {0, 0});
  curve.endPosition = {0, 0};
  if (engine::Node* particle = engine::ParticleSystem::create(kParticleFile)) {
    on->addChild(particle);
    particle->setPosition(start);
    particle->runAction(
        engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve), engine::RemoveSelf::create()));
  }
  engine::RefPtr<NodeMagicPairTickets> self(this);
  engine::Node* ticket = engine::LayoutReader::createNode(getNameById(kSlotTicketLayout));
  if (!ticket) {
    runAction(engine::Sequence::create(engine::DelayTime::create(kFlightSeconds + kRefreshDelay),
                                       engine::CallFunc::create([self] { self->refresh(); })));
    return;
  }
  on->addChild(ticket);
  ticket->setPosition(start);
  ticket->runAction(engine::Sequence::create(
      engine::BezierTo::create(kFlightSeconds, curve), engine::Hide::create(), engine::CallFunc::create([self] {
        if (self->timeline) self->timeline->play(0, kLandingLastFrame, false);
      }),
      engine::DelayTime::create(kRefreshDelay), engine::CallFunc::create([self] { self->refresh(); }),
      engine::RemoveSelf::create()));
}
