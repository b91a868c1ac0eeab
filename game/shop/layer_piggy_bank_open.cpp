/*
 * Shows the coins of a bought bank and pays them out against the pending purchase unit. init only
 * reads and displays the amount; the payment happens in pay, reached either from the button or
 * from onExit. The paid flag is shared by both ways, so the usual closing after a press does not
 * pay again. A press pays first and only then starts the closing animation and the removal.
 */
#include "game/shop/layer_piggy_bank_open.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_piggy_bank.h"

namespace {

constexpr int kSlotLayout = 2420;
constexpr int kSlotContent = 288;
constexpr int kSlotCollect = 2424;
constexpr int kSlotAmountBox = 24;
constexpr int kSlotAmount = 733;
constexpr int kTextCollect = 580;
constexpr int kOpenLastFrame = 180;
constexpr int kCloseFirstFrame = 200;
constexpr int kCloseLastFrame = 220;
constexpr float kSeemDelay = 1.1666666f;
constexpr float kRemoveDelay = 0.33333334f;
constexpr float kFromX = 360;
constexpr float kFromXTall = 440;
constexpr float kFromY = 640;

}  // namespace

LayerPiggyBankOpen* LayerPiggyBankOpen::create() { return engine::createAutoreleased<LayerPiggyBankOpen>(); }

bool LayerPiggyBankOpen::init() {
  if (!engine::Layer::init()) return false;
  // The amount is fixed here, so the number on the label and the number paid stay the same even if
  // the bank changes while the popup is open.
  amount = LayerPiggyBank::getCoins();
  root = openPopup(this, kSlotLayout, timeline);
  if (timeline) timeline->play(0, kOpenLastFrame, false);
  engine::Node* content = childBySlot(root.get(), kSlotContent);
  if (engine::ui::Widget* collect = bindPopupButton(
          content, kSlotCollect, 0, [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); }))
    if (auto* text = collect->getChildByName<engine::ui::Text>("Text")) setLocalizedTextLines(text, kTextCollect, 1);
  if (auto* label =
          dynamic_cast<engine::ui::TextBMFont*>(childBySlot(childBySlot(content, kSlotAmountBox), kSlotAmount)))
    label->setString(CsvText::formatThousands(amount));
  // The sound waits 1.17 s, which is frame 70 of the 180 opening frames at 60 frames a second.
  runAction(engine::Sequence::create(engine::DelayTime::create(kSeemDelay),
                                     engine::CallFunc::create([] { playSound("bd_lab_seem", false); })));
  return true;
}

void LayerPiggyBankOpen::pay(bool fly) {
  if (paid) return;
  // Set before the unit is taken, so that a further call returns at once. It stays set when no
  // unit was pending, and the popup then closes without paying.
  paid = true;
  engine::Node* scene = getParent();
  const int coins = amount;
  // The coins are stored with the taken unit; the flight only shows them.
  const bool taken = LayerCoinStore::takePendingPurchase(kProduct, [scene, coins, fly] {
    // The callback captures the scene, coins and fly flag by value and uses no member of the
    // popup. Only the x of the starting point depends on the screen: 440 on a tall one, otherwise
    // 360.
    const engine::Vec2 from(isTallScreen() ? kFromXTall : kFromX, kFromY);
    ItemCoins::addCoinsAndFly(fly ? scene : nullptr, from, coinCounterTarget(scene), coins);
  });
  if (taken)
    ENGINE_LOG_INFO("piggy bank: %d coins paid out%s", coins, fly ? "" : " without the press");
  else
    ENGINE_LOG_INFO("piggy bank: no bought unit left to pay");
}

void LayerPiggyBankOpen::onExit() {
  // Gone without a press (the scene replaced): the bought coins are paid now.
  pay(false);
  engine::Layer::onExit();
}

void LayerPiggyBankOpen::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // paid also serves as the closing guard: after the first press, later ones neither restart the
  // animation nor queue another removal.
  if (!showButtonPress(sender, type) || paid) return;
  pay(true);
  if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
