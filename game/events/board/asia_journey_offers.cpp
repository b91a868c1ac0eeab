/*
 * Runs both shop offers of the board with one class; the extraCoins_ flag picks whose period
 * counts as own and which shop opens. bindNode finds the nodes under the holder and starts a
 * one-second tick, which swaps the offer for the countdown and then shows or hides the whole
 * holder. The two offers never talk to each other: each works out its turn from the same two
 * periods and the same clock minute through showsAt.
 */
#include "game/events/board/asia_journey_offers.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/scheduler.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_shop.h"

using namespace asia_journey;

namespace {

constexpr int kSlotButton = 385;
constexpr int kSlotOfferState = 105;
constexpr int kSlotOfferTextHolder = 1151;
constexpr int kSlotText = 904;
constexpr int kSlotRunningState = 1153;
constexpr int kSlotCountdownHolder = 1154;
constexpr int kSlotTip = 1156;
constexpr int kOfferRow = 29;
constexpr float kPopSeconds = 0.2f;
constexpr float kTipHold = 2.0f;

}  // namespace

AsiaJourneyOffer::~AsiaJourneyOffer() {
  // Clears the lambda that captures this, since the button hangs under the holder and not under
  // this node.
  if (button_) button_->addTouchEventListener(nullptr);
}

bool AsiaJourneyOffer::showsAt(bool extraCoins, bool ownRunning, bool otherRunning, int minute) {
  if (ownRunning) return true;
  if (otherRunning) return false;
  // The last digit of the minute picks the turn: 23 gives 3, so extra coins shows; 27 gives 7, so
  // super dice does. Running periods are settled above, and with both running both offers show.
  const bool firstHalf = minute % 10 <= 4;
  return extraCoins ? firstHalf : !firstHalf;
}

int AsiaJourneyOffer::ownSecondsLeft() const {
  return extraCoins_ ? GameAsiaJourney::getExtraCoinsSecondsLeft() : GameAsiaJourney::getFreeDiceSecondsLeft();
}

int AsiaJourneyOffer::otherSecondsLeft() const {
  return extraCoins_ ? GameAsiaJourney::getFreeDiceSecondsLeft() : GameAsiaJourney::getExtraCoinsSecondsLeft();
}

void AsiaJourneyOffer::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  parent_ = parent;
  if (holder) {
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(timelineSlot_))) {
      timeline->runOn(holder);
      timeline->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(this, 0, name_);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->setTag(0);
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  offerState_ = childBySlot(button_.get(), kSlotOfferState);
  if (auto* text =
          dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(offerState_.get(), kSlotOfferTextHolder), kSlotText)))
    setFittedText(text, CsvText::getString(kJourneyCsv, kOfferRow));
  runningState_ = childBySlot(button_.get(), kSlotRunningState);
  countdown_ =
      dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(runningState_.get(), kSlotCountdownHolder), kSlotText));
  tip_ = childBySlot(holder, kSlotTip);
  if (tip_) {
    // Scale 0 is the tip's hidden state; onTouch grows it from there and shrinks it back.
    tip_->setScale(0);
    if (auto* text = tip_->getChildByName<engine::ui::Text>("Text"))
      setFittedTextLines(text, CsvText::getString(kJourneyCsv, tipRow_), 2);
  }
  schedule([this](float dt) { tick(dt); }, 1.0f, "asia_journey_offer_tick");
  refresh();
  // Sets the holder's visibility now; otherwise it would keep its old state until the first tick a
  // second later.
  tick(0);
}

void AsiaJourneyOffer::refresh() {
  const int left = ownSecondsLeft();
  if (offerState_) offerState_->setVisible(left == 0);
  if (runningState_) runningState_->setVisible(left > 0);
  if (countdown_) countdown_->setString(formatCountdownShort(left));
}

void AsiaJourneyOffer::tick(float) {
  refresh();
  if (!holder_) return;
  holder_->setVisible(showsAt(extraCoins_, ownSecondsLeft() > 0, otherSecondsLeft() > 0, getMinute()));
}

void AsiaJourneyOffer::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  // A running period with dice left pops only the tip. Once the dice are gone the touch goes on to
  // the shop, even while the period runs.
  if (ownSecondsLeft() > 0 && GameAsiaJourney::getDice() > 0) {
    if (tip_) {
      // A second touch during the pop drops the old sequence and starts again from hidden, so two
      // of them never fight over the scale. One pop lasts 0.2 + 2.0 + 0.2 = 2.4 s.
      tip_->stopAllActions();
      tip_->setScale(0);
      tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 1),
                                               engine::DelayTime::create(kTipHold),
                                               engine::ScaleTo::create(kPopSeconds, 0)));
    }
    return;
  }
  // The shop goes one level above parent_, and the name checks below keep an open shop from being
  // added twice.
  engine::Node* shopParent = parent_ ? parent_->getParent() : nullptr;
  if (!shopParent) return;
  if (extraCoins_) {
    const std::string name = getNameById(kSlotPlainShop);
    if (!shopParent->getChildByName(name))
      if (LayerAsiaJourneyShopDice* shop = LayerAsiaJourneyShopDice::create()) shopParent->addChild(shop, 0, name);
  } else if (!shopParent->getChildByName(kSuperShopName)) {
    if (LayerAsiaJourneyShopSuperDice* shop = LayerAsiaJourneyShopSuperDice::create())
      shopParent->addChild(shop, 0, kSuperShopName);
  }
}
