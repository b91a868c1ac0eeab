/*
 * Splits the VIP rewards at the player's current step and shows both halves, with a buy button.
 * init opens the layout, sums the rewards once for the reached steps and once for the rest, and
 * hands each sum to fillPanel, which puts icons and tip buttons on the layout's numbered nodes.
 * Every button reports to onTouch, where the tag alone decides between closing, buying and showing
 * a tip.
 */
#include "game/events/timed/layer_monthly_pass_unlock.h"

#include <string>

#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2594;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotTip = 973;
constexpr int kSlotClose = 290;
constexpr int kSlotBuy = 608;
constexpr int kSlotTextA = 1080;
constexpr int kSlotTextB = 760;
constexpr int kSlotTitle = 300;
constexpr int kSlotHeadingA = 2605;
constexpr int kSlotHeadingB = 2608;
constexpr int kSlotHeadingImage = 2405;
constexpr int kSlotReached = 1091;
constexpr int kSlotComing = 1059;
constexpr int kSlotAmount = 733;
constexpr int kTextBuy = 133;
constexpr int kTextA = 70;
constexpr int kTextB = 71;
constexpr int kTextTitle = 72;
constexpr int kTextHeadingA = 68;
constexpr int kTextHeadingB = 69;
constexpr int kOpenLastFrame = 26;
constexpr int kSlots = 12;
constexpr float kSlotScale = 0.43f;
constexpr int kTagBuy = 1;
constexpr int kLastBuyTag = 99;
// An item's tip button carries its id plus 100, which keeps it clear of the close tag 0 and the
// buy tags 1..99. The perks 33..36 become the tags 133..136.
constexpr int kTipTagOffset = 100;
constexpr int kFirstTipTag = 133;
constexpr int kLastTipTag = 136;
constexpr int kOneLineTipTag = 134;
// Taken from the tag to get the tip's text id: tag 133 shows text 73, tag 136 text 76.
constexpr int kTipTextOffset = 60;
constexpr GameItem kPerkBundle = 37;
constexpr GameItem kFirstPerk = 33;
constexpr GameItem kLastPerk = 36;
constexpr const char* kPrice = " $3.99";
constexpr const char* kButtonImage = "background/gran_jeep.png";
constexpr const char* kText = "Text";

engine::ui::Text* captionOf(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kText) : nullptr;
}

}  // namespace

LayerMonthlyPassUnlock* LayerMonthlyPassUnlock::create() {
  return engine::createAutoreleased<LayerMonthlyPassUnlock>();
}

std::map<GameItem, int> LayerMonthlyPassUnlock::vipSums(bool reached) {
  std::map<GameItem, int> sums;
  // The perk bundle's own key stays at 0, because its count goes to the four perks below;
  // fillPanel passes over such zero totals.
  for (GameItem id : LayerMonthlyPass::vipRewards) sums[id] = 0;
  // Whole steps only: 47 won levels give 4, so steps 0..3 count as reached. A value above 30 does
  // no harm, as the loop ends at kSteps.
  const int n = LayerMonthlyPass::getFinishedLevels() / LayerMonthlyPass::kStepLevels;
  for (int i = 0; i < LayerMonthlyPass::kSteps; ++i) {
    // True takes the steps below n and false the others, so the two calls share out all 30 steps
    // with no overlap.
    if ((i < n) != reached) continue;
    const auto s = static_cast<std::size_t>(i);
    const GameItem id = LayerMonthlyPass::vipRewards[s];
    const int count = LayerMonthlyPass::vipCounts[s];
    if (id == kPerkBundle) {
      for (GameItem perk = kFirstPerk; perk <= kLastPerk; ++perk) sums[perk] += count;
    } else {
      sums[id] += count;
    }
  }
  return sums;
}

engine::Node* LayerMonthlyPassUnlock::makeRewardIcon(GameItem item, int amount) {
  engine::Node* icon = ItemStore::createItemIcon(item, amount, 0, true);
  if (engine::Node* label = childBySlot(icon, kSlotAmount)) {
    // Anchored at its left edge, the label starts at x 0 and a longer amount grows to the right.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(engine::Vec2(0, -30));
    label->setScale(1.5f);
  }
  return icon;
}

