/*
 * Opens a popup layout and puts an icon with its count in each reward holder. The calls go create,
 * setRewardCounts, setRewardItems, because the icons take their numbers from counts when they are
 * made and a later change of counts does not reach them. init and both setters also report
 * themselves through notePurchasePopupCall.
 */
#include "game/minigames/layer_mini_game_buy_complete.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr int kSlotLayout = 2943;
constexpr int kSlotRewards = 293;
constexpr std::array<int, 3> kSlotHolders{720, 2955, 2956};
constexpr int kOpenLast = 35;
constexpr int kCloseFirst = 80;
constexpr int kCloseLast = 100;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

LayerMiniGameBuyComplete* LayerMiniGameBuyComplete::create() {
  return engine::createAutoreleased<LayerMiniGameBuyComplete>();
}

bool LayerMiniGameBuyComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMiniGameBuyComplete::init");
  // init still succeeds when the layout does not open, so the caller gets a popup object, only
  // without bound buttons and texts.
  if (!openLayout(kSlotLayout, kOpenLast, kDimAlpha, nullptr)) return true;
  bindButton(290, 0);
  bindButton(436, 1);
  setText(436, 3);
  if (engine::Node* title = findMagicPairNode(root.get(), 300))
    if (auto* text = title->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, 17);
  return true;
}

void LayerMiniGameBuyComplete::setRewardCounts(int boosterCount, int coins, int tickets) {
  counts = {boosterCount, coins, tickets};
  notePurchasePopupCall("LayerMiniGameBuyComplete::setRewardCounts " + std::to_string(boosterCount) + " " +
                        std::to_string(coins) + " " + std::to_string(tickets));
}

void LayerMiniGameBuyComplete::setRewardItems(GameItem booster, GameItem coins, GameItem ticket) {
  notePurchasePopupCall("LayerMiniGameBuyComplete::setRewardItems " + std::to_string(booster) + " " +
                        std::to_string(coins) + " " + std::to_string(ticket));
  engine::Node* row = findMagicPairNode(root.get(), kSlotRewards);
  const std::array<GameItem, 3> items{booster, coins, ticket};
  // The index ties three arrays together: for k = 1 the coins item, counts[1] and holder slot 2955
  // belong to each other. A missing row ends the loop at once, while a missing holder or icon
  // skips just that item.
  for (std::size_t k = 0; k < items.size() && row; ++k)
    if (engine::Node* holder = row->getChildByName(getNameById(kSlotHolders[k])))
      if (engine::Node* icon = ItemStore::createCountIcon(items[k], counts[k], 0, true)) holder->addChild(icon);
}

void LayerMiniGameBuyComplete::onButton(int) { close(kCloseFirst, kCloseLast); }
