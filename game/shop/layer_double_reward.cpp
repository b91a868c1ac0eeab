/*
 * Pays the coins for a watched video and shows the payout popup. onVideoWatched replaces the offer
 * with this layer, and init stores the coins and the paid count before any widget is built.
 * HeldCoins keeps the amount out of the visible counters until a button press starts the flight.
 * The held object also serves as the closing flag: once it is released, further presses do
 * nothing.
 */
#include "game/shop/layer_double_reward.h"

#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_double_by_video.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr int kSlotLayout = 2769;
constexpr int kSlotTitle = 300;
constexpr int kSlotCollect = 436;
constexpr int kSlotClose = 290;
constexpr int kSlotText = 2180;
constexpr const char* kTextChild = "Text";
constexpr const char* kCsvFile = "painter_treasure_express.csv";
constexpr int kRowTitle = 20;
constexpr int kRowText = 21;
constexpr int kRowCollect = 22;
// Both buttons carry this tag and share one handler, so closing the popup collects the coins just
// as the collect button does.
constexpr int kTagPay = 0;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kNodeName = "LayerWatchVideoX2Complete";
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
const engine::Vec2 kFlightStart(360, 640);
// On a tall screen the flight starts 80 units higher.
const engine::Vec2 kFlightStartTall(360, 720);

}  // namespace

void LayerDoubleReward::onVideoWatched(engine::Node* homeScene) {
  if (!homeScene) return;
  homeScene->removeChildByName(LayerDoubleByVideo::nodeName());
  if (LayerDoubleReward* payout = create()) homeScene->addChild(payout, 1, kNodeName);
}

// Creating the layer already pays, because init stores the coins. Call it only for a delivered
// video, once for each.
LayerDoubleReward* LayerDoubleReward::create() { return engine::createAutoreleased<LayerDoubleReward>(); }

// Defined here because the header only declares HeldCoins, and unique_ptr needs the complete type
// to delete it.
LayerDoubleReward::~LayerDoubleReward() = default;

bool LayerDoubleReward::init() {
  if (!engine::Layer::init()) return false;
  // The payout is made when the video is delivered: the coins are stored now
  // with the count of paid videos, held back from the counters until a press
  // flies them. A payout that goes unpressed releases them to the counters at once.
  engine::KeyValueStore::getInstance()->transaction([this] {
    // The coins and the paid count are written in one transaction, so the stored count matches the
    // payouts made.
    coins_ = std::make_unique<HeldCoins>(kCoins);
    setIntSetting(kPaidKey, getIntSetting(kPaidKey, 0) + 1);
  });
  root_ = openShopPopup(this, kSlotLayout, kOpenSound, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  if (engine::Node* title = childBySlot(panel, kSlotTitle))
    setCsvRowText(title->getChildByName(kTextChild), kCsvFile, kRowTitle);
  if (engine::ui::Widget* collect = bindPopupButton(panel, kSlotCollect, kTagPay, handler))
    setCsvRowText(collect->getChildByName(kTextChild), kCsvFile, kRowCollect);
  bindPopupButton(panel, kSlotClose, kTagPay, handler);
  setCsvRowText(childBySlot(panel, kSlotText), kCsvFile, kRowText);
  return true;
}

void LayerDoubleReward::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // coins_ is null after the first accepted press, which keeps a second release from starting
  // another flight or close.
  if (!showButtonPress(sender, type) || !coins_) return;
  closeShopPopup(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame, false);
  // The coins were stored when the payout was made; the flight only shows them.
  coins_->fly(getParent(), isTallScreen() ? kFlightStartTall : kFlightStart, coinCounterTarget(getParent()));
  // Released only after fly has used it; from here on the handler ignores presses.
  coins_.reset();
}
