/*
 * Shows one deal in a row of the wonder deals popup and, in the top row, takes it when its button
 * is tapped. bindNode finds the panels, item slots, labels and button in the row's layout once,
 * and refresh fills them from the deal table. A tap on a paid deal only sends a purchase request.
 * A free deal is granted at once, and its icons then fly to the corner before the popup's deals
 * advance. deal and isCurrent steer both drawing and touch, so after changing either one refresh
 * must run again.
 */
#include "game/shop/node_wonder_deals_item.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/play/layer_quest_reward.h"
#include "game/shop/layer_wonder_deals.h"

namespace {

constexpr int kSlotTimeline = 2536;
constexpr int kSlotLookA = 2537;
constexpr int kSlotLookB = 2546;
constexpr int kSlotContent = 2538;
constexpr int kSlotItemSlot = 2539;
constexpr int kSlotPrice = 1832;
constexpr int kSlotBuy = 608;
constexpr int kSlotBuyPrice = 2552;
constexpr int kFreeRow = 22;
constexpr int kCurrentFrame = 150;
constexpr int kIconLift = 5;
constexpr const char* kName = "WonderDealsItem";
// The two arrays run in parallel, in the order panelIndex returns: entry 2 is "Node4" with four
// items, and there is no panel for three.
constexpr const char* kPanelNames[] = {"Node1", "Node2", "Node4"};
constexpr int kPanelItems[] = {1, 2, 4};

// The flight of a free deal's item.
constexpr float kStartScale = 0.6f;
// Jump, rest and corner flight add up to 0.8 + 0.5 + 0.6 = 1.9 seconds for each icon, so icons
// started together also finish together.
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpHeight = 150;
constexpr float kJumpScale = 0.8f;
constexpr float kRestSeconds = 0.5f;
constexpr float kCornerSeconds = 0.6f;
constexpr float kCornerScale = 0.5f;
constexpr float kTargetY = 640;
constexpr float kTallTargetY = 720;
constexpr float kCornerX = 70;
constexpr float kCornerY = 1200;
constexpr float kTallCornerY = 1280;

// Any count other than 1 or 2 falls to the four-item panel.
int panelIndex(int items) { return items == 1 ? 0 : (items == 2 ? 1 : 2); }

}  // namespace

NodeWonderDealsItem* NodeWonderDealsItem::create() { return engine::createAutoreleased<NodeWonderDealsItem>(); }

// The button is reference counted and can outlive this node, while its listener holds a bare this.
// Clearing the listener keeps a later touch from calling into a destroyed row.
NodeWonderDealsItem::~NodeWonderDealsItem() {
  if (buyButton_) buyButton_->addTouchEventListener(nullptr);
}

// The panels' slots lie one after another: place 0 for one item, 1 and 2 for two, 3 to 6 for four.
// That makes the 7 places of a look.
int NodeWonderDealsItem::firstPlace(int n) { return n == 1 ? 0 : (n == 2 ? 1 : 3); }

// Gives null for a place outside 0..13 as well as for a slot the layout lacks, so callers need a
// single check.
engine::Node* NodeWonderDealsItem::slot(int place) const {
  return place >= 0 && place < kSlotPlaces ? slots_[static_cast<std::size_t>(place)].get() : nullptr;
}

// Any look other than 0 counts as look B. Look 1 with 2 items gives 3 + 1 = 4, the middle panel of
// the second look. Neither argument is range-checked beyond that.
engine::Node* NodeWonderDealsItem::panel(int look, int items) const {
  return panels_[static_cast<std::size_t>((look == 0 ? 0 : 3) + panelIndex(items))].get();
}

