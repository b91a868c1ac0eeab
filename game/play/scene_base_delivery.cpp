// The delivery of bought products, once a second in whatever scene shows.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/layer_message_popup.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_asia_journey_shop_complete.h"
#include "game/events/board/layer_dream_dash_offer.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_jigsaw_complete.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_level_pass_activated.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/layer_treasure_wheel_leave.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/layer_monthly_pass_help.h"
#include "game/events/timed/ticket_pack_shop.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/layer_wish_wheel_collect.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/merge/item_blue_chest.h"
#include "game/minigames/layer_mini_game_buy_complete.h"
#include "game/merge/layer_merge_store_complete.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_flower_sale_complete.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_open.h"
#include "game/shop/purchase_popups.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/treasure_express_popups.h"
#include "game/shop/layer_wonder_deals.h"
#include "game/shop/layer_wonder_deals_complete.h"

namespace {

using ItemGrants = std::vector<std::pair<GameItem, int>>;

constexpr int kPopupZ = 10;
constexpr int kPassPopupZ = 3;
constexpr int kSlotCoinStore = 2959;
constexpr int kSlotMonthlyPass = 2962;
constexpr int kSlotMonthlyPassOffer = 2963;
constexpr int kSlotMagicalSale = 2975;
constexpr int kSlotPiggyBank = 2964;
constexpr int kSlotLevelPass = 1604;
constexpr int kSlotLevelPassOffer = 2961;
constexpr int kSlotTreasureWheel = 2970;
constexpr int kSlotTreasureWheelOffer = 2971;
constexpr int kSlotTreasureWheelLeave = 2972;
constexpr int kSlotAsiaJourney = 1207;
constexpr int kSlotAsiaJourneyPlainShop = 2979;

constexpr const char* kCoinPackLayout = "menu_lantern/PurpleColors_list_http.csb";
constexpr int kCoinPackTitle = 17;
constexpr int kCoinPackBody = 0;
constexpr int kCoinPackButton = 3;

// The mini-game packs 26..28: booster, its count, coins and tickets.
struct MiniGamePack {
  int product;
  GameItem booster;
  int boosters;
  int coins;
  int tickets;
};
constexpr std::array<MiniGamePack, 3> kMiniGamePacks{
    {{26, 1, 3, 20000, 75}, {27, 0, 4, 30000, 150}, {28, 0, 6, 40000, 240}}};
constexpr GameItem kMonkeyRunTicket = 19;
constexpr GameItem kMagicPairTicket = 20;

// The merge chest packs 23..25: popup type, chest kind, coins.
struct ChestPack {
  int product;
  int type;
  int kind;
  int coins;
};
constexpr std::array<ChestPack, 3> kChestPacks{{{23, 1, 1, 20000}, {24, 2, 2, 50000}, {25, 2, 2, 50000}}};

constexpr int kMonthlyPassProduct = 19;
constexpr int kMagicalSaleProduct = 30;
constexpr int kMagicalSaleCoins = 170000;
constexpr int kDreamDashFirstProduct = 20;

// The Asia Journey's plain (40..42) and super (43..45) dice packs; the Java message of each is 50 more.
constexpr int kJourneyPlainFirst = 40;
constexpr int kJourneySuperFirst = 43;
constexpr int kJourneyPacks = 3;
constexpr int kJourneyMessageOffset = 50;
// The jigsaw's three dice packs; the Java message of each is 50 more.
constexpr int kJigsawFirstProduct = 37;
constexpr int kJigsawPacks = 3;
constexpr int kJigsawMessageOffset = 50;
constexpr int kSlotFlowerSale = 1659;
// The treasure express's two tiers: their popup pays the revealed board.
constexpr std::array<int, 2> kTreasureExpressProducts{32, 33};
constexpr int kSlotTreasureExpress = 2358;
constexpr int kSlotWonderDeals = 2535;
constexpr int kSlotJigsaw = 1996;
constexpr int kWishWheelProduct = 31;
constexpr int kSlotWishWheel = 2974;

void grantItems(const ItemGrants& items) {
  for (const auto& [item, count] : items) ItemStore::addItem(item, count);
}

template <typename T>
T* childOf(engine::Node* scene, int slot) {
  return dynamic_cast<T*>(scene->getChildByName(getNameById(slot)));
}

void closeChild(engine::Node* scene, int slot) {
  if (engine::Node* child = scene->getChildByName(getNameById(slot))) child->removeFromParent();
}

// Bundles 17..13: the screen they close, their items, coins and popup type.
struct Bundle {
  int product;
  int offerSlot;
  ItemGrants items;
  int coins;
  int type;
};

}  // namespace

