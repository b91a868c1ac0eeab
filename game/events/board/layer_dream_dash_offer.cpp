/*
 * Shows the contents of one of three packs and lets the player take them with a button. init loads
 * the layout, finds the six reward slots and wires the button; show then fills those slots from a
 * table, so it has to come after init. claim plays the closing frames and, after a short delay,
 * posts the dice notification, checks whether the gift is due and removes the layer. The time of
 * the last gift is kept in the settings, so the pause holds across popups.
 */
#include "game/events/board/layer_dream_dash_offer.h"

#include <cstddef>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/events/board/game_dream_dash.h"
#include "game/play/play_nodes.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr int kSlotLayout = 780;
constexpr int kSlotBackdrop = 286;
constexpr int kSlotButton = 485;
constexpr int kSlotTitle = 487;
constexpr int kSlotButtonText = 489;
constexpr int kSlotAmount = 649;
constexpr int kTitleText = 17;
constexpr int kButtonText = 310;
constexpr float kTallScreenOffset = 80;
constexpr int kOpenLast = 35;
constexpr int kLoopLast = 335;
constexpr const char* kSound = "bd_twe_trousers";
constexpr const char* kFirstBuyKey = "intervalFirstBuyTime";

// One pack. flags has an entry for each slot, and 0 hides that slot; amounts and positions are
// indexed by how many slots have been shown so far, not by the slot's own index.
struct OfferRow {
  std::array<int, LayerDreamDashOffer::kSlots> flags;
  std::array<int, 4> amounts;
  std::array<engine::Vec2, 4> positions;
};
// In the last pack the flags are non-zero for slots 0, 1, 4 and 5, so these take the amounts 20,
// 15, 11 and 11 and the four positions in that order.
constexpr std::array<OfferRow, 3> kOffers{{
    {{1, 2, 3, 0, 0, 0}, {6, 5, 9, 11}, {{{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}, {-142.77f, -87.73f}}}},
    {{1, 0, 0, 4, 5, 0}, {12, 9, 9, 11}, {{{-152, 20.49f}, {-2, 20.49f}, {148, 20.49f}, {-142.77f, -87.73f}}}},
    {{1, 2, 0, 0, 5, 6}, {20, 15, 11, 11}, {{{-106, 66.52f}, {-106, -60}, {100.77f, -60}, {100.77f, 66.53f}}}},
}};

// A slot number without a name gives null, so no search is made with an empty name.
engine::Node* findSlot(engine::Node* under, int slot) {
  const std::string name = getNameById(slot);
  return name.empty() ? nullptr : findNamedNode(under, name);
}

// Accepts either a text node or a node holding a child called Text; gives null for a null node or
// when neither is a text.
engine::ui::Text* textOf(engine::Node* node) {
  auto* text = dynamic_cast<engine::ui::Text*>(node);
  if (!text && node) text = dynamic_cast<engine::ui::Text*>(node->getChildByName("Text"));
  return text;
}

}  // namespace

LayerDreamDashOffer* LayerDreamDashOffer::create() { return engine::createAutoreleased<LayerDreamDashOffer>(); }

LayerDreamDashOffer::~LayerDreamDashOffer() = default;

bool LayerDreamDashOffer::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  const std::string file = getNameById(kSlotLayout);
  root = engine::LayoutReader::createNode(file);
  // A missing layout is logged but init still succeeds; the slots then stay null and show has
  // nothing to fill.
  if (!root) {
    ENGINE_LOG_ERROR("dream dash offer: no layout %s", file.c_str());
    return true;
  }
  addChild(root.get(), 5);
  root->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
  timeline = engine::LayoutReader::createTimeline(file);
  if (timeline) {
    timeline->runOn(root.get());
    timeline->play(0, kOpenLast, false);
    // Then the popup's idle loop, from frame 35 on, 0.5833 s after the opening began.
    playTimelineAfterDelay(root.get(), timeline.get(), kOpenLast, kLoopLast, 0);
  }
  // The dimming layer is black at alpha 200 of 255 and takes the backdrop's own size, as it is the
  // backdrop's child.
  if (engine::Node* backdrop = childBySlot(root.get(), kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), size.width, size.height));
  }
  // Node names count from 1 and the array from 0: slots[0] is node_tool_1. A node that isn't found
  // leaves a null entry, which show skips.
  for (int k = 0; k < kSlots; ++k)
    slots[static_cast<std::size_t>(k)] = findNamedNode(root.get(), "node_tool_" + std::to_string(k + 1));
  setLocalizedText(textOf(findSlot(root.get(), kSlotTitle)), kTitleText);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findSlot(root.get(), kSlotButton))) {
    setLocalizedText(textOf(findSlot(button, kSlotButtonText)), kButtonText);
    button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
      if (dreamButtonPress(sender, type)) claim();
    });
  }
  return true;
}

void LayerDreamDashOffer::show(int offer) {
  notePurchasePopupCall("LayerDreamDashOffer::show " + std::to_string(offer));
  // The range is checked before shownOffer changes, so a rejected index leaves the previous pack
  // and its number in place.
  if (offer < 0 || offer >= static_cast<int>(kOffers.size())) {
    ENGINE_LOG_INFO("dream dash offer: no pack %d", offer);
    return;
  }
  shownOffer = offer;
  const OfferRow& row = kOffers[static_cast<std::size_t>(offer)];
  std::size_t shown = 0;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    engine::Node* slot = slots[k].get();
    if (!slot) continue;
    // The second test keeps shown inside the four amounts and positions, since there are six slots
    // that could ask for one.
    if (row.flags[k] == 0 || shown >= row.amounts.size()) {
      slot->setVisible(false);
      continue;
    }
    slot->setVisible(true);
    // A visible slot moves to the next free position, so hidden slots leave no gap in the
    // arrangement.
    slot->setPosition(row.positions[shown]);
    if (engine::ui::Text* amount = textOf(childBySlot(slot, kSlotAmount)))
      amount->setString("X" + std::to_string(row.amounts[shown]));
    ++shown;
  }
}

void LayerDreamDashOffer::claim() {
  // Set on the first claim and not cleared again, so repeated presses during the closing delay
  // can't post the notifications twice.
  if (claimed_) return;
  claimed_ = true;
  // A claim before the idle loop began cancels its start, so the closing frames play.
  if (root) root->stopAllActions();
  if (timeline) timeline->play(343, 365, false);
  playSound(kSound, false);
  // The callback has to run before RemoveSelf, which may release this layer. It captures nothing,
  // so it doesn't depend on the layer's members.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                       auto* center = engine::NotificationCenter::getInstance();
                                       center->postNotification(kNotificationDiceAdded);
                                       const int now = getNowSecs();
                                       // The difference must exceed 86399, so a gift is due from
                                       // 86400 s, a full day, after the last one. With no stored
                                       // time the default 0 makes the difference the whole clock
                                       // value, which passes. The subtraction is done in long long
                                       // so it can't overflow an int.
                                       if (static_cast<long long>(now) - getIntSetting(kFirstBuyKey, 0) >
                                           kFirstGiftPause) {
                                         // The flag is raised before the notification so that an
                                         // observer already finds it true.
                                         GameDreamDash::bFirstBuy = true;
                                         center->postNotification(kNotificationDreamDashFirstGift);
                                         setIntSetting(kFirstBuyKey, now);
                                       }
                                     }),
                                     engine::RemoveSelf::create()));
}
