/*
 * Lets the player pick one option for the slot named by the statics index and subIndex. init binds
 * two panels, shows the one that fits the offer at the touched slot and fills it with icons from
 * the sale's tables. onTouch either closes on the background or stores the option through
 * LayerFlowerSale, then shows the badge, redraws the sale popup and removes the picker by a timed
 * sequence. Once closing_ is set, further touches are ignored.
 */
#include "game/shop/layer_flower_sale_select.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/layer.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_flower_sale.h"

namespace {

constexpr int kSlotLayout = 1643;
constexpr int kSlotBackground = 286;
constexpr int kSlotPanelA = 1646;
constexpr int kSlotPanelB = 1652;
constexpr int kSlotList = 1156;
constexpr int kSlotOptionPrefix = 293;
constexpr int kSlotBadge = 1649;
constexpr int kSlotOptionButton = 1650;
constexpr int kSlotText = 1651;
constexpr int kSlotSale = 1659;
constexpr int kRowPick = 3;
constexpr int kOpenLastFrame = 25;
constexpr int kCloseFirstFrame = 75;
constexpr int kCloseLastFrame = 100;
constexpr float kChosenDelay = 0.33333334f;
// Matches the closing frames: 75 to 100 is 25 frames, or 25 / 60 of a second. Change the frames
// and this delay together, or the layer goes before or after its animation ends.
constexpr float kCloseDelay = 0.41666666f;
constexpr float kIconScale = 0.47f;
constexpr int kIconLabelRaise = 5;

// Prepares either panel, as both use the same slot numbers inside. The arrays keep null for
// options that are not found, and the list is returned because the caller still has to find the
// text under it.
engine::Node* bindOptions(engine::Node* panel, std::array<engine::Node*, LayerFlowerSaleSelect::kOptionSlots>& options,
                          std::array<engine::Node*, LayerFlowerSaleSelect::kOptionSlots>& badges,
                          const engine::ui::Widget::TouchCallback& handler) {
  engine::Node* list = childBySlot(panel, kSlotList);
  const std::string prefix = getNameById(kSlotOptionPrefix);
  for (std::size_t k = 0; k < options.size(); ++k) {
    engine::Node* option = list ? list->getChildByName(prefix + std::to_string(k)) : nullptr;
    options[k] = option;
    if (!option) continue;
    badges[k] = childBySlot(option, kSlotBadge);
    if (badges[k]) badges[k]->setVisible(false);
    // The tag is the option number itself, which onTouch stores as the choice.
    bindPopupButton(option, kSlotOptionButton, static_cast<int>(k), handler);
  }
  return list;
}

}  // namespace

LayerFlowerSaleSelect* LayerFlowerSaleSelect::create() { return engine::createAutoreleased<LayerFlowerSaleSelect>(); }

bool LayerFlowerSaleSelect::init() {
  if (!engine::Layer::init()) return false;
  root = openPopup(this, kSlotLayout, timeline);
  if (timeline) timeline->play(0, kOpenLastFrame, false);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  if (auto* background = dynamic_cast<engine::ui::Widget*>(childBySlot(root.get(), kSlotBackground))) {
    background->setTag(kTagBackground);
    background->addTouchEventListener(handler);
  }
  const std::string pick = CsvText::getString("painter_flower_sale.csv", kRowPick);
  panelA = childBySlot(root.get(), kSlotPanelA);
  engine::Node* listA = bindOptions(panelA, optionsA, badgesA, handler);
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(listA, kSlotText)), pick);
  panelB = childBySlot(root.get(), kSlotPanelB);
  engine::Node* listB = bindOptions(panelB, optionsB, badgesB, handler);
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(listB, kSlotOptionPrefix), kSlotText)), pick);

  if (panelA) panelA->setVisible(false);
  if (panelB) panelB->setVisible(false);
  // Offers 0 and 1, with three options a slot, use panel A; offer 2, with four, uses panel B.
  // onTouch picks the badge by the same split, so the two tests must stay in step.
  const bool wide = index >= 2;
  engine::Node* shown = wide ? panelB : panelA;
  if (shown) {
    shown->setVisible(true);
    // pos comes in world coordinates from the sale popup and has to be brought into the root's
    // space before the panel is placed.
    shown->setPosition(root->convertToNodeSpace(pos));
  }
  const auto& options = wide ? optionsB : optionsA;
  for (std::size_t k = 0; k < options.size(); ++k) {
    engine::Node* option = options[k];
    if (!option) continue;
    const ItemStore::Item item = LayerFlowerSale::optionItem(index, subIndex, static_cast<int>(k));
    // An option the offer does not have gets no icon, such as the fourth one for offers 0 and 1.
    if (item.id == ItemStore::kNoItem) continue;
    engine::Node* icon = ItemStore::createItemIcon(item.id, item.count, kIconLabelRaise, true);
    if (!icon) continue;
    if (engine::Node* old = option->getChildByName("content")) old->removeFromParent();
    const engine::Size& size = option->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    icon->setScale(kIconScale);
    option->addChild(icon, 0, "content");
  }
  return true;
}

void LayerFlowerSaleSelect::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  // Tested before showButtonPress, so buttons no longer show a press once the picker is closing.
  if (!button || closing_) return;
  const int tag = button->getTag();
  if (tag == kTagBackground) {
    // The background is handled ahead of showButtonPress and gets no press look, so the touch type
    // is checked here: only a release closes the picker.
    if (type != engine::ui::TouchEventType::ENDED) return;
    closing_ = true;
    playSound("bd_she_profile", false);
    if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay), engine::RemoveSelf::create()));
    return;
  }
  if (!showButtonPress(sender, type) || tag < 0 || tag >= kOptionSlots) return;
  // A bought offer waiting for its delivery keeps its choices.
  if (LayerFlowerSale::isPending(index)) {
    ENGINE_LOG_INFO("flower sale: offer %d is being bought, option %d not taken", index, tag);
    // closing_ is still false at this point, so the picker stays open and the background can close
    // it.
    return;
  }
  // Set before the choice is stored, so a second touch during the delays cannot replace it.
  closing_ = true;
  // Stored before the animation starts, so the choice does not depend on the sequence below
  // running to its end.
  LayerFlowerSale::setChoice(index, subIndex, tag);
  ENGINE_LOG_INFO("flower sale: offer %d slot %d takes option %d", index, subIndex, tag);
  const auto k = static_cast<std::size_t>(tag);
  if (engine::Node* badge = index > 1 ? badgesB[k] : badgesA[k]) badge->setVisible(true);
  playSound("bd_bla_object", false);
  // The badge stays in view for a third of a second, then the closing frames play while the sale
  // popup is redrawn, and the layer goes 0.42 seconds later, about 0.75 seconds after the touch.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kChosenDelay), engine::CallFunc::create([this] {
        if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
        // The sale popup is looked up by name under the shared parent only now, since it may have
        // gone during the delay. The choice is stored even then, and the next popup draws it in
        // init.
        if (getParent())
          if (auto* sale = dynamic_cast<LayerFlowerSale*>(getParent()->getChildByName(getNameById(kSlotSale))))
            sale->refresh();
      }),
      engine::DelayTime::create(kCloseDelay), engine::RemoveSelf::create()));
}