bool LayerMonthlyPassUnlock::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* holder = childBySlot(root_.get(), kSlotPanelHolder);
  panel_ = childBySlot(holder, kSlotPanel);
  engine::Node* p = panel_.get();
  tip_ = childBySlot(holder, kSlotTip);
  // Scale 0 hides the tip until showTip grows it.
  if (tip_) tip_->setScale(0);
  auto handler = [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); };
  bindPopupButton(p, kSlotClose, 0, handler);
  if (engine::ui::Widget* buy = bindPopupButton(holder, kSlotBuy, kTagBuy, handler))
    if (auto* text = captionOf(buy)) setFittedText(text, getStringById(kTextBuy) + kPrice);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(p, kSlotTextA))) setLocalizedTextLines(text, kTextA, 2);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(p, kSlotTextB))) setLocalizedTextLines(text, kTextB, 2);
  if (auto* text = captionOf(childBySlot(p, kSlotTitle))) setLocalizedText(text, kTextTitle);
  // Language 0 shows the headings as images, any other language as localized text.
  const bool words = getLanguage() != 0;
  for (auto [slot, id] : {std::pair{kSlotHeadingA, kTextHeadingA}, {kSlotHeadingB, kTextHeadingB}}) {
    engine::Node* heading = childBySlot(p, slot);
    if (auto* text = captionOf(heading)) {
      setLocalizedText(text, id);
      text->setVisible(words);
    }
    if (engine::Node* image = childBySlot(heading, kSlotHeadingImage)) image->setVisible(!words);
  }
  fillPanel(childBySlot(p, kSlotReached), vipSums(true));
  fillPanel(childBySlot(p, kSlotComing), vipSums(false));
  return true;
}

void LayerMonthlyPassUnlock::fillPanel(engine::Node* panel, const std::map<GameItem, int>& sums) {
  if (!panel) return;
  int k = 0;
  for (const auto& [id, total] : sums) {
    // Passed over before k moves on, so coins and empty totals leave no gap among the numbered
    // nodes.
    if (id == ItemStore::kCoins || total < 1) continue;
    // The nodes run from Node_0 to Node_11; the map is walked in ascending id order, so beyond
    // twelve items the highest ids are left out.
    if (k >= kSlots) break;
    engine::Node* slot = panel->getChildByName("Node_" + std::to_string(k));
    ++k;
    if (!slot) continue;
    slot->setScale(kSlotScale);
    if (engine::Node* icon = makeRewardIcon(id, total)) slot->addChild(icon);
    if (engine::ui::Button* button = engine::ui::Button::create(kButtonImage)) {
      button->setScaleX(2);
      // Every item gets a button, but onTouch answers just the tags of the four perks with a tip.
      button->setTag(id + kTipTagOffset);
      button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
      slot->addChild(button);
    }
  }
  // Coins have a holder of their own, named "Node" without a number, and take none of the twelve
  // places.
  const auto coins = sums.find(ItemStore::kCoins);
  if (coins != sums.end() && coins->second >= 1)
    if (engine::Node* holder = panel->getChildByName("Node")) {
      holder->setScale(kSlotScale);
      if (engine::Node* icon = makeRewardIcon(ItemStore::kCoins, coins->second)) holder->addChild(icon);
    }
}

void LayerMonthlyPassUnlock::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  const int tag = node->getTag();
  if (tag == 0) {
    closing_ = true;
    closePopup(this, timeline_.get());
  } else if (tag >= kTagBuy && tag <= kLastBuyTag) {
    // The press sends the message and leaves the offer open; closing_ stays false, so the buttons
    // keep working.
    sendMessageToJava(LayerMonthlyPass::kBuyMessage);
  } else if (tag >= kFirstTipTag && tag <= kLastTipTag) {
    showTip(node, tag);
  }
}

void LayerMonthlyPassUnlock::showTip(engine::Node* button, int tag) {
  engine::Node* tip = tip_.get();
  if (!tip || !tip->getParent()) return;
  // The button and the tip have different parents, so the point goes through world space into the
  // space of the tip's parent.
  const engine::Vec2 world = button->convertToWorldSpace(engine::Vec2(0, 20));
  tip->setPosition(tip->getParent()->convertToNodeSpace(world));
  tip->setScale(0);
  // Without this, the sequence of an earlier tap would go on and shrink the new tip too soon. A
  // full run takes 0.2 + 2 + 0.2 = 2.4 s.
  tip->stopAllActions();
  tip->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2), engine::ScaleTo::create(0.2f, 0)}));
  if (auto* text = captionOf(tip)) setLocalizedTextLines(text, tag - kTipTextOffset, tag == kOneLineTipTag ? 1 : 2);
}