// Ends with a refresh, so deal and isCurrent should be set beforehand; otherwise the row first
// draws deal 0 as a lower row.
void NodeWonderDealsItem::bindNode(engine::Node* rowNode, engine::Node* parent) {
  rowNode_ = rowNode;
  if (rowNode) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotTimeline));
    if (timeline_) {
      timeline_->runOn(rowNode);
      timeline_->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(this, 0, kName);

  const std::string slotName = getNameById(kSlotItemSlot);
  engine::Node* looks[] = {childBySlot(childBySlot(rowNode, kSlotLookA), kSlotContent),
                           childBySlot(childBySlot(rowNode, kSlotLookB), kSlotContent)};
  for (int look = 0; look < 2; ++look) {
    // place runs on across the three panels. In look B it starts at 7, so "Node1" gets 7, "Node2"
    // gets 8 and 9, and "Node4" gets 10 to 13, matching firstPlace plus 7. The number in the
    // child's name restarts at 0 in each panel.
    int place = look * kLookPlaces;
    for (int p = 0; p < 3; ++p) {
      engine::Node* node = looks[look] ? looks[look]->getChildByName(kPanelNames[p]) : nullptr;
      panels_[static_cast<std::size_t>(look * 3 + p)] = node;
      for (int k = 0; k < kPanelItems[p]; ++k, ++place)
        slots_[static_cast<std::size_t>(place)] = node ? node->getChildByName(slotName + std::to_string(k)) : nullptr;
    }
  }
  priceA_ = dynamic_cast<engine::ui::Text*>(childBySlot(looks[0], kSlotPrice));
  buyButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(looks[1], kSlotBuy));
  if (buyButton_) {
    buyButton_->setTag(0);
    buyButton_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    priceB_ = dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(buyButton_.get(), kSlotBuyPrice), kSlotPrice));
  }
  refresh();
}

void NodeWonderDealsItem::refresh() {
  // A deal's values are laid out as item count, price in cents, then an item and amount pair per
  // item. For the second item (k = 1) the pair sits at 4 and 5.
  const int n = LayerWonderDeals::getDealValue(deal, 0);
  const int cents = LayerWonderDeals::getDealValue(deal, 1);
  std::string price;
  if (cents == 0) {
    price = CsvText::getString(kWonderDealsTexts, kFreeRow);
  } else {
    char text[32];
    // The price is stored in whole cents, so 499 becomes "$4.99".
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(static_cast<float>(cents) / 100.0f));
    price = text;
  }
  if (priceA_) setFittedText(priceA_.get(), price);
  if (priceB_) setFittedText(priceB_.get(), price);

  // The deal may have changed to another item count since the last call, so all six panels are
  // hidden before the matching one in each look is shown.
  for (const auto& node : panels_)
    if (node) node->setVisible(false);
  for (int look = 0; look < 2; ++look)
    if (engine::Node* shown = panel(look, n)) shown->setVisible(true);
  const int start = firstPlace(n);
  for (int k = 0; k < n; ++k) {
    const int item = LayerWonderDeals::getDealValue(deal, 2 + 2 * k);
    const int amount = LayerWonderDeals::getDealValue(deal, 3 + 2 * k);
    // Both looks get the same item, so the timeline can switch between them without a refill. For
    // the third of four items the places are 3 + 2 = 5 and 12. Each holder needs an icon of its
    // own, because a node has one parent.
    for (engine::Node* holder : {slot(start + k), slot(start + k + kLookPlaces)}) {
      if (!holder) continue;
      // Emptied first, or every refresh would stack another icon on the last.
      holder->removeAllChildren();
      if (engine::Node* icon = ItemStore::createItemIcon(item, amount, kIconLift, true)) holder->addChild(icon);
    }
  }
  holdFrame(isCurrent ? kCurrentFrame : 0);
}

void NodeWonderDealsItem::playFrames(int first, int last) {
  if (timeline_) timeline_->play(first, last, false);
}

void NodeWonderDealsItem::holdFrame(int frame) {
  if (timeline_) timeline_->gotoFrameAndPause(frame);
}

