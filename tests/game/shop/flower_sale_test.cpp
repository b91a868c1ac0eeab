// The flower sale: its hourly automatic show, the choices and bought counts,
// the popup's buy and slot buttons, the picker, the home icon and the
// delivered offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/system/clock.h"
#include "engine/ui/text_bmfont.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/flower_sale_icon.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_flower_sale_complete.h"
#include "game/shop/layer_flower_sale_select.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using shop_test::findNode;
using shop_test::textOf;
constexpr int kTicksPerSecond = 60;
constexpr auto kBegan = engine::ui::TouchEventType::BEGAN;
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
// Thirteen fields joined by *: nine choices, three for each of the three offers, where -1 means
// not chosen; then three bought counts; then the number of automatic shows so far. The choice for
// an offer and slot is field offer * 3 + slot.
constexpr const char* kFresh = "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0";

class FlowerSale : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    java = &platform::JavaBridgeStandIn::installFresh();
    LevelStore::setCurrentLevel(31);
    seed(kFresh);
  }
  void TearDown() override {
    // The running scene goes first, while the sale's static data is still there; then that data is
    // put back to its unloaded state, because it would outlive the test.
    engine::Director::getInstance()->reset();
    LayerFlowerSale::configs.clear();
    LayerFlowerSale::endTime = -1;
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }

  // Writes the sale's end and its fields to the settings, then drops the loaded copies so that the
  // next read takes the new values. A negative left puts the end in the past.
  static void seed(const std::string& config, int left = 86400) {
    setDoubleSetting(kFlowerSaleEndKey, static_cast<double>(getNowSecs()) + left);
    LayerFlowerSale::endTime = -1;
    setStringSetting(kFlowerSaleConfigKey, config);
    LayerFlowerSale::configs.clear();
  }
  static std::string stored() { return getStringSetting(kFlowerSaleConfigKey, "?"); }
  // The added 0.5 rounds to the nearest tick. Without it a product such as 0.35 * 60 could come
  // out just under 21 and lose a tick in the cast.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }
  std::vector<int> messages() const { return shop_test::messagesSent(*java); }

  LayerFlowerSale* open(engine::Node* parent) {
    LayerFlowerSale* popup = LayerFlowerSale::create();
    // The popup gets the name under which the home icon's popup is also looked up. A null from
    // create is passed on for the test to assert on.
    if (popup) parent->addChild(popup, 0, getNameById(1659));
    return popup;
  }
  // Sends a full press straight to the popup's handler and does not go through the engine's touch
  // dispatch.
  static void press(LayerFlowerSale* popup, engine::ui::Widget* button) {
    ASSERT_NE(button, nullptr);
    popup->onTouch(button, kBegan);
    popup->onTouch(button, kEnded);
  }
  static LayerFlowerSaleSelect* picker(engine::Node* parent) {
    return parent->getChildByName<LayerFlowerSaleSelect>("LayerFlowerSaleSelect");
  }
  // The amount shown by the item icon in a node's "content" child; empty when none.
  static std::string shownAmount(engine::Node* node) {
    engine::Node* content = node ? node->getChildByName("content") : nullptr;
    if (!content) return "";
    for (engine::Node* child : content->getChildren())
      if (child->getName() == "Text") return textOf(child);
    // Content without a Text child gives "?", so a missing label is not mistaken for an empty
    // slot.
    return "?";
  }

  platform::JavaBridgeStandIn* java = nullptr;
};

TEST_F(FlowerSale, TheAutomaticShowComesOncePerWholeHourWhileTheSaleRuns) {
  struct Case {
    // A show is due when the whole hours left plus the shows so far make 23. With 82799 s left
    // that is 22 + 1, so it comes; with 82800 s it is 23 + 1 = 24, so it has to wait one second
    // more.
    int left;
    int shown;
    bool shows;
  } cases[] = {
      {86400, 0, false},  // 24 whole hours
      {86399, 0, true},   // 23
      {82800, 1, false},  // 23 hours still, one show behind it
      {82799, 1, true},   // 22
      {-1, 23, false},    // ended: 0 hours would match entry 23
      {0, 23, false},
  };
  for (const Case& c : cases) {
    std::string config = kFresh;
    // The last 0 in the fresh string is the show count, so only that field changes.
    config.replace(config.rfind('0'), 1, std::to_string(c.shown));
    seed(config, c.left);
    EXPECT_EQ(LayerFlowerSale::shouldAutoShow(), c.shows) << c.left << " left, " << c.shown << " shown";
  }
}

