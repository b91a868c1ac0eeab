/*
 * Shows the coins and items of a wheel spin and announces when it goes. init reads both amounts
 * from the static fields of LayerTreasureWheel, so they must be set before this layer is created.
 * The button leads to close, which plays the closing frames and, after a short delay, posts the
 * notification and removes the layer.
 */
#include "game/events/timed/layer_sale_treasure_wheel_complete.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr int kSlotLayout = 2978;
constexpr int kTextButton = 3;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;

}  // namespace

LayerSaleTreasureWheelComplete* LayerSaleTreasureWheelComplete::create() {
  return engine::createAutoreleased<LayerSaleTreasureWheelComplete>();
}

bool LayerSaleTreasureWheelComplete::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* panel =
      LayerTreasureWheel::openWheelPopup(this, kSlotLayout, timeline_, {{"Text_message", 6}, {"Text_won", 7}},
                                         [this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  // The spin's start stored what it paid; the result only shows it.
  const int coins = LayerTreasureWheel::wonCoins;
  const int items = LayerTreasureWheel::wonItems;
  // Without a panel the layer still counts as created, but shows no amounts.
  if (!panel) return true;
  showTitleByLanguage(panel, true);
  if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, "Text_coins")))
    text->setString(CsvText::formatThousands(coins));
  if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, "Text_items")))
    text->setString("x" + std::to_string(items));
  if (auto* ok = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, "Button_ok")))
    if (auto* text = ok->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, kTextButton);
  return true;
}

void LayerSaleTreasureWheelComplete::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

void LayerSaleTreasureWheelComplete::close() {
  // The layer stays for another third of a second after the press; without this check a second
  // press would post the notification twice.
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The order matters: the delay leaves time for the closing frames, then the notification goes
  // out while the layer is still in its parent, and the removal comes last.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                       engine::NotificationCenter::getInstance()->postNotification(
                                           kNotificationTreasureWheelClaimed);
                                     }),
                                     engine::RemoveSelf::create()));
}