void NodeWonderDealsItem::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  // Only the top row takes its deal; the rows below show what comes next.
  if (!isCurrent) return;
  const int n = LayerWonderDeals::getDealValue(deal, 0);
  // A price other than 0 means a paid deal. Nothing is granted here and the row stays as it is;
  // setBoughtDeal records which deal the purchase is for.
  if (LayerWonderDeals::getDealValue(deal, 1) != 0) {
    sendMessageToJava(LayerWonderDeals::kBuyMessage);
    LayerWonderDeals::setBoughtDeal(deal);
    ENGINE_LOG_INFO("wonder deals: deal %d asked for as purchase %d", deal, LayerWonderDeals::kProduct);
    return;
  }
  // The popup can stay open past the event's end, so the time is checked again at the tap, before
  // anything is stored.
  if (!LayerWonderDeals::isRunning()) {
    ENGINE_LOG_INFO("wonder deals: the event has ended; deal %d is not given", deal);
    if (buyButton_) buyButton_->setEnabled(false);
    return;
  }
  takeFreeDeal(n);
}

void NodeWonderDealsItem::takeFreeDeal(int n) {
  // Disabled before the grant, since the popup advances only after the flight and a second tap in
  // between would take the deal again.
  if (buyButton_) buyButton_->setEnabled(false);
  auto* popup = dynamic_cast<LayerWonderDeals*>(getParent());
  // The ladder's stored place moves with the grant in one store step, so a
  // popup closed before the move cannot give the same deal again.
  engine::KeyValueStore::getInstance()->transaction([&] {
    LayerWonderDeals::takeCurrentDeal();
    const bool tall = isTallScreen();
    const engine::Vec2 corner(kCornerX, tall ? kTallCornerY : kCornerY);
    const int start = firstPlace(n);
    for (int k = 0; k < n; ++k) {
      const int item = LayerWonderDeals::getDealValue(deal, 2 + 2 * k);
      const int amount = LayerWonderDeals::getDealValue(deal, 3 + 2 * k);
      // The item is added before its icon is made, so a missing icon costs only the animation and
      // not the reward.
      ItemStore::addItem(item, amount);
      engine::Node* icon = ItemStore::createRewardIcon(item, amount, kIconLift, true, true);
      if (!icon) continue;
      icon->setScale(kStartScale);
      // The flight starts at look B's slot. The icon becomes a child of this row rather than of
      // the slot, so the slot's origin goes through world space into the row's coordinates.
      engine::Node* from = slot(start + k + kLookPlaces);
      const engine::Vec2 world = from ? from->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
      icon->setPosition(convertToNodeSpace(world));
      addChild(icon);
      const engine::Vec2 target(LayerQuestReward::getItemSlotPosition(n, k).x, tall ? kTallTargetY : kTargetY);
      // Two random control points per icon make the items fly along different curves that all end
      // in the corner.
      engine::BezierConfig path{ItemStore::randomBezierControl(target, corner),
                                ItemStore::randomBezierControl(target, corner), corner};
      std::vector<engine::FiniteTimeAction*> steps{
          engine::CallFunc::create([popup] {
            if (popup) popup->showOverlay(true);
          }),
          engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
                                engine::ScaleTo::create(kJumpSeconds, kJumpScale)),
          engine::DelayTime::create(kRestSeconds),
          engine::CallFunc::create([] { playSound("bd_bea_restless", false); }),
          engine::Spawn::create(engine::BezierTo::create(kCornerSeconds, path),
                                engine::ScaleTo::create(kCornerSeconds, kCornerScale)),
      };
      // One icon lowers the overlay and advances the deals for the whole group; doing it per icon
      // would advance a four-item deal four times. The step must stand before RemoveSelf, which
      // ends the icon's actions.
      if (k == 0)
        steps.push_back(engine::CallFunc::create([popup] {
          if (!popup) return;
          popup->showOverlay(false);
          popup->advanceDeals();
        }));
      steps.push_back(engine::RemoveSelf::create());
      icon->runAction(engine::Sequence::create(steps));
    }
  });
}
