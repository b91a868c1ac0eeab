#include "game/events/timed/jigsaw_icon.h"

#include <algorithm>
#include <string>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"

namespace {

constexpr int kSlotTimeline = 2031;
constexpr int kSlotName = 3013;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdownHolder = 298;
constexpr int kSlotBadge = 743;
constexpr int kSlotScreen = 1996;

engine::ui::Text* textChild(engine::Node* parent) {
  return parent ? dynamic_cast<engine::ui::Text*>(parent->getChildByName("Text")) : nullptr;
}

}  // namespace

JigsawIcon* JigsawIcon::create() { return engine::createAutoreleased<JigsawIcon>(); }

JigsawIcon::~JigsawIcon() {
  if (button_) button_->addTouchEventListener(nullptr);
}

void JigsawIcon::bindNode(engine::Node* holder, engine::Node* home) {
  holder_ = holder;
  home_ = home;
  if (holder) {
    holder->setVisible(LayerJigsaw::getSecondsLeft() > 0);
    if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotTimeline, holder)) {
      timeline_ = timeline;
      timeline->play(0, 0, false);
    }
  }
  if (home) home->addChild(this, 0, getNameById(kSlotName));
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    countdown_ = textChild(childBySlot(button_.get(), kSlotCountdownHolder));
    badge_ = childBySlot(button_.get(), kSlotBadge);
    badgeCount_ = textChild(badge_.get());
  }
  refresh();
  schedule(&JigsawIcon::onSecondTick, 1.0f);
}

void JigsawIcon::refresh() {
  const int left = LayerJigsaw::getSecondsLeft();
  if (holder_) holder_->setVisible(left > 0);
  if (countdown_ && left > 0) setFittedText(countdown_.get(), formatCountdown(left));
  // The dice the screen will hold once opened: every full ten tickets are two more.
  const int dice = LayerJigsaw::getShownDice();
  if (badge_) badge_->setVisible(LayerJigsaw::getTickets() > 9 || LayerJigsaw::getDice() >= 1);
  if (badgeCount_) badgeCount_->setString(std::to_string(dice));
}

void JigsawIcon::onSecondTick(float) { refresh(); }

void JigsawIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || !home_) return;
  if (LayerJigsaw* screen = LayerJigsaw::create()) home_->addChild(screen, 0, getNameById(kSlotScreen));
}
