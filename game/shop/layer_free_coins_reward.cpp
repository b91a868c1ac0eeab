/*
 * Pays the free-coins rewards on offer and then shows the payment. The init step copies the offer
 * out of the arrays shared with LayerFreeCoins, builds the icons, queues the flight and the
 * popup's own removal, and stores the items together with the used watch. Later flyRewards works
 * from the copies and changes nothing that is stored. The copy has to be taken before the
 * free-coins popup rolls again, or the player would be paid something that was not on offer.
 */
#include "game/shop/layer_free_coins_reward.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr int kSlotLayout = 2235;
constexpr int kSlotMessage = 509;
constexpr int kSlotTitle = 300;
constexpr int kSlotReward = 1037;
constexpr int kTextMessage = 27;
constexpr int kTextTitle = 26;
constexpr const char* kOpenSound = "bd_hom_ring";
constexpr const char* kFlightSound = "bd_bea_restless";
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kIconScale = 0.8f;
constexpr float kFlightScale = 0.6f;
constexpr int kIconOffset = 8;
// Fly targets sit this much higher on a tall screen.

}  // namespace

LayerFreeCoinsReward* LayerFreeCoinsReward::create() { return engine::createAutoreleased<LayerFreeCoinsReward>(); }

bool LayerFreeCoinsReward::init() {
  if (!engine::Layer::init()) return false;
  root_ = openShopPopup(this, kSlotLayout, kOpenSound, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  setSlotText(panel, kSlotMessage, kTextMessage);
  setSlotCaption(panel, kSlotTitle, kTextTitle);
  const std::string slotName = getNameById(kSlotReward);
  for (std::size_t k = 0; k < LayerFreeCoins::kSlots; ++k) {
    items_[k] = LayerFreeCoins::items[k];
    counts_[k] = LayerFreeCoins::counts[k];
    // Slot names count from 1 here, so reward 0 sits in the slot ending in 1. A missing slot costs
    // only the icon; the reward is still paid below.
    engine::Node* slot = panel ? panel->getChildByName(slotName + std::to_string(k + 1)) : nullptr;
    slots_[k] = slot;
    if (!slot) continue;
    if (engine::Node* icon = ItemStore::createRewardIcon(items_[k], counts_[k], kIconOffset, true, false)) {
      icon->setScale(kIconScale);
      slot->addChild(icon);
    }
  }
  // Wait, flight and removal form one sequence, so the popup needs no button to go away.
  runAction(engine::Sequence::create(engine::DelayTime::create(kFlightDelay),
                                     engine::CallFunc::create([this] { flyRewards(); }),
                                     engine::DelayTime::create(kShopPopupRemoveDelay), engine::RemoveSelf::create()));
  // The watched video's rewards are stored with the spent watch, at once; the
  // flights that follow only show them.
  engine::KeyValueStore::getInstance()->transaction([this] {
    for (std::size_t k = 0; k < LayerFreeCoins::kSlots; ++k) ItemStore::addItem(items_[k], counts_[k]);
    // The test matters at 0: a delta of -1 would still give a sum below 1 and restart the regain
    // clock.
    if (LayerFreeCoins::getWatches() > 0) LayerFreeCoins::changeFreeCoinsWatches(-1);
  });
  return true;
}

void LayerFreeCoinsReward::flyRewards() {
  // The flights belong to the scene, not to this popup, which goes before they land.
  engine::Node* scene = getParent();
  const engine::Vec2 target = coinCounterTarget(scene);
  for (std::size_t k = 0; k < LayerFreeCoins::kSlots; ++k) {
    // A reward without a slot has no place to start from, so its flight begins at the target.
    const engine::Vec2 from = slots_[k] ? slots_[k]->convertToWorldSpaceAR(engine::Vec2(0, 0)) : target;
    ItemStore::showItemFlight(items_[k], scene, from, target, counts_[k], kFlightScale);
  }
  playSound(kFlightSound, false);
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
}
