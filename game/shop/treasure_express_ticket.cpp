/*
 * Runs the in-level counter of treasure express tickets. levelTickets is static and outlives any
 * one counter, while bound points at the counter bound last. addTicketsWithFly raises the count at
 * once, and the label catches up through refresh when the flight calls back. Binding a counter
 * starts the count again at 0.
 */
#include "game/shop/treasure_express_ticket.h"

#include "engine/layout/layout_reader.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/home/ticket_flight.h"
#include "game/shop/layer_treasure_express_sale.h"

int TreasureExpressTicket::levelTickets = 0;
TreasureExpressTicket* TreasureExpressTicket::bound = nullptr;

namespace {

constexpr int kSlotHolderLayout = 2370;
constexpr int kSlotFlyLayout = 2369;
constexpr const char* kParticleFile = "terrible/trav_disk.plist";
constexpr int kLandingLastFrame = 40;

bool saleRuns() { return LayerTreasureExpressSale::getSecondsLeft() > 0; }

}  // namespace

TreasureExpressTicket* TreasureExpressTicket::create() { return engine::createAutoreleased<TreasureExpressTicket>(); }

TreasureExpressTicket::~TreasureExpressTicket() {
  // A newer counter may have taken bound already; clearing it without this check would cut that
  // one off.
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

// Tickets count even while no counter is bound; only the flight is left out.
void TreasureExpressTicket::addTicketsWithFly(const engine::Vec2& from, int count) {
  if (bound) bound->fly(from);
  levelTickets += count;
}

void TreasureExpressTicket::fly(const engine::Vec2& from) {
  // The callback shares ownership of the counter, so a flight that lands after the HUD has dropped
  // it still refreshes a live object.
  engine::RefPtr<TreasureExpressTicket> self(this);
  flyTicketInto(holder_.get(), from, {kParticleFile, kSlotFlyLayout, kLandingLastFrame}, timeline_.get(),
                [self] { self->refresh(); });
}