TEST_F(FlowerSale, ChoicesCountsAndSlotRewardsReadInsideTheTables) {
  // Mixes valid and invalid fields on purpose: offer 1 starts with -4 and ends with 3, and offer 0
  // has a bought count of 3. Reading limits these values, while the stored text keeps them.
  seed("1*2*9*-4*0*3*3*1*0*3*1*0*0");
  EXPECT_EQ(LayerFlowerSale::getChoice(0, 0), 1);
  EXPECT_EQ(LayerFlowerSale::getChoice(0, 1), 2);
  EXPECT_EQ(LayerFlowerSale::getChoice(1, 0), -1) << "negative reads as none";
  EXPECT_EQ(LayerFlowerSale::getChoice(1, 2), -1) << "option 3 is not one of offer 1's";
  EXPECT_EQ(LayerFlowerSale::getChoice(2, 0), 3);
  EXPECT_EQ(LayerFlowerSale::getChoice(5, 0), -1);
  EXPECT_EQ(LayerFlowerSale::getBoughtCount(0), 2) << "3 stored reads 2";
  // Adds to the stored 3 and not to the 2 that was read, so the field becomes 4.
  LayerFlowerSale::addBoughtCount(0);
  EXPECT_EQ(stored(), "1*2*9*-4*0*3*3*1*0*4*1*0*0") << "no upper limit in storage";

  // Slot 0 is an offer's fixed coin amount, and slots 1 to 3 follow choices 0 to 2. For offer 2,
  // slot 1 therefore reads choice 0, which is option 3: item 6, 28 times. Slots without a valid
  // choice and offers beyond the table give kNoItem with a count of 0.
  struct Case {
    int offer, slot;
    GameItem id;
    int count;
  } cases[] = {
      {2, 0, 14, 66000},
      {0, 0, 14, 30000},
      {0, 1, 0, 5},
      {0, 2, 6, 8},
      {2, 1, 6, 28},
      {2, 2, 3, 20},
      {2, 3, 14, 24000},              // choice 0 of the third slot
      {1, 1, ItemStore::kNoItem, 0},  // unset choice: nothing
      {0, 3, ItemStore::kNoItem, 0},  // offer 0 has no third choice slot
      {3, 0, ItemStore::kNoItem, 0},
  };
  LayerFlowerSale::setChoice(2, 1, 1);
  LayerFlowerSale::setChoice(2, 2, 0);
  for (const Case& c : cases) {
    const ItemStore::Item item = LayerFlowerSale::getSlotReward(c.offer, c.slot);
    EXPECT_EQ(item.id, c.id) << c.offer << "/" << c.slot;
    EXPECT_EQ(item.count, c.count) << c.offer << "/" << c.slot;
  }
}

TEST_F(FlowerSale, BuyButtonsSendTheOfferOrOpenThePickerOnTheFirstEmptySlot) {
  // Offer 1 has both of its choices and a bought count of 3. Offer 2 has choices 1, none and 3, so
  // its first gap is slot 1.
  seed("-1*-1*-1*2*0*-1*1*-1*3*0*3*0*0");
  engine::Scene* scene = runScene();
  LayerFlowerSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  press(popup, popup->buyButtons[1]);
  EXPECT_EQ(messages(), std::vector<int>{85}) << "choice slot 2 of offer 1 is not looked at";
  EXPECT_EQ(picker(scene), nullptr);
  press(popup, popup->buyButtons[2]);
  // The list grows with every message, so the same single 85 shows that pressing offer 2 sent
  // nothing.
  EXPECT_EQ(messages(), std::vector<int>{85});
  ASSERT_NE(picker(scene), nullptr);
  // The picker keeps the slot it is choosing for in two statics: the offer, and the choice slot
  // within it.
  EXPECT_EQ(LayerFlowerSaleSelect::index, 2);
  EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 1);
  // Three purchases are stored, yet the label stops at the limit of two and the button is off,
  // while offer 0 can still be bought.
  EXPECT_EQ(textOf(popup->boughtLabels[1]), "2/2");
  ASSERT_NE(popup->buyButtons[1], nullptr);
  EXPECT_FALSE(popup->buyButtons[1]->isEnabled());
  EXPECT_TRUE(popup->buyButtons[0]->isEnabled());
}

