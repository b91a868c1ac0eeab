/*
 * Keeps the treasure express icon in step with the running sale and opens the sale popup on a tap.
 * bindNode collects the icon's nodes once; refresh then reads the seconds left and the ticket
 * stock from LayerTreasureExpressSale, and a one-second timer repeats it. The icon stores no sale
 * state of its own, so calling refresh at any time brings it up to date.
 */
#include "game/shop/treasure_express_icon.h"

#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kSlotHolderLayout = 2385;
constexpr int kSlotSale = 2358;
constexpr const char* kName = "TreasureExpressIcon";

}  // namespace

TreasureExpressIcon* TreasureExpressIcon::create() { return engine::createAutoreleased<TreasureExpressIcon>(); }

TreasureExpressIcon::~TreasureExpressIcon() {
  // The touch listener captures this, and the button can outlive the icon through other
  // references, so the listener is taken off here.
  unschedule(&TreasureExpressIcon::tick);
  if (button_) button_->addTouchEventListener(nullptr);
}

void TreasureExpressIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  EventIconNodes nodes =
      bindEventIconNodes(this, holder, parent, LayerTreasureExpressSale::getSecondsLeft() > 0, kSlotHolderLayout, kName,
                         [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  timeline_ = nodes.timeline;
  button_ = nodes.button;
  countdown_ = nodes.countdown;
  badge_ = nodes.badge;
  badgeLabel_ = nodes.badgeLabel;
  refresh();
  schedule(&TreasureExpressIcon::tick, 1.0f);
}

void TreasureExpressIcon::refresh() {
  const int seconds = LayerTreasureExpressSale::getSecondsLeft();
  if (holder_) holder_->setVisible(seconds > 0);
  showEventIconCountdown(countdown_.get(), seconds);
  const int stock = LayerTreasureExpressSale::ticket();
  // The badge counts whole spins: the division drops the remainder, so a stock one ticket short of
  // two spins shows 1.
  showEventIconBadge(badge_.get(), badgeLabel_.get(), stock >= LayerTreasureExpressSale::kSpinTickets,
                     stock / LayerTreasureExpressSale::kSpinTickets);
}

void TreasureExpressIcon::tick(float) { refresh(); }

void TreasureExpressIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  engine::Node* parent = getParent();
  if (!parent) return;
  const std::string name = getNameById(kSlotSale);
  if (LayerTreasureExpressSale* sale = LayerTreasureExpressSale::create()) parent->addChild(sale, 0, name);
}
