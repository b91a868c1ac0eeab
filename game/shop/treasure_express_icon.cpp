#include "game/shop/treasure_express_icon.h"

#include "engine/layout/layout_reader.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kSlotHolderLayout = 2385;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdown = 298;
constexpr int kSlotBadge = 743;
constexpr int kSlotSale = 2358;
constexpr const char* kName = "TreasureExpressIcon";
constexpr const char* kText = "Text";

}  // namespace

TreasureExpressIcon* TreasureExpressIcon::create() { return engine::createAutoreleased<TreasureExpressIcon>(); }

TreasureExpressIcon::~TreasureExpressIcon() {
  unschedule(&TreasureExpressIcon::tick);
  if (button_) button_->addTouchEventListener(nullptr);
}

void TreasureExpressIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder) {
    holder->setVisible(LayerTreasureExpressSale::getSecondsLeft() > 0);
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotHolderLayout));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(this, 0, kName);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  engine::Node* countdownHolder = childBySlot(button_.get(), kSlotCountdown);
  countdown_ = countdownHolder ? countdownHolder->getChildByName<engine::ui::Text>(kText) : nullptr;
  badge_ = childBySlot(button_.get(), kSlotBadge);
  badgeLabel_ = badge_ ? badge_->getChildByName<engine::ui::Text>(kText) : nullptr;
  refresh();
  schedule(&TreasureExpressIcon::tick, 1.0f);
}

void TreasureExpressIcon::refresh() {
  const int seconds = LayerTreasureExpressSale::getSecondsLeft();
  if (holder_) holder_->setVisible(seconds > 0);
  if (seconds > 0 && countdown_) setFittedText(countdown_.get(), formatCountdown(seconds));
  const int stock = LayerTreasureExpressSale::ticket();
  const bool spins = stock >= LayerTreasureExpressSale::kSpinTickets;
  if (badge_) badge_->setVisible(spins);
  if (spins && badgeLabel_) setFittedText(badgeLabel_.get(), std::to_string(stock / LayerTreasureExpressSale::kSpinTickets));
}

void TreasureExpressIcon::tick(float) { refresh(); }

void TreasureExpressIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  engine::Node* parent = getParent();
  if (!parent) return;
  const std::string name = getNameById(kSlotSale);
  if (LayerTreasureExpressSale* sale = LayerTreasureExpressSale::create()) parent->addChild(sale, 0, name);
}
