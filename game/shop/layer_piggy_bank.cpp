/*
 * Runs the coin bank's timed periods in stored settings and shows them in a popup with a help
 * window. Time is read through getSecondsLeft, which not only works out the rest of the period but
 * also starts the next one, so a plain query can zero the coins. The popup keeps no copy of that
 * state: init finds the nodes, refresh fills them from the settings, and a one-second tick renews
 * the countdown. Presses lead to the closing animation, to a purchase message for the Java side or
 * to the help layer.
 */
#include "game/shop/layer_piggy_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/node_count_down.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_piggy_bank_open.h"

namespace {

// Slots are looked up with childBySlot under the parent that holds them, for example kSlotProgress
// under kSlotMeter and kSlotLastDayCoins under the last-day panel.
constexpr int kSlotLayout = 2390;
constexpr int kSlotContent = 288;
constexpr int kSlotClose = 290;
constexpr int kSlotLastDay = 2396;
constexpr int kSlotMessage = 1080;
constexpr int kSlotBuy = 608;
constexpr int kSlotHelp = 1093;
constexpr int kSlotLocked = 2400;
constexpr int kSlotMeter = 935;
constexpr int kSlotProgress = 4;
constexpr int kSlotLastDayCoins = 181;
constexpr int kSlotLastDayText = 2404;
constexpr int kSlotLastDayPicture = 2405;
constexpr int kSlotLastDayBadge = 2406;
constexpr int kSlotTitleText = 395;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotCountDown = 1134;
constexpr int kSlotHelpLayout = 2410;
constexpr int kSlotHelpFills = 760;
constexpr int kSlotHelpBuys = 761;
constexpr int kSlotHelpPays = 762;
constexpr int kSlotHelpPicture = 758;

constexpr int kTextTitle = 579;
constexpr int kTextMissingBefore = 580;
constexpr int kTextMissingAfter = 581;
constexpr int kTextLastDay = 582;
constexpr int kTextLastDayBadge = 583;
constexpr int kTextBuyable = 584;
constexpr int kTextHelpTitle = 585;
constexpr int kTextHelpFills = 586;
constexpr int kTextHelpBuys = 587;
constexpr int kTextHelpPays = 588;
constexpr int kTextFull = 589;

// init gives these tags to the buttons and onTouch switches on them.
constexpr int kTagClose = 0;
constexpr int kTagBuy = 1;
constexpr int kTagHelp = 2;
// Opening plays frames 0 to 60, closing 160 to 180. At 60 frames a second the 20 closing frames
// last as long as kRemoveDelay, so a longer closing needs a longer delay.
constexpr int kOpenLastFrame = 60;
constexpr int kCloseFirstFrame = 160;
constexpr int kCloseLastFrame = 180;
constexpr int kHelpOpenLastFrame = 108;
constexpr int kHelpCloseFirstFrame = 120;
constexpr int kHelpCloseLastFrame = 140;
constexpr std::uint8_t kHelpDimAlpha = 250;
constexpr float kRemoveDelay = 0.33333334f;
constexpr float kTickSeconds = 1;
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";
constexpr const char* kCloseSound = "bd_bla_object";
constexpr const char* kBuySound = "bd_she_profile";

// The stored period end as whole game-clock seconds; a value that is no
// number or lies outside the clock's range counts as no period.
std::int32_t storedEnd() {
  // The check must come before the cast, because converting a double that is not finite or does
  // not fit the integer is undefined behaviour in C++.
  const double end = getDoubleSetting(kPiggyEndTimeKey, 0);
  if (!std::isfinite(end) || end < std::numeric_limits<std::int32_t>::min() ||
      end > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(end);
}

// Shows the text and hides the picture in every language but the first, and the other way round there.
void showByLanguage(engine::Node* parent, int textSlot, int textId, int pictureSlot) {
  const bool first = getLanguage() == 0;
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(parent, textSlot))) {
    setLocalizedText(text, textId);
    text->setVisible(!first);
  }
  if (engine::Node* picture = childBySlot(parent, pictureSlot)) picture->setVisible(first);
}

// One sequence holds the wait, the callback and the removal, so the callback runs while the popup
// is still attached to its parent.
void removeAfter(engine::Node* popup, float seconds, std::function<void()> before) {
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                            engine::CallFunc::create(std::move(before)), engine::RemoveSelf::create()));
}

}  // namespace

