/*
 * Shows the time left, the number of spins the player's tickets pay for, and a swing while there
 * is at least one. bindNode collects the nodes, sets the title once and starts a one-second tick;
 * from then on refresh derives everything from LayerWishWheel and the language. The timeline's
 * current frame is the only record of whether the icon is swinging.
 */
#include "game/events/timed/wish_wheel_icon.h"

#include <string>

#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/home/event_icon_nodes.h"

namespace {

constexpr int kSlotIconLayout = 2739;
constexpr int kSlotTitle = 224;
constexpr int kSlotTitleText = 2744;
constexpr int kSlotTitlePicture = 2745;
constexpr int kSlotWheel = 2974;
constexpr int kTitleRow = 13;
constexpr int kSwingFirstFrame = 1;
constexpr int kSwingLastFrame = 120;
constexpr const char* kName = "WishWheelIcon";
constexpr const char* kCsvFile = "painter_sales.csv";

}  // namespace

WishWheelIcon* WishWheelIcon::create() { return engine::createAutoreleased<WishWheelIcon>(); }

WishWheelIcon::~WishWheelIcon() {
  unschedule(&WishWheelIcon::onSecondTick);
  // The button's listener captures this icon by bare pointer, so it is taken off before the icon
  // goes.
  if (button_) button_->addTouchEventListener(nullptr);
}

void WishWheelIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  EventIconNodes nodes =
      bindEventIconNodes(this, holder, parent, LayerWishWheel::getSecondsLeft() > 0, kSlotIconLayout, kName,
                         [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  timeline_ = nodes.timeline;
  button_ = nodes.button;
  countdown_ = nodes.countdown;
  badge_ = nodes.badge;
  badgeLabel_ = nodes.badgeLabel;
  engine::Node* title = childBySlot(button_.get(), kSlotTitle);
  titleText_ = dynamic_cast<engine::ui::Text*>(childBySlot(title, kSlotTitleText));
  titlePicture_ = childBySlot(title, kSlotTitlePicture);
  if (titleText_) setFittedText(titleText_.get(), CsvText::getString(kCsvFile, kTitleRow));
  refresh();
  schedule(&WishWheelIcon::onSecondTick, 1.0f);
}

void WishWheelIcon::refresh() {
  // Language 0 has its title as a picture; the others show the text from the csv row.
  const bool picture = getLanguage() == 0;
  if (titleText_) titleText_->setVisible(!picture);
  if (titlePicture_) titlePicture_->setVisible(picture);
  const int seconds = LayerWishWheel::getSecondsLeft();
  if (countdown_) setFittedText(countdown_.get(), formatCountdown(seconds));
  if (holder_) holder_->setVisible(seconds > 0);
  const int tickets = LayerWishWheel::getTickets();
  const bool ready = tickets >= LayerWishWheel::kTicketsPerSpin;
  // Whole spins only, as the division drops the rest: were a spin to cost 10 tickets, 25 tickets
  // would show 2.
  showEventIconBadge(badge_.get(), badgeLabel_.get(), ready, tickets / LayerWishWheel::kTicketsPerSpin);
  // Frame 0 means at rest. The swing loops over frames 1 to 120 and so stays off frame 0, which
  // keeps the tick from restarting a swing that is under way.
  if (!timeline_) return;
  // The icon swings while a spin is ready and rests on its first frame otherwise.
  if (ready && timeline_->getCurrentFrame() == 0)
    timeline_->play(kSwingFirstFrame, kSwingLastFrame, true);
  else if (!ready && timeline_->getCurrentFrame() != 0)
    timeline_->gotoFrameAndPause(0);
}

void WishWheelIcon::onSecondTick(float) { refresh(); }

void WishWheelIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  // The wheel opens beside the icon, under the same parent, so an icon without a parent can't open
  // it.
  engine::Node* parent = getParent();
  if (!parent) return;
  if (LayerWishWheel* wheel = LayerWishWheel::create()) parent->addChild(wheel, 0, getNameById(kSlotWheel));
}
