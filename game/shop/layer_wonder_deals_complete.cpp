/*
 * Pays out the bought deal while the popup is being initialised, then hands over to the ladder
 * when it closes. init reads the bought deal, adds its items and moves the stored place on;
 * onTouch later finds or creates the ladder and calls advanceDeals, which relies on that stored
 * place having moved. Since init itself grants, each successful creation of this popup pays out
 * once more, so it must be created just once per delivered purchase.
 */
#include "game/shop/layer_wonder_deals_complete.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_wonder_deals.h"

namespace {

constexpr int kSlotLayout = 2527;
constexpr int kSlotOk = 436;
constexpr int kSlotText = 395;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotLadder = 2535;
constexpr int kOkTextId = 3;
constexpr int kMessageTextId = 17;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
// Matches the 20 closing frames from 80 to 100 at 60 frames per second, so the popup leaves as its
// animation ends.
constexpr float kRemoveDelay = 0.3333f;
constexpr float kIconScale = 0.55f;
constexpr float kIconRaise = 10;
constexpr int kIconLift = 5;

}  // namespace

LayerWonderDealsComplete* LayerWonderDealsComplete::create() {
  return engine::createAutoreleased<LayerWonderDealsComplete>();
}

// The OK button's listener captures this popup and must not stay on a button that something else
// still holds.
LayerWonderDealsComplete::~LayerWonderDealsComplete() {
  if (ok_) ok_->addTouchEventListener(nullptr);
}

bool LayerWonderDealsComplete::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* opened = nullptr;
  engine::Node* root = addPopupLayout(this, getNameById(kSlotLayout), &opened);
  timeline_ = opened;
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* content = popupPanel(root);
  ok_ = bindPopupButton(content, kSlotOk, 0,
                        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setSlotCaption(content, kSlotOk, kOkTextId);
  setSlotText(content, kSlotText, kMessageTextId);
  if (engine::Node* picture = childBySlot(content, kSlotTitlePicture)) {
    // Language 0 shows the picture in place of the message text; the other languages show the
    // text.
    const bool first = getLanguage() == 0;
    picture->setVisible(first);
    if (engine::Node* text = childBySlot(content, kSlotText)) text->setVisible(!first);
  }

  // The bought deal is granted here, once, and the ladder's stored place moves
  // with it when that deal is still the current one.
  const int deal = LayerWonderDeals::getBoughtDeal();
  const int n = LayerWonderDeals::getDealValue(deal, 0);
  // Walks the pairs of the deal's row. Deal 4 has n = 4 and gives (3, 2), (4, 2), (14, 10000) and
  // (1, 2), the last pair from values 8 and 9.
  for (int k = 0; k < n; ++k) {
    const int item = LayerWonderDeals::getDealValue(deal, 2 + 2 * k);
    const int amount = LayerWonderDeals::getDealValue(deal, 3 + 2 * k);
    // Granted before the holder is looked up, so a layout without that holder costs the player
    // only the icon and not the item. shown_ likewise counts granted items, not icons.
    ItemStore::addItem(item, amount);
    ++shown_;
    engine::Node* holder = content ? content->getChildByName("Item" + std::to_string(k + 1)) : nullptr;
    if (!holder) continue;
    if (engine::Node* icon = ItemStore::createItemIcon(item, amount, kIconLift, true)) {
      icon->setScale(kIconScale);
      // The icon becomes a child of content, beside the holder, so it takes the holder's position
      // in content's coordinates, raised by 10.
      icon->setPosition(holder->getPosition() + engine::Vec2(0, kIconRaise));
      content->addChild(icon);
    }
  }
  ENGINE_LOG_INFO("wonder deals: bought deal %d granted, %d items", deal, n);
  // If deal 4 was bought and is still current, the place moves to 5. If the ladder already stands
  // at 5, it stays there and no deal is skipped.
  if (LayerWonderDeals::getCurrentDeal() == deal) LayerWonderDeals::takeCurrentDeal();
  return true;
}

void LayerWonderDealsComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The callback has to run before RemoveSelf: once the popup is removed, getParent would return
  // null and the ladder could not be found or added.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([this] {
                                       engine::Node* parent = getParent();
                                       if (!parent) return;
                                       const std::string name = getNameById(kSlotLadder);
                                       auto* ladder = dynamic_cast<LayerWonderDeals*>(parent->getChildByName(name));
                                       if (!ladder) {
                                         ladder = LayerWonderDeals::create();
                                         // Added under the same name that the lookup uses, so a
                                         // later lookup finds this ladder and does not add a
                                         // second one.
                                         if (ladder) parent->addChild(ladder, 0, name);
                                       }
                                       if (ladder) ladder->advanceDeals();
                                     }),
                                     engine::RemoveSelf::create()));
}