// With a stored end of 1,000,000, a clock at 900,000 gives 100,000. From 1,000,000 to 1,518,399
// the result is -1, the pause. At 1,518,400 the difference passes 518,399 and a new period starts.
// Callers must expect that write: the coins, the bought mark and the show step may all be zeroed
// by this call.
int LayerPiggyBank::getSecondsLeft() {
  if (LevelStore::getCurrentLevel() < kFirstLevel) return -1;
  // Both times are widened to 64 bits so that their difference cannot overflow when the stored end
  // lies near an int32 limit.
  const std::int64_t end = storedEnd();
  const std::int64_t now = getNowSecs();
  if (end != 0 && now - end <= kPeriodSeconds - 1) {
    if (now >= end) return -1;
    // An end further ahead than one period, as after the clock was set back, falls through to a
    // new period: 600,000 seconds left is not returned.
    const std::int64_t left = end - now;
    if (left <= kPeriodSeconds) return static_cast<int>(left);
  }
  // A bought bank whose payout is still pending keeps its coins: the new
  // period starts once the payout has paid them.
  if (end != 0 && LayerCoinStore::hasPendingPurchase(LayerPiggyBankOpen::kProduct)) return -1;
  // The new period's marks land in one store step.
  engine::KeyValueStore::getInstance()->transaction([] { resetEvent(); });
  // resetEvent has just stored an end one full period from now, so there is no need to read it
  // back.
  return kPeriodSeconds;
}

// Writes four separate settings and opens no transaction itself. getSecondsLeft wraps the call so
// that the zeroed coins and the new end are stored together.
void LayerPiggyBank::resetEvent() {
  setIntSetting(kPiggyShowKey, 0);
  setIntSetting(kPiggyCoinsKey, 0);
  // The sum is formed in double, so adding the period cannot overflow an integer.
  setDoubleSetting(kPiggyEndTimeKey, static_cast<double>(getNowSecs()) + kPeriodSeconds);
  setIntSetting(kPiggyBoughtKey, 0);
}

// The clamp applies to reading only: a stored number above 65,000 is left as it is, and a negative
// one counts as empty.
int LayerPiggyBank::getCoins() { return std::clamp(getIntSetting(kPiggyCoinsKey, 0), 0, fullCoinsCount); }

// Starts from the clamped count: 64,000 + 3,500 is stored as 67,500 but read as 65,000, so a
// further 3,000 stores 68,000, not 70,500. The 64-bit sum lets a huge n stop at the int maximum
// instead of wrapping. The notification goes out even when the count did not change.
void LayerPiggyBank::addPiggyCoins(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(getCoins()) + n;
  setIntSetting(kPiggyCoinsKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  engine::NotificationCenter::getInstance()->postNotification(kNotificationPiggyCountChanged);
}

bool LayerPiggyBank::isBought() { return getIntSetting(kPiggyBoughtKey, 0) == 1; }

void LayerPiggyBank::setBought() { setIntSetting(kPiggyBoughtKey, 1); }

// The stored step picks the one condition to test, and markShownNow moves it on. With 65,000 coins
// at step 1 the buyable case answers first, and the full case only after the next mark. From step
// 4 on the answer is false until resetEvent puts the step back to 0.
bool LayerPiggyBank::shouldAutoShow() {
  const int step = getIntSetting(kPiggyShowKey, 0);
  const int left = getSecondsLeft();
  // Read after getSecondsLeft, which may have started a new period, so that the coins and the
  // bought mark belong to the same period as the time left.
  const int coins = getCoins();
  const bool bought = isBought();
  switch (step) {
    case 0: return left > 0;
    case 1: return !bought && left > 0 && coins >= openCoinsCount;
    case 2: return !bought && left > 0 && coins >= fullCoinsCount;
    // The lower bound keeps out -1, which would pass the upper one.
    case 3: return !bought && left >= 1 && left <= kLastDaySeconds;
    default: return false;
  }
}

void LayerPiggyBank::markShownNow() { setIntSetting(kPiggyShowKey, getIntSetting(kPiggyShowKey, 0) + 1); }

LayerPiggyBank* LayerPiggyBank::create() { return engine::createAutoreleased<LayerPiggyBank>(); }

LayerPiggyBank::~LayerPiggyBank() = default;

// The node pointers are gathered before refresh runs, since refresh skips those that are null.
bool LayerPiggyBank::init() {
  if (!engine::Layer::init()) return false;
  root = openPopup(this, kSlotLayout, timeline);
  if (timeline) timeline->play(0, kOpenLastFrame, false);
  engine::Node* content = childBySlot(root.get(), kSlotContent);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(content, kSlotClose, kTagClose, handler);
  buyButton = bindPopupButton(content, kSlotBuy, kTagBuy, handler);
  bindPopupButton(content, kSlotHelp, kTagHelp, handler);
  lastDayPanel = childBySlot(content, kSlotLastDay);
  message = dynamic_cast<engine::ui::Text*>(childBySlot(content, kSlotMessage));
  progressBar = dynamic_cast<engine::ui::Widget*>(childBySlot(childBySlot(content, kSlotMeter), kSlotProgress));
  if (buyButton) {
    priceLabel = buyButton->getChildByName("Text");
    lockedLabel = childBySlot(buyButton, kSlotLocked);
  }

  // Written once on opening; refresh changes only whether the panel around this number is visible.
  if (auto* coins = dynamic_cast<engine::ui::Text*>(childBySlot(lastDayPanel, kSlotLastDayCoins)))
    coins->setString(CsvText::formatThousands(getCoins()));
  showByLanguage(lastDayPanel, kSlotLastDayText, kTextLastDay, kSlotLastDayPicture);
  setSlotCaption(lastDayPanel, kSlotLastDayBadge, kTextLastDayBadge);
  showByLanguage(content, kSlotTitleText, kTextTitle, kSlotTitlePicture);

  countDown = NodeCountDown::create();
  countDown->bindNode(childBySlot(content, kSlotCountDown), this, kCountDownFile);
  // Sets the first value at once, as the first tick comes a second later.
  countDown->showSeconds(getSecondsLeft());

  schedule(&LayerPiggyBank::tick, kTickSeconds);
  refresh();
  return true;
}

// Shows the stored state of the moment it is called. tick does not call it, so coins added while
// the popup is open appear only after another call.
void LayerPiggyBank::refresh() {
  const int coins = getCoins();
  const int left = getSecondsLeft();
  const bool buyable = coins >= openCoinsCount;
  if (buyButton) buyButton->setEnabled(buyable);
  if (priceLabel) priceLabel->setVisible(buyable);
  if (lockedLabel) lockedLabel->setVisible(!buyable);
  // 52,000 coins give 80 percent. getCoins is clamped, so the value stays within 0 to 100.
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(progressBar))
    bar->setPercent(static_cast<float>(coins) * 100.0f / static_cast<float>(fullCoinsCount));
  // A result of -1 passes this test too, so in the pause the panel also takes the place of the
  // message.
  const bool lastDay = left <= kLastDaySeconds;
  if (lastDayPanel) lastDayPanel->setVisible(lastDay);
  if (!message) return;
  message->setVisible(!lastDay);
  if (lastDay) return;
  // Full is tested before buyable because 65,000 coins satisfy both. Below 40,000 the text names
  // the gap: 28,500 coins leave 11,500.
  if (coins >= fullCoinsCount)
    setLocalizedText(message, kTextFull);
  else if (buyable)
    setLocalizedText(message, kTextBuyable);
  else
    setFittedText(message, getStringById(kTextMissingBefore) + " " + std::to_string(openCoinsCount - coins) + " " +
                               getStringById(kTextMissingAfter));
}