TEST_F(FlowerSale, AnOfferBeingBoughtKeepsItsChoices) {
  seed("0*1*-1*2*0*-1*-1*-1*-1*0*0*0*0");
  engine::Scene* scene = runScene();
  LayerFlowerSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  // Products 34, 35 and 36 belong to offers 0, 1 and 2. While one of them is pending its choices
  // must stand still, because the delivery reads them only when it grants the items.
  LayerCoinStore::addPendingPurchase(35, true);
  press(popup, popup->slotButtons[1][0]);
  EXPECT_EQ(picker(scene), nullptr) << "offer 1's slots refuse while 35 is pending";
  EXPECT_FALSE(LayerFlowerSale::mayRestart()) << "the scheduler waits for the delivery";
  press(popup, popup->slotButtons[0][1]);
  LayerFlowerSaleSelect* other = picker(scene);
  ASSERT_NE(other, nullptr) << "offer 0 is free";
  // A picker already open for offer 1 refuses its options too.
  LayerFlowerSaleSelect::index = 1;
  // The statics decide which slot an open picker writes to, so the picker opened for offer 0 can
  // be turned to offer 1 without opening another.
  LayerFlowerSaleSelect::subIndex = 0;
  auto* option = dynamic_cast<engine::ui::Widget*>(findNode(other->optionsA[2], getNameById(1650)));
  ASSERT_NE(option, nullptr);
  other->onTouch(option, kBegan);
  other->onTouch(option, kEnded);
  EXPECT_EQ(LayerFlowerSale::getChoice(1, 0), 2);
  // Clearing the pending mark is enough to allow a restart again; no other state has to change.
  LayerCoinStore::addPendingPurchase(35, false);
  EXPECT_TRUE(LayerFlowerSale::mayRestart());
}

TEST_F(FlowerSale, ThePickerShowsThePanelOfTheOfferWithItsOptions) {
  // Offer 2 uses the wide panel with four options. Offer 1 uses the panel with three, and the
  // empty fourth amount stands for the place that has no node.
  struct Case {
    int offer;
    bool wide;
    std::vector<std::string> amounts;
  } cases[] = {
      {1, false, {"X12", "X8", "X25", ""}},
      {2, true, {"X9", "X13", "X8", "X28"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    // Choices are 0 throughout, so no slot counts as empty and the picker under test is the one
    // opened by hand.
    seed("0*0*0*0*0*0*0*0*0*0*0*0*0");
    engine::Scene* scene = runScene();
    LayerFlowerSale* popup = open(scene);
    ASSERT_NE(popup, nullptr);
    popup->openOptionPicker(popup->slotNodes[static_cast<std::size_t>(c.offer)][0], c.offer, 0);
    LayerFlowerSaleSelect* select = picker(scene);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->panelA, nullptr);
    ASSERT_NE(select->panelB, nullptr);
    EXPECT_EQ(select->panelA->isVisible(), !c.wide);
    EXPECT_EQ(select->panelB->isVisible(), c.wide);
    // Both panels are built whichever offer is chosen, so only the visible one's options are
    // compared.
    const auto& options = c.wide ? select->optionsB : select->optionsA;
    for (std::size_t k = 0; k < options.size(); ++k) EXPECT_EQ(shownAmount(options[k]), c.amounts[k]) << k;
    EXPECT_EQ(select->optionsA[3], nullptr) << "panel A holds three options";
  }
}

TEST_F(FlowerSale, AChosenOptionIsStoredAtOnceAndShownInTheSlotSoonAfter) {
  engine::Scene* scene = runScene();
  LayerFlowerSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  // 27 ticks are too few and 33 are enough, which places the picker's own opening at about half a
  // second.
  seconds(0.45f);
  EXPECT_EQ(picker(scene), nullptr);
  seconds(0.1f);
  LayerFlowerSaleSelect* select = picker(scene);
  ASSERT_NE(select, nullptr) << "nothing chosen yet: the first slot's picker opens by itself";
  EXPECT_EQ(LayerFlowerSaleSelect::index, 0);
  EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 0);
  // The background closes it without a choice.
  auto* background = dynamic_cast<engine::ui::Widget*>(findNode(select, getNameById(286)));
  ASSERT_NE(background, nullptr);
  select->onTouch(background, kEnded);
  // The picker is still there while it closes, so it is looked for only after half a second.
  seconds(0.5f);
  EXPECT_EQ(picker(scene), nullptr);
  // Closing by the background must leave the stored text exactly as it was, with no choice
  // written.
  EXPECT_EQ(stored(), kFresh);

  press(popup, popup->slotButtons[0][1]);
  select = picker(scene);
  ASSERT_NE(select, nullptr);
  auto* option = dynamic_cast<engine::ui::Widget*>(findNode(select->optionsA[2], getNameById(1650)));
  ASSERT_NE(option, nullptr);
  select->onTouch(option, kBegan);
  select->onTouch(option, kEnded);
  // Field 1 is offer 0, choice slot 1. It is written at the touch itself, while the picture in the
  // slot follows later: still empty here, X8 after 0.35 s. Code that needs the choice has to read
  // the stored data, not the slot.
  EXPECT_EQ(LayerFlowerSale::loadedConfigs()[1], 2);
  EXPECT_EQ(shownAmount(popup->slotNodes[0][1]), "");
  seconds(0.35f);
  EXPECT_EQ(shownAmount(popup->slotNodes[0][1]), "X8") << "item 6 x 8";
  seconds(0.5f);
  EXPECT_EQ(picker(scene), nullptr);
}

