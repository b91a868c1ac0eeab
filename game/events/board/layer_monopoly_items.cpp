/*
 * Draws the rewards of a finished building and shows them in a popup. Drawing is kept apart from
 * the popup so that the purchase can store the result first; showRewards then only fills in icons
 * and onCollect only plays flights. The purchase sets isMonopoly, which decides where the flights
 * go, and closing clears it after the board has been told to carry on.
 */
#include "game/core/node_actions.h"
#include "game/events/board/layer_monopoly_items.h"

#include <string>

#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_transform.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 2167;
constexpr int kSlotRay = 2171;
constexpr int kSlotCollect = 2172;
constexpr int kSlotRewardPrefix = 932;
constexpr int kTextTitle = 303;
constexpr int kTextBody = 309;
constexpr int kTextCollect = 310;
constexpr int kOpenLast = 35;
constexpr float kRayTurn = 3.0f;
constexpr float kFlightStep = 0.3f;
constexpr float kCloseDelay = 1.9f;
constexpr float kRemoveDelay = 0.3667f;
constexpr GameItem kDice = 17;
const engine::Vec2 kBarTarget(55, 1220);
const engine::Vec2 kBarTallTarget(55, 1380);
const engine::Vec2 kDiceTarget(575, 150);

}  // namespace

LayerMonopolyItems* LayerMonopolyItems::create() { return engine::createAutoreleased<LayerMonopolyItems>(); }

LayerMonopolyItems::Rewards LayerMonopolyItems::drawRewards() {
  // The order decides the slots: coins, booster, die. The booster's id is a remainder by 6, so a
  // random 14 gives id 2.
  const Rewards drawn{{{ItemStore::kCoins, kCoins}, {engine::Random::next() % 6, 1}, {kDice, 1}}};
  ENGINE_LOG_INFO("monopoly: building reward %d coins, booster %d, one die", kCoins, drawn[1].id);
  return drawn;
}

bool LayerMonopolyItems::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_mex_disk", false);
  engine::Timeline* opened = nullptr;
  root = openMonopolyPopup(this, kSlotLayout, 200, kOpenLast, true, &opened);
  timeline = opened;
  if (engine::Node* ray = findNamedNode(root.get(), getNameById(kSlotRay)))
    ray->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRayTurn, 360)));
  setLocalizedText(findMonopolyText(root.get(), "Text_title"), kTextTitle);
  setLocalizedText(findMonopolyText(root.get(), "Text_desc"), kTextBody);
  collectButton = bindMonopolyButton(root.get(), getNameById(kSlotCollect), 0,
                                     [this](engine::Ref* s, engine::ui::TouchEventType t) { onCollect(s, t); });
  if (collectButton) setLocalizedText(findMonopolyText(collectButton, "Text"), kTextCollect);
  const std::string prefix = getNameById(kSlotRewardPrefix);
  // The layout numbers its slots from 1. One that is not found stays null, which showRewards and
  // onCollect both allow for.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = findNamedNode(root.get(), prefix + std::to_string(i + 1));
  return true;
}

// Relies on the slots found in init. Emptying each slot first means that a second call replaces
// the icons instead of stacking them.
void LayerMonopolyItems::showRewards(const Rewards& granted) {
  rewards = granted;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (!slots[i]) continue;
    slots[i]->removeAllChildren();
    if (engine::Node* icon = ItemStore::createItemIcon(rewards[i].id, rewards[i].count, 0, false))
      slots[i]->addChild(icon);
  }
}

void LayerMonopolyItems::onCollect(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!greyButtonPress(sender, type, false)) return;
  // A press after the first finds the button disabled and ends here, so the flights and the
  // closing are started once.
  if (collectButton && !collectButton->isEnabled()) return;
  playSound("bd_she_profile", false);
  if (collectButton) collectButton->setEnabled(false);
  const bool onBoard = LayerMonopoly::isMonopoly;
  const engine::Vec2 bar = isTallScreen() ? kBarTallTarget : kBarTarget;
  // The rewards were stored with the purchase; the staggered flights only show them.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Away from the board everything flies to the coin counter. On the board the die has its own
    // target and the rest go to the bar, which sits higher on tall screens.
    const engine::Vec2 to = !onBoard ? coinCounterTarget(this) : (rewards[i].id == kDice ? kDiceTarget : bar);
    engine::Node* slot = slots[i];
    const engine::Vec2 from = slot ? monopolyWorldOf(slot) : monopolyCentre(this);
    const ItemStore::Item item = rewards[i];
    // The flights start at 0, 0.3 and 0.6 s, and each step carries its own copy of the item and
    // both points.
    runAfter(this, kFlightStep * static_cast<float>(i), [this, item, from, to] {
      playSound("bd_bea_restless", false);
      ItemStore::showItemFlight(item.id, this, from, to, item.count, 1);
    });
  }
  runAfter(this, kCloseDelay, [this] {
    if (timeline) timeline->play(182, 204, false);
    runAfter(this, kRemoveDelay, [this] {
      engine::Node* parent = getParent();
      // The board is a sibling here, not the parent as with the gift boxes, so it is looked up by
      // name. If it has gone, the flag is still cleared and the popup still removed.
      if (parent)
        if (auto* board = parent->getChildByName<LayerMonopoly>(kMonopolyScreenName)) board->afterReward();
      LayerMonopoly::isMonopoly = false;
      removeFromParent();
    });
  });
}
