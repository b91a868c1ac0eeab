/*
 * Shows the running sale on the home screen, with all sale state read from SalesOfferManager.
 * bindNode first lets the manager start a due sale, then wires the nodes and schedules a tick that
 * redraws every second. The tick only reads: a new sale is started here by binding alone, not by
 * waiting.
 */
#include "game/shop/sales_icon.h"

#include <string>

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/shop/sales_offer_manager.h"

namespace {

constexpr int kSlotTimeline = 3323;
constexpr int kSlotButton = 385;
constexpr std::array<int, 4> kSlotPictures{3325, 3326, 3327, 3328};
constexpr int kSlotCountdownHolder = 298;
constexpr const char* kTextChild = "Text";
constexpr const char* kNodeName = "SalesIcon";
constexpr const char* kPressSound = "bd_she_profile";

}  // namespace

SalesIcon* SalesIcon::create() { return engine::createAutoreleased<SalesIcon>(); }

// The listener captures this, and the button may live on through other references, so it is
// detached here.
SalesIcon::~SalesIcon() {
  if (button_) button_->addTouchEventListener(nullptr);
}

bool SalesIcon::init() { return engine::Node::init(); }

void SalesIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  parent_ = parent;
  // Must run before the time left is read, or a sale that has just become due would find its icon
  // hidden.
  SalesOfferManager::startSaleIfDue();
  if (holder) {
    holder->setVisible(SalesOfferManager::getSecondsLeft() > 0);
    if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotTimeline, holder)) {
      timeline_ = timeline;
      timeline->play(0, 0, false);
    }
  }
  if (parent) parent->addChild(this, 0, kNodeName);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
    for (std::size_t k = 0; k < pictures_.size(); ++k) pictures_[k] = childBySlot(button_.get(), kSlotPictures[k]);
    if (engine::Node* box = childBySlot(button_.get(), kSlotCountdownHolder))
      countdown_ = box->getChildByName<engine::ui::Text>(kTextChild);
  }
  refresh();
  schedule(&SalesIcon::onSecondTick, 1.0f);
}

void SalesIcon::refresh() {
  const int left = SalesOfferManager::getSecondsLeft();
  const int kind = SalesOfferManager::getSalesType();
  // Several kinds share a picture: kinds 1 and 2 both use picture 1, found at slot 3326. A damaged
  // store can hold a kind outside 0..4, which falls back to picture 0 instead of reading past the
  // table.
  const int picture =
      kind >= 0 && kind < static_cast<int>(kPictureOfKind.size()) ? kPictureOfKind[static_cast<std::size_t>(kind)] : 0;
  for (std::size_t k = 0; k < pictures_.size(); ++k)
    if (pictures_[k]) pictures_[k]->setVisible(static_cast<int>(k) == picture);
  if (!holder_) return;
  // The manager reports -1 when no sale runs, so this covers both an ended sale and one that never
  // started.
  if (left < 1) {
    holder_->setVisible(false);
    return;
  }
  // Shown again on each call, so an icon hidden earlier returns if a new sale begins while it is
  // bound.
  holder_->setVisible(true);
  if (countdown_) setFittedText(countdown_.get(), formatCountdownShort(left));
}

void SalesIcon::onSecondTick(float) { refresh(); }

void SalesIcon::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kPressSound, false);
  SalesOfferManager::openCurrentPopup();
}