TEST_F(FlowerSale, TheDeliveryGrantsTheCoinsAndTheChosenItemsOnce) {
  // Offer 2 has choices 3, 0 and 1. These stand for 28 of item 6, 50 of item 2 and 12 of item 5,
  // next to its fixed 66000 coins.
  seed("0*0*-1*0*0*-1*3*0*1*0*0*0*0");
  // The purchase is delivered by the running scene, so a SceneBase is needed and a plain scene
  // would not do. The popup is opened as well, to see its bought label follow the delivery.
  SceneBase* scene = SceneBase::createScene();
  ASSERT_NE(scene, nullptr);
  runScene(scene);
  LayerFlowerSale* popup = open(scene);
  ASSERT_NE(popup, nullptr);
  // The counts are taken before the purchase and compared exactly three seconds later, so a second
  // grant in that time would show up as a doubled amount.
  const int coins = ItemCoins::getCoins();
  const int item6 = ItemStore::getCount(6);
  const int item2 = ItemStore::getCount(2);
  const int item5 = ItemStore::getCount(5);
  LayerCoinStore::addPendingPurchase(36, true);
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 66000);
  EXPECT_EQ(ItemStore::getCount(6), item6 + 28);
  EXPECT_EQ(ItemStore::getCount(2), item2 + 50);
  EXPECT_EQ(ItemStore::getCount(5), item5 + 12);
  EXPECT_EQ(LayerFlowerSale::getBoughtCount(2), 1);
  EXPECT_EQ(textOf(popup->boughtLabels[2]), "1/2");
  auto* done = scene->getChildByName<LayerFlowerSaleComplete>("LayerFlowerSaleComplete");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(LayerFlowerSaleComplete::buyIndex, 2);
  auto* total = dynamic_cast<engine::ui::TextBMFont*>(findNode(done, getNameById(1668)));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->getString(), "66,000");
  // The coins have their own total above, so the first two holders show no amount. The last three
  // follow the order of the choices.
  const std::vector<std::string> shown{"", "", "X28", "X50", "X12"};
  for (std::size_t k = 0; k < done->holders.size(); ++k) {
    ASSERT_NE(done->holders[k], nullptr);
    auto* amount = dynamic_cast<engine::ui::TextBMFont*>(findNode(done->holders[k], "Text_amount"));
    EXPECT_EQ(amount ? amount->getString() : "", shown[k]) << "holder " << k;
  }
}

TEST_F(FlowerSale, AChoiceResetBeforeTheDeliveryGrantsNothingForItsSlot) {
  // Offer 0 has its first choice set to option 1, which is 5 of item 0, but its second choice is
  // empty.
  seed("1*-1*-1*0*0*-1*-1*-1*-1*0*0*0*0");
  SceneBase* scene = SceneBase::createScene();
  runScene(scene);
  const int coins = ItemCoins::getCoins();
  const int item0 = ItemStore::getCount(0);
  LayerCoinStore::addPendingPurchase(34, true);
  seconds(2);
  // An empty slot does not hold up the purchase: the coins and the other item arrive, the bought
  // count rises and the pending mark is cleared, so it is not delivered again.
  EXPECT_EQ(ItemCoins::getCoins(), coins + 30000);
  EXPECT_EQ(ItemStore::getCount(0), item0 + 5);
  EXPECT_EQ(LayerFlowerSale::getBoughtCount(0), 1);
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(34));
}

TEST_F(FlowerSale, TheIconShowsWhileTheSaleRunsAndAPopupPastTheEndSellsNothing) {
  // The sale ends two seconds from now, so icon and popup can be opened while it runs and watched
  // as it ends.
  seed(kFresh, 2);
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  auto* icon = home->getChildByName<FlowerSaleIcon>("FlowerSaleIcon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->holder, nullptr);
  EXPECT_TRUE(icon->holder->isVisible());
  ASSERT_NE(icon->iconButton, nullptr);
  icon->onTouch(icon->iconButton, kBegan);
  icon->onTouch(icon->iconButton, kEnded);
  // The popup is looked for one tick after the press.
  tick();
  auto* popup = home->getChildByName<LayerFlowerSale>(getNameById(1659));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->buyButtons[0], nullptr);
  EXPECT_TRUE(popup->buyButtons[0]->isEnabled());
  // Three seconds go past the end. The popup stays open, so it has to switch its buy button off by
  // itself, just as the icon hides its holder.
  seconds(3);
  EXPECT_FALSE(icon->holder->isVisible());
  EXPECT_FALSE(popup->buyButtons[0]->isEnabled());
}

}  // namespace