void SceneBase::deliverPendingPurchases() {
  // 1: one coin pack per run.
  for (int pack = 1; pack <= LayerCoinStore::kPacks; ++pack) {
    const int coins = LayerCoinStore::coinsCount[static_cast<std::size_t>(pack - 1)];
    if (!LayerCoinStore::takePendingPurchase(pack, [coins] { ItemCoins::addCoins(coins); })) continue;
    if (auto* store = childOf<LayerCoinStore>(this, kSlotCoinStore)) store->refreshCoinLabel();
    if (LayerMessagePopup* popup = LayerMessagePopup::create()) {
      addChild(popup, kPopupZ);
      popup->init(kCoinPackLayout, kCoinPackTitle, kCoinPackBody, kCoinPackButton, 1);
      if (engine::ui::Text* body = popup->getMessageText()) {
        body->setString(std::to_string(coins));
        body->setScale(1.0f);
      }
    }
    break;
  }

  // 2: one mini-game pack per run; the popup is made before the grants.
  for (const MiniGamePack& pack : kMiniGamePacks) {
    if (!LayerCoinStore::hasPendingPurchase(pack.product)) continue;
    // The type the shop stored with the pack, else the process-wide one.
    const std::string typeKey = miniGamePackTypeKey(pack.product);
    const int type = getIntSetting(typeKey.c_str(), LayerMiniGameBuyComplete::type);
    engine::RefPtr<LayerMiniGameBuyComplete> popup = LayerMiniGameBuyComplete::create();
    LayerCoinStore::takePendingPurchase(pack.product, [&pack, type, &typeKey] {
      ItemStore::addItem(pack.booster, pack.boosters);
      ItemCoins::addCoins(pack.coins);
      if (type == 1)
        LayerMonkeyRun::addTickets(pack.tickets);
      else if (type == 0)
        LayerMagicPair::addTickets(pack.tickets);
      else
        ENGINE_LOG_WARN("purchase: pack %d of unknown event type %d, its %d tickets are not placed", pack.product, type,
                        pack.tickets);
      engine::KeyValueStore::getInstance()->deleteKey(typeKey);
    });
    ENGINE_LOG_INFO("purchase: pack %d tickets go to the %s", pack.product,
                    type == 1   ? "monkey run"
                    : type == 0 ? "magic pair"
                                : "no event");
    if (popup) {
      popup->setRewardCounts(pack.boosters, pack.coins, pack.tickets);
      popup->setRewardItems(pack.booster, ItemStore::kCoins, type == 1 ? kMonkeyRunTicket : kMagicPairTicket);
      addChild(popup.get(), kPopupZ);
    }
    break;
  }

  // 3: one merge chest pack per run; the type before the popup.
  for (const ChestPack& pack : kChestPacks) {
    if (!LayerCoinStore::hasPendingPurchase(pack.product)) continue;
    LayerMergeStoreComplete::type = pack.type;
    LayerCoinStore::takePendingPurchase(pack.product, [&pack] {
      ItemBlueChest::addChests(1, pack.kind);
      ItemCoins::addCoins(pack.coins);
    });
    if (LayerMergeStoreComplete* popup = LayerMergeStoreComplete::create())
      addChild(popup, kPassPopupZ, "LayerMergeStoreComplete");
    break;
  }

  // 5: the monthly pass's VIP track.
  if (LayerCoinStore::takePendingPurchase(kMonthlyPassProduct, [] { LayerMonthlyPass::setVip(); })) {
    if (auto* pass = childOf<LayerMonthlyPass>(this, kSlotMonthlyPass)) pass->refresh();
    closeChild(this, kSlotMonthlyPassOffer);
    if (LayerMonthlyPassHelp* popup = LayerMonthlyPassHelp::create()) addChild(popup, kPassPopupZ);
  }

  // 4: the level pass's VIP track of the current season.
  if (LayerCoinStore::takePendingPurchase(LayerLevelPass::kProduct, [] { LayerLevelPass::setVip(); })) {
    if (auto* pass = childOf<LayerLevelPass>(this, kSlotLevelPass)) pass->refresh();
    closeChild(this, kSlotLevelPassOffer);
    if (LayerLevelPassActivated* popup = LayerLevelPassActivated::create()) addChild(popup, kPassPopupZ);
  }

  // 6: the piggy bank. The unit stays pending until the payout popup pays it,
  // so one open payout is enough and a payout lost with the app comes again.
  if (LayerCoinStore::hasPendingPurchase(LayerPiggyBankOpen::kProduct) && !getChildByName(kPiggyBankOpenName)) {
    LayerPiggyBank::setBought();
    closeChild(this, kSlotPiggyBank);
    if (LayerPiggyBankOpen* popup = LayerPiggyBankOpen::create()) addChild(popup, 0, kPiggyBankOpenName);
  }

  // 7..11: the bundles.
  const Bundle bundles[] = {
      {17, 2965, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, 70000, 0},
      {16, 2966, {{3, 2}, {5, 2}, {4, 2}, {6, 2}}, 92000, 1},
      {15, 2967, {{1, 2}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {4, 2}, {6, 2}}, 12000, 2},
      {14, 2968, {{0, 11}}, 96000, 3},
      {13, 2969, {}, 135000, 4},
  };
  for (const Bundle& bundle : bundles) {
    if (!LayerCoinStore::takePendingPurchase(bundle.product, [&bundle] {
          grantItems(bundle.items);
          ItemCoins::addCoins(bundle.coins);
        }))
      continue;
    closeChild(this, bundle.offerSlot);
    LayerPurchaseComplete::type = bundle.type;
    if (LayerPurchaseComplete* popup = LayerPurchaseComplete::create()) addChild(popup, 0, "LayerPurchaseComplete");
  }

  // 14: the wish wheel's bundle, one a run. The collect popup pays in its init,
  // so it is made inside the unit's step: the unit and its goods land together.
  // The wheel's reset (its start tickets) goes into the same step.
  {
    engine::RefPtr<LayerWishWheelCollect> popup;
    if (LayerCoinStore::takePendingPurchase(kWishWheelProduct, [&popup] {
          popup = LayerWishWheelCollect::create();
          LayerWishWheel::resetEvent();
        })) {
      if (popup) addChild(popup.get(), 0, kWishWheelCollectName);
      if (auto* wheel = childOf<LayerWishWheel>(this, kSlotWishWheel)) wheel->refresh();
    }
  }

  // 12: a spin of the treasure wheel; the wheel's result popup spends it.
  if (LayerCoinStore::takePendingPurchase(LayerTreasureWheel::kProduct, [] { LayerTreasureWheel::setBought(true); })) {
    if (auto* wheel = childOf<LayerTreasureWheel>(this, kSlotTreasureWheel)) wheel->refresh();
    closeChild(this, kSlotTreasureWheelOffer);
    if (auto* leave = childOf<LayerTreasureWheelLeave>(this, kSlotTreasureWheelLeave)) leave->close();
  }

  // 15: the magical sale; the screen is looked up first.
  if (LayerCoinStore::hasPendingPurchase(kMagicalSaleProduct)) {
    engine::RefPtr<LayerMagicalSale> sale = childOf<LayerMagicalSale>(this, kSlotMagicalSale);
    // The goods and the sale's reset (its bought progress back) in one step.
    engine::RefPtr<LayerMagicalSaleComplete> popup;
    LayerCoinStore::takePendingPurchase(kMagicalSaleProduct, [&popup] {
      grantItems({{1, 3}, {0, 3}, {5, 3}, {4, 3}, {6, 3}});
      ItemCoins::addCoins(kMagicalSaleCoins);
      popup = LayerMagicalSaleComplete::create();
      LayerMagicalSale::resetEvent();
    });
    if (popup) addChild(popup.get(), 0, "LayerMagicalSaleComplete");
    if (sale) sale->refresh();
  }

  // The flower sale's offers: the coins and the chosen items, then the count.
  for (int offer = 0; offer < LayerFlowerSale::kOffers; ++offer) {
    if (!LayerCoinStore::takePendingPurchase(LayerFlowerSale::kFirstProduct + offer, [offer] {
          for (int slot = 0; slot <= LayerFlowerSale::slotCount(offer); ++slot) {
            const ItemStore::Item item = LayerFlowerSale::getSlotReward(offer, slot);
            // Only a restart between the purchase and now unsets a choice: that slot gives nothing.
            if (item.id == ItemStore::kNoItem) {
              ENGINE_LOG_WARN("flower sale: offer %d slot %d has no choice, nothing granted for it", offer, slot);
              continue;
            }
            ItemStore::addItem(item.id, item.count);
          }
          LayerFlowerSale::addBoughtCount(offer);
        }))
      continue;
    LayerFlowerSaleComplete::buyIndex = offer;
    if (LayerFlowerSaleComplete* popup = LayerFlowerSaleComplete::create())
      addChild(popup, 0, "LayerFlowerSaleComplete");
    if (auto* sale = childOf<LayerFlowerSale>(this, kSlotFlowerSale)) sale->refresh();
  }

  // 13: the treasure express's tiers; the purchase-done popup pays the board.
  for (int product : kTreasureExpressProducts) {
    // The popup's init pays, so it is made inside the unit's step, and the paid board's
    // reset goes with it: the unit, its goods and the empty board land together, whether
    // or not the sale popup is open.
    engine::RefPtr<LayerSaleTreasureExpressComplete> popup;
    if (!LayerCoinStore::takePendingPurchase(product, [&popup] {
          popup = LayerSaleTreasureExpressComplete::create();
          LayerTreasureExpressSale::clearBoughtBoard();
        }))
      continue;
    if (popup) addChild(popup.get(), 0, "LayerSaleTreasureExpressComplete");
    if (auto* sale = childOf<LayerTreasureExpressSale>(this, kSlotTreasureExpress)) sale->holdBoughtBoard();
  }

  // The wonder deals: the purchase-done popup grants the bought deal as it opens.
  {
    engine::RefPtr<LayerWonderDealsComplete> popup;
    if (LayerCoinStore::takePendingPurchase(LayerWonderDeals::kProduct,
                                            [&popup] { popup = LayerWonderDealsComplete::create(); })) {
      if (popup) addChild(popup.get(), 0, "LayerWonderDealsComplete");
      if (auto* ladder = childOf<LayerWonderDeals>(this, kSlotWonderDeals)) ladder->refresh();
    }
  }

  // 16: the Dream Dash dice packs, each pending one; the offer popup first.
  const ItemGrants dicePackItems[] = {{{1, 5}, {2, 9}}, {{3, 9}, {0, 9}}, {{6, 15}, {1, 11}, {0, 11}}};
  constexpr std::array<int, 3> kDice{6, 12, 20};
  for (int offer = 0; offer < static_cast<int>(kDice.size()); ++offer) {
    const int product = kDreamDashFirstProduct + offer;
    if (!LayerCoinStore::hasPendingPurchase(product)) continue;
    engine::RefPtr<LayerDreamDashOffer> popup = LayerDreamDashOffer::create();
    if (popup) addChild(popup.get(), kPassPopupZ);
    const ItemGrants& items = dicePackItems[offer];
    const int dice = kDice[static_cast<std::size_t>(offer)];
    LayerCoinStore::takePendingPurchase(product, [&items, dice] {
      GameDreamDash::setDiceCount(GameDreamDash::getDiceCount() + dice);
      grantItems(items);
    });
    if (popup) popup->show(offer);
  }

  // 18: the jigsaw dice packs: the delivery popup grants the pack as it opens.
  for (int product = kJigsawFirstProduct; product < kJigsawFirstProduct + kJigsawPacks; ++product) {
    engine::RefPtr<LayerJigsawComplete> popup;
    if (LayerCoinStore::takePendingPurchase(product, [&popup, product] {
          LayerJigsawComplete::buyIndex = product + kJigsawMessageOffset;
          popup = LayerJigsawComplete::create();
        })) {
      if (popup) addChild(popup.get(), 0, "LayerJigsawComplete");
      if (auto* screen = childOf<LayerJigsaw>(this, kSlotJigsaw)) screen->refresh();
    }
  }

  // 19: the journey's plain packs: the popup grants the pack as it opens; the
  // board's point coins show and the plain shop goes.
  for (int product = kJourneyPlainFirst; product < kJourneyPlainFirst + kJourneyPacks; ++product) {
    engine::RefPtr<LayerAsiaJourneyShopExtraCoinsComplete> popup;
    if (!LayerCoinStore::takePendingPurchase(product, [&popup, product] {
          LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = product + kJourneyMessageOffset;
          popup = LayerAsiaJourneyShopExtraCoinsComplete::create();
        }))
      continue;
    if (popup) addChild(popup.get(), 0, "LayerAsiaJourneyShopExtraCoinsComplete");
    if (auto* board = childOf<GameAsiaJourney>(this, kSlotAsiaJourney)) board->collectAllNormalPointCoins();
    closeChild(this, kSlotAsiaJourneyPlainShop);
  }
  // 20: the journey's super packs: the same popup shape; the super shop stays open.
  for (int product = kJourneySuperFirst; product < kJourneySuperFirst + kJourneyPacks; ++product) {
    engine::RefPtr<LayerAsiaJourneyShopSuperDiceComplete> popup;
    if (!LayerCoinStore::takePendingPurchase(product, [&popup, product] {
          LayerAsiaJourneyShopSuperDiceComplete::buyIndex = product + kJourneyMessageOffset;
          popup = LayerAsiaJourneyShopSuperDiceComplete::create();
        }))
      continue;
    if (popup) addChild(popup.get(), 0, "LayerAsiaJourneyShopSuperDiceComplete");
    if (auto* board = childOf<GameAsiaJourney>(this, kSlotAsiaJourney)) board->refresh();
  }
}