void LayerPiggyBank::tick(float) {
  if (countDown) countDown->showSeconds(getSecondsLeft());
}

void LayerPiggyBank::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // closing_ makes presses during the closing animation do nothing, so a second removal is not
  // queued and no purchase starts from a popup that is going away.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagClose:
      closing_ = true;
      if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
      playSound(kCloseSound, false);
      removeAfter(this, kRemoveDelay,
                  [] { engine::NotificationCenter::getInstance()->postNotification(kNotificationCheckShowLayer); });
      break;
    case kTagBuy:
      // Only asks the Java side for the purchase; the bought mark and the coins are not touched
      // here, and the popup stays open.
      playSound(kBuySound, false);
      sendMessageToJava(kBuyMessage);
      break;
    case kTagHelp:
      // The help is added as a sibling of this popup, so it needs the parent and is not removed
      // together with the bank.
      if (getParent())
        if (LayerPiggyBankHelp* help = LayerPiggyBankHelp::create())
          getParent()->addChild(help, 0, "LayerPiggyBankHelp");
      break;
    default: break;
  }
}

LayerPiggyBankHelp* LayerPiggyBankHelp::create() { return engine::createAutoreleased<LayerPiggyBankHelp>(); }

bool LayerPiggyBankHelp::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotHelpLayout, timeline);
  if (timeline) timeline->play(0, kHelpOpenLastFrame, false);
  // Darker than the other popups: the dim layer the shared frame adds is made denser.
  if (engine::Node* backdrop = childBySlot(root, 286))
    for (engine::Node* dim : backdrop->getChildren())
      if (auto* layer = dynamic_cast<engine::LayerColor*>(dim)) layer->setOpacity(kHelpDimAlpha);
  engine::Node* content = childBySlot(root, kSlotContent);
  bindPopupButton(content, kSlotClose, 0,
                  [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  // The last number is the line count passed to setLocalizedTextLines; a slot that holds no Text
  // node is skipped.
  const struct {
    int slot, text, lines;
  } texts[] = {
      {kSlotHelpFills, kTextHelpFills, 1}, {kSlotHelpBuys, kTextHelpBuys, 2}, {kSlotHelpPays, kTextHelpPays, 2}};
  for (const auto& line : texts)
    if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(content, line.slot)))
      setLocalizedTextLines(text, line.text, line.lines);
  showByLanguage(content, kSlotTitleText, kTextHelpTitle, kSlotHelpPicture);
  return true;
}

void LayerPiggyBankHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  if (timeline) timeline->play(kHelpCloseFirstFrame, kHelpCloseLastFrame, false);
  playSound(kCloseSound, false);
  // The callback is empty because only the help goes away; unlike the bank popup, it does not ask
  // for the next popup check.
  removeAfter(this, kRemoveDelay, [] {});
}
