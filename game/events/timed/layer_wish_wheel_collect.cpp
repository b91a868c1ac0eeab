/*
 * Builds the popup, writes the bundle's amounts on its labels and grants them in the same pass, so
 * the number shown and the number stored are the same variable. The value is read once from
 * LayerWishWheel and serves the coins, the boosters and the log line. After that the popup only
 * waits for its button, whose touch plays the closing frames and then puts the next popup in its
 * place under the same parent.
 */
#include "game/events/timed/layer_wish_wheel_collect.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/layer_wish_wheel_keep_spinning.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2705;
constexpr int kSlotOk = 436;
constexpr int kSlotTitleText = 395;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotCoins = 2713;
constexpr int kSlotItemPrefix = 1037;
constexpr int kSlotItemAmount = 733;
constexpr int kOkText = 3;
constexpr int kTitleText = 17;
constexpr int kOpenLastFrame = 20;
constexpr float kNextPopupDelay = 0.3333f;

}  // namespace

LayerWishWheelCollect* LayerWishWheelCollect::create() { return engine::createAutoreleased<LayerWishWheelCollect>(); }

LayerWishWheelCollect::~LayerWishWheelCollect() = default;

// A failed base init returns before anything is paid. Further on, the labels are checked apart
// from the grants, so a label that is not found costs its text but not the coins or boosters.
bool LayerWishWheelCollect::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root);
  ok_ = bindPopupButton(panel, kSlotOk, 0,
                        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setSlotCaption(panel, kSlotOk, kOkText);
  // Language 0 has its title as a picture, the others as localized text; both nodes are set, so
  // the unused one is hidden.
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(panel, kSlotTitlePicture)) title->setVisible(picture);
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotTitleText))) {
    setLocalizedText(title, kTitleText);
    title->setVisible(!picture);
  }

  // The bundle is paid here, once per delivered purchase, at the value the wheel reached.
  const int value = LayerWishWheel::getValue();
  // Entry 0 of the bundle is the coins, which is why the booster loop starts at 1.
  const int coins = LayerWishWheel::rewardAmount(0, value);
  if (auto* label = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotCoins)))
    setFittedText(label, CsvText::formatThousands(coins));
  ItemCoins::addCoins(coins);
  for (int i = 1; i < LayerWishWheel::kBundleSize; ++i) {
    const int amount = LayerWishWheel::rewardAmount(i, value);
    // The item nodes count from 0 while the booster entries count from 1: entry 1 fills the node
    // ending in 0, entry 4 the one ending in 3.
    const std::string itemName = getNameById(kSlotItemPrefix) + std::to_string(i - 1);
    engine::Node* item = panel ? panel->getChildByName(itemName) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(childBySlot(item, kSlotItemAmount)))
      setFittedText(label, "X" + CsvText::formatThousands(amount));
    ItemStore::addItem(LayerWishWheel::rewardItems[static_cast<std::size_t>(i)], amount);
  }
  ENGINE_LOG_INFO("wish wheel: the bundle at %d %% pays %d coins and %d of each booster", value, coins,
                  LayerWishWheel::rewardAmount(1, value));
  return true;
}

void LayerWishWheelCollect::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(80, 100, false);
  playSound("bd_bla_object", false);
  // The strong reference keeps the popup alive through the callback, which removes it from its
  // parent while still running.
  engine::RefPtr<LayerWishWheelCollect> self(this);
  runAction(engine::Sequence::create(engine::DelayTime::create(kNextPopupDelay), engine::CallFunc::create([self] {
                                       // The parent and the z-order must be read before
                                       // removeFromParent, which clears the parent.
                                       if (engine::Node* parent = self->getParent())
                                         if (LayerWishWheelKeepSpinning* next = LayerWishWheelKeepSpinning::create())
                                           parent->addChild(next, self->getLocalZOrder(), kWishWheelKeepSpinningName);
                                       self->removeFromParent();
                                     })));
}
