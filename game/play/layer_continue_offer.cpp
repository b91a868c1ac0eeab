/*
 * Sells extra shots for an owned item or for coins, or lets the player leave the level. init reads
 * the owned count and the price once and dresses the buy button for one of the two payments; both
 * buttons then report to onButtonTouch, which picks buy or giveUp by tag. The statics index and
 * showReopen outlive the layer, so the price step and the give-up mark carry over to the next
 * offer. The board is read when a choice is made, so the opener has to set it before then.
 */
#include "game/play/layer_continue_offer.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/board/board_interface.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 399;
constexpr int kSlotCoinsHolder = 401;
constexpr int kSlotCoins = 10;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotMessage = 406;
constexpr int kSlotTitle = 300;
constexpr int kSlotGiveUp = 408;
constexpr int kSlotBuyHolder = 409;
constexpr int kSlotBuy = 410;
constexpr int kSlotBuyCaption = 411;
constexpr int kSlotPrice = 181;
constexpr int kSlotOwned = 414;
constexpr int kTextMessage = 202;
constexpr int kTextTitle = 57;
constexpr int kTextGiveUp = 205;
constexpr int kTextBuy = 203;
constexpr int kTextOwned = 204;
constexpr int kTagGiveUp = 0;
constexpr int kTagBuy = 1;
constexpr float kTallScreenCoinsY = 160;
constexpr int kGiveUpFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;

}  // namespace

LayerContinueOffer* LayerContinueOffer::create() { return engine::createAutoreleased<LayerContinueOffer>(); }

// The step is read at call time: once a coin purchase has raised index from 0 to 1, the same call
// returns the cost of step 1. A buy paid with an owned item leaves the step alone.
int LayerContinueOffer::currentPrice() { return LevelStore::getRepeatPurchaseCost(index); }

bool LayerContinueOffer::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_dis_operate", false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  if (engine::Node* coinsHolder = childBySlot(root_.get(), kSlotCoinsHolder)) {
    if (isTallScreen()) coinsHolder->setPositionY(kTallScreenCoinsY);
    if (engine::Node* coinsSlot = childBySlot(coinsHolder, kSlotCoins))
      ItemCoins::create()->bindNode(coinsSlot, coinsHolder);
  }
  engine::Node* panel = childBySlot(root_.get(), kSlotPanelHolder);
  setSlotText(panel, kSlotMessage, kTextMessage);
  setSlotCaption(panel, kSlotTitle, kTextTitle);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  bindPopupButton(panel, kSlotGiveUp, kTagGiveUp, handler);
  setSlotCaption(panel, kSlotGiveUp, kTextGiveUp);
  engine::Node* buyHolder = childBySlot(panel, kSlotBuyHolder);
  engine::Node* buyButton = bindPopupButton(buyHolder, kSlotBuy, kTagBuy, handler);
  setSlotText(buyButton, kSlotBuyCaption, kTextBuy);
  auto* price = dynamic_cast<engine::ui::Text*>(childBySlot(buyButton, kSlotPrice));
  auto* owned = dynamic_cast<engine::ui::Text*>(childBySlot(buyButton, kSlotOwned));
  const int count = ItemStore::getCount(kContinueItem);
  // With items owned the button shows their count and hides the price, with none the other way
  // round. buy reads the count again, so the payment follows the stock at the press, not this
  // text.
  if (count > 0) {
    if (owned) owned->setString(std::to_string(count) + " " + getStringById(kTextOwned));
    if (price) price->setVisible(false);
  } else {
    if (owned) owned->setVisible(false);
    if (price) price->setString(CsvText::formatThousands(currentPrice()));
  }
  // Drops the mark of an earlier give-up; from here on it is true only if this offer is given up
  // as well.
  showReopen = false;
  return true;
}

void LayerContinueOffer::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress is evaluated first, so it still gets the touch events that follow a choice;
  // chosen_ then stops a second payment or exit while the popup closes.
  if (!showButtonPress(sender, type) || chosen_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  if (node->getTag() == kTagBuy)
    buy();
  else if (node->getTag() == kTagGiveUp)
    giveUp();
}

void LayerContinueOffer::buy() {
  if (ItemStore::getCount(kContinueItem) > 0) {
    ItemStore::addItem(kContinueItem, -1);
  } else {
    // Kept in a local because ++index below moves currentPrice on to the next step.
    const int price = currentPrice();
    if (ItemCoins::getCoins() < price) {
      // Too few coins: the store opens over the offer, which stays.
      playSound("bd_she_profile", false);
      engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
      // Leaves chosen_ false, so the buy button works again once the player has enough coins.
      return;
    }
    ItemCoins::addCoins(-price);
    ++index;
  }
  // One buy per offer: a second release before the removal does nothing.
  chosen_ = true;
  if (board != nullptr) board->addExtraBubbles(kExtraShots);
  closePopup(this, timeline_.get());
}

void LayerContinueOffer::giveUp() {
  chosen_ = true;
  // Opened on the parent, not on this layer, which removes itself a third of a second later and
  // would take its children along.
  if (engine::Node* parent = getParent()) openLeaveLevelChoice(parent, board);
  if (timeline_) timeline_->play(kGiveUpFrame, kGiveUpFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound("bd_she_profile", false);
  showReopen = true;
}
