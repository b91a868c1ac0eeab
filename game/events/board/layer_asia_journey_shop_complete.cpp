/*
 * Delivers a bought dice pack while its popup opens: init reads the purchase message from the
 * subclass, looks the pack up, extends the subclass's period, shows the rewards, then adds the
 * boosters and dice. The grant waits for no button, so a popup must be created once per purchase,
 * with buyIndex set beforehand. Closing a popup that granted something leads to a second popup
 * that only displays the bonus dice.
 */
#include "game/events/board/layer_asia_journey_shop_complete.h"

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/board/game_asia_journey.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotTitle = 395;
constexpr int kSlotButton = 436;
constexpr int kSlotClose = 290;
constexpr int kSlotText = 439;
constexpr int kSlotReward = 1300;
constexpr int kSlotDie = 1072;
constexpr int kSlotDiceLayout = 1311;
constexpr int kTitleRow = 62;
constexpr int kDiceTextRow = 32;
constexpr int kButtonTextId = 48;
constexpr float kSlotScale = 0.6f;
constexpr GameItem kJourneyDice = 39;
constexpr const char* kSuperDieFrame = "disassembler/someone/unusual/you_e_business.png";

}  // namespace

const AsiaJourneyPack* AsiaJourneyShopComplete::packOf(int message) {
  // Each row holds the message, the first reward slot, the {item, count} boosters and the dice.
  // The seven slots split into two groups: packs with two boosters and the dice fill slots 0 to 2,
  // and packs 92 and 95, with three boosters and the dice, fill slots 3 to 6. The table is static,
  // so the returned pointers stay valid.
  static const std::array<AsiaJourneyPack, 6> kPacks{{
      {90, 0, {{2, 5}, {1, 3}}, 5},
      {91, 0, {{0, 4}, {3, 4}}, 9},
      {92, 3, {{0, 5}, {1, 5}, {6, 5}}, 15},
      {93, 0, {{4, 2}, {1, 2}}, 6},
      {94, 0, {{0, 3}, {3, 3}}, 12},
      {95, 3, {{0, 5}, {1, 4}, {3, 5}}, 20},
  }};
  for (const AsiaJourneyPack& pack : kPacks)
    if (pack.message == message) return &pack;
  return nullptr;
}

// Called from init and not from the base constructor, where a virtual call would not reach the
// subclass.
void LayerAsiaJourneyShopExtraCoinsComplete::extendPeriod() const { GameAsiaJourney::addExtraCoins30m(); }
void LayerAsiaJourneyShopSuperDiceComplete::extendPeriod() const { GameAsiaJourney::addSuperDice30m(); }

bool AsiaJourneyShopComplete::init() {
  if (!engine::Layer::init()) return false;
  const int message = buyMessage();
  // The range keeps each popup to its own three packs: message 93 in the extra-coins popup gives
  // null although packOf knows it.
  const AsiaJourneyPack* pack = message >= firstMessage_ && message <= lastMessage_ ? packOf(message) : nullptr;
  // An unknown purchase extends nothing: the period is part of what a pack sells.
  if (pack) extendPeriod();
  engine::Node* root = openLayout(layoutSlot_);
  engine::Node* panel = popupPanel(root);
  setJourneyText(panel, kSlotTitle, kTitleRow);
  bindButton(panel, kSlotButton, 0);
  setSlotCaption(panel, kSlotButton, kButtonTextId);
  setJourneyText(panel, kSlotText, textRow_);
  for (int k = 0; k < kRewardSlots; ++k) {
    engine::Node* slot = panel ? panel->getChildByName(getNameById(kSlotReward) + std::to_string(k)) : nullptr;
    if (slot) slot->setScale(kSlotScale);
    slots_[static_cast<std::size_t>(k)] = slot;
  }
  if (!pack) {
    ENGINE_LOG_WARN("asia journey: purchase-done popup without a known pack (%d), nothing granted", message);
    return true;
  }
  int k = pack->firstSlot;
  auto show = [this, &k](GameItem item, int count) {
    engine::Node* slot = k < kRewardSlots ? slots_[static_cast<std::size_t>(k)].get() : nullptr;
    // Advances even when the slot node is missing, so later rewards keep their places.
    ++k;
    if (!slot) return;
    if (engine::Node* icon = ItemStore::createRewardIcon(item, count, 1, true, false)) slot->addChild(icon);
  };
  for (const auto& [item, count] : pack->boosters) show(item, count);
  show(kJourneyDice, pack->dice);
  // The pack and the bonus dice are granted here, once: the delivery took the
  // purchase for this popup, and the bonus no longer waits for the close.
  for (const auto& [item, count] : pack->boosters) ItemStore::addItem(item, count);
  // Pack 95 adds 20 + 5 = 25 dice, while its icon is made for the 20.
  GameAsiaJourney::addDice(pack->dice + kBonusDice);
  granted_ = true;
  ENGINE_LOG_INFO("asia journey: pack %d grants %d dice and %d more", message, pack->dice, kBonusDice);
  return true;
}

void AsiaJourneyShopComplete::onButton(int tag) {
  if (tag != 0) return;
  closeWith([this] {
    // The bonus dice popup shows dice granted with the pack: after an unknown purchase there are none.
    if (!granted_) return;
    if (engine::Node* parent = getParent())
      if (LayerAsiaJourneyShopCompleteDice* dice = LayerAsiaJourneyShopCompleteDice::create())
        parent->addChild(dice, 0, "LayerAsiaJourneyShopCompleteDice");
  });
}

bool LayerAsiaJourneyShopCompleteDice::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(kSlotDiceLayout);
  engine::Node* panel = popupPanel(root);
  setJourneyText(panel, kSlotTitle, kTitleRow);
  bindButton(panel, kSlotButton, 0);
  setSlotCaption(panel, kSlotButton, kButtonTextId);
  bindButton(childBySlot(root, 288), kSlotClose, 0);
  // Read once at opening, so the picture stays as it is even if the period ends while the popup is
  // up.
  superDie_ = GameAsiaJourney::getFreeDiceSecondsLeft() > 0;
  if (superDie_)
    if (auto* die = dynamic_cast<engine::Sprite*>(childBySlot(panel, kSlotDie))) die->setSpriteFrame(kSuperDieFrame);
  setJourneyText(panel, kSlotText, kDiceTextRow);
  return true;
}

void LayerAsiaJourneyShopCompleteDice::onButton(int) { closeWith(nullptr); }
