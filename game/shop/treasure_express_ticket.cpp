#include "game/shop/treasure_express_ticket.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/particle_system.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/shop/layer_treasure_express_sale.h"

int TreasureExpressTicket::levelTickets = 0;
TreasureExpressTicket* TreasureExpressTicket::bound = nullptr;

namespace {

constexpr int kSlotHolderLayout = 2370;
constexpr int kSlotFlyLayout = 2369;
constexpr const char* kParticleFile = "terrible/trav_disk.plist";
constexpr float kFlightSeconds = 1.0f;
constexpr float kRefreshDelay = 0.3333f;
constexpr int kLandingLastFrame = 40;

bool saleRuns() { return LayerTreasureExpressSale::getSecondsLeft() > 0; }

}  // namespace

TreasureExpressTicket* TreasureExpressTicket::create() { return engine::createAutoreleased<TreasureExpressTicket>(); }

TreasureExpressTicket::~TreasureExpressTicket() {
  if (bound == this) bound = nullptr;
}

void TreasureExpressTicket::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder) {
    holder->setVisible(saleRuns());
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotHolderLayout));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->gotoFrameAndPause(0);
    }
    label_ = holder->getChildByName<engine::ui::Text>("Text");
  }
  if (parent) parent->addChild(this);
  bound = this;
  levelTickets = 0;
  refresh();
}

void TreasureExpressTicket::refresh() {
  if (label_) setFittedText(label_.get(), "x" + std::to_string(levelTickets));
}

void TreasureExpressTicket::updateVisibility() {
  if (holder_) holder_->setVisible(saleRuns());
}

void TreasureExpressTicket::addTicketsWithFly(const engine::Vec2& from, int count) {
  if (bound) bound->fly(from);
  levelTickets += count;
}

void TreasureExpressTicket::fly(const engine::Vec2& from) {
  engine::Node* holder = holder_.get();
  if (!holder) return;
  const engine::Vec2 start = holder->convertToNodeSpace(from);
  engine::Node* particle = engine::ParticleSystem::create(kParticleFile);
  engine::Node* ticket = engine::LayoutReader::createNode(getNameById(kSlotFlyLayout));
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
    engine::RefPtr<TreasureExpressTicket> self(this);
    ticket->runAction(engine::Sequence::create(
        engine::BezierTo::create(kFlightSeconds, curve), engine::Hide::create(), engine::CallFunc::create([self] {
          if (self->timeline_) self->timeline_->play(0, kLandingLastFrame, false);
        }),
        engine::DelayTime::create(kRefreshDelay), engine::CallFunc::create([self] { self->refresh(); }),
        engine::RemoveSelf::create()));
  }
  if (particle)
    particle->runAction(
        engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve), engine::RemoveSelf::create()));
}
