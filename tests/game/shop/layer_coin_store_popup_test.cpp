#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "game/core/game_flags.h"
#include "game/core/layer_message_popup.h"
#include "game/core/localized_text.h"
#include "game/core/native_entry_points.h"
#include "game/home/item_coins.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::JavaCall;

class CoinStore : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    loadLanguageTable();
    setTallScreen(0);
    scene = SceneBase::createScene();
    runScene(scene);
  }
  // A tall screen left on would shift the store in later tests, and a fresh bridge drops the
  // messages recorded here.
  void TearDown() override {
    setTallScreen(0);
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  // Opens the store the way the scenes do, on "show_coins_store".
  LayerCoinStore* open() {
    // The scene itself listens for this notification and adds the store, so a scene must already
    // be running when open() is called.
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
    auto* store = dynamic_cast<LayerCoinStore*>(scene->getChildByName("LayerCoinStore"));
    EXPECT_NE(store, nullptr);
    // The 36 ticks let the store settle before it is tapped, and they count towards its first
    // delivery second.
    tick(36);
    return store;
  }
  static engine::Node* root(LayerCoinStore* store) { return store->getChildren().front(); }
  static engine::Node* panel(LayerCoinStore* store) {
    return root(store)->getChildByName("Holder_panel")->getChildByName("Panel_main");
  }
  static engine::Node* row(LayerCoinStore* store, int pack) {
    return panel(store)->getChildByName("Node_packs")->getChildByName("Node_item_" + std::to_string(pack));
  }
  static std::string coinLabel(LayerCoinStore* store) {
    return panel(store)->getChildByName("Button_add_coins")->getChildByName<engine::ui::Text>("Text")->getString();
  }
  // The journal also holds other kinds of Java calls; only the message ids are kept, in the order
  // they were sent.
  std::vector<int> messages() const {
    std::vector<int> ids;
    for (const JavaCall& call : java->journal())
      if (call.kind == JavaCall::Kind::Message) ids.push_back(call.id);
    return ids;
  }
  // Reads the amounts from the message popups still in the scene, in child order, so earlier
  // deliveries stay in the list.
  std::vector<std::string> deliveredAmounts() const {
    std::vector<std::string> amounts;
    for (engine::Node* child : scene->getChildren())
      if (auto* popup = dynamic_cast<LayerMessagePopup*>(child))
        if (popup->getMessageText()) amounts.push_back(popup->getMessageText()->getString());
    return amounts;
  }

  platform::JavaBridgeStandIn* java = nullptr;
  SceneBase* scene = nullptr;
};

TEST_F(CoinStore, RowsShowPricesAndCoins) {
  LayerCoinStore* store = open();
  const char* prices[] = {"$1.99", "$5.99", "$9.99", "$19.99", "$49.99", "$99.99"};
  const char* coins[] = {"15,000", "50,000", "100,000", "220,000", "600,000", "1,500,000"};
  // Packs are numbered from 1, so the arrays are read at pack - 1. The tag holds the same number,
  // while the close button has tag 0.
  for (int pack = 1; pack <= 6; ++pack) {
    SCOPED_TRACE(pack);
    engine::Node* packRow = row(store, pack);
    engine::Node* buy = packRow->getChildByName("Button_pay");
    EXPECT_EQ(buy->getTag(), pack);
    EXPECT_EQ(buy->getChildByName<engine::ui::Text>("Text")->getString(), prices[pack - 1]);
    EXPECT_EQ(packRow->getChildByName("Node_price")->getChildByName<engine::ui::Text>("Text_count")->getString(),
              coins[pack - 1]);
    EXPECT_FALSE(packRow->getChildByName("Sprite_best")->isVisible());
  }
  EXPECT_EQ(panel(store)->getChildByName("Button_close")->getTag(), 0);
  EXPECT_EQ(panel(store)->getChildByName("Holder_title")->getChildByName<engine::ui::Text>("Text")->getString(),
            getStringById(14));
  EXPECT_EQ(coinLabel(store), "5,000");
}

TEST_F(CoinStore, OnATallScreenTheRootStandsAt160) {
  EXPECT_FLOAT_EQ(root(open())->getPositionY(), 0);
  // The first store must go before the second open(), which looks the new one up by the same name.
  scene->removeChildByName("LayerCoinStore");
  setTallScreen(1);
  EXPECT_FLOAT_EQ(root(open())->getPositionY(), 160);
}

TEST_F(CoinStore, EachPressOfABuyButtonSendsItsMessage) {
  LayerCoinStore* store = open();
  engine::Node* buy = row(store, 2)->getChildByName("Button_pay");
  tapCentre(buy);
  tapCentre(buy);
  tapCentre(row(store, 6)->getChildByName("Button_pay"));
  // The message id is 50 plus the pack number: 52 twice for pack 2, then 56 for pack 6. Repeated
  // presses are not merged.
  EXPECT_EQ(messages(), (std::vector<int>{52, 52, 56}));
  EXPECT_NE(scene->getChildByName("LayerCoinStore"), nullptr) << "the store stays open";
  EXPECT_EQ(ItemCoins::getCoins(), 5000) << "a press alone grants nothing";
}

TEST_F(CoinStore, ReportedPacksArriveOneASecondAndTheLabelFollows) {
  LayerCoinStore* store = open();
  onItemBought(2);
  onItemBought(2);
  // open() already ran 36 ticks, so 24 more complete the first second, and only one of the two
  // reported packs has arrived: 5000 + 50000.
  tick(60 - 36);
  EXPECT_EQ(ItemCoins::getCoins(), 55000);
  EXPECT_EQ(coinLabel(store), "55,000");
  EXPECT_EQ(deliveredAmounts(), (std::vector<std::string>{"50000"}));
  tick(60);
  EXPECT_EQ(ItemCoins::getCoins(), 105000);
  EXPECT_EQ(coinLabel(store), "105,000");
  EXPECT_EQ(deliveredAmounts(), (std::vector<std::string>{"50000", "50000"}));
  // Two reports of one pack are counted, not merged, and the pack stops being pending only after
  // both are delivered.
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(2));

  // Pack 5 is reported first, yet pack 2 is delivered first, so the order of reports does not
  // decide. The totals are 105000 + 50000 = 155000, then + 600000 = 755000.
  onItemBought(5);
  onItemBought(2);
  tick(60);
  EXPECT_EQ(ItemCoins::getCoins(), 155000) << "pack 2 first";
  tick(60);
  EXPECT_EQ(ItemCoins::getCoins(), 755000);
  EXPECT_EQ(coinLabel(store), "755,000");
}

TEST_F(CoinStore, TheCloseButtonClosesOnce) {
  LayerCoinStore* store = open();
  engine::Node* close = panel(store)->getChildByName("Button_close");
  tapCentre(close);
  // The second tap arrives while the store is closing and must neither restart the closing nor
  // send a message.
  tapCentre(close);
  // Present after 19 ticks and gone after 21, which places the removal around 20 ticks, a third of
  // a second.
  tick(19);
  EXPECT_NE(scene->getChildByName("LayerCoinStore"), nullptr);
  tick(2);
  EXPECT_EQ(scene->getChildByName("LayerCoinStore"), nullptr);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
