/*
 * Runs the timed sale through its whole course in a live scene: the rotation that picks a kind,
 * the home icon that counts it down, the offer layers, and the delivery with its thank-you popup.
 * The sale's state sits in the key-value store as an end time, a kind and a start count per kind,
 * so the tests write those keys to reach a moment instead of waiting for it. Screens are asked for
 * by notification, which the fixture records as numbers. Layers are driven by pressing named
 * buttons and stepping frames with tick, and the order matters: level, language and popup type are
 * set before the object that reads them is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_purchase_complete.h"
#include "game/shop/layer_sales_offer.h"
#include "game/shop/sales_icon.h"
#include "game/shop/sales_offer_manager.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using shop_test::countChildren;
using shop_test::findNode;

// Ticks are frames, so a 20-frame closing animation lasts 20 ticks, or 1/3 s.
constexpr int kTicksPerSecond = 60;

engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }
// Yields 0 while no sale has been stored.
int storedEnd() { return static_cast<int>(store()->getDoubleForKey("sales_endtime", 0.0)); }
// Takes a long long so that a case can add 1,000,000,000 s to the current time without overflowing
// int.
void setEnd(long long end) { store()->setDoubleForKey("sales_endtime", static_cast<double>(end)); }

// Starts each test at level 19, the lowest level at which a sale begins, with a running scene and
// no sale started by the fixture itself.
class SalesOffer : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    loadLanguageTable();
    LevelStore::setCurrentLevel(19);
    scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
    // The home scene's event screens asked for, as its showEventLayer posts them.
    engine::NotificationCenter::getInstance()->addObserver(
        &eventLayers, kNotificationShowLayer, [this](engine::Ref*) { eventLayers.push_back(SceneHome::layerToShow); });
  }
  // The observer's lambda captures this and is keyed by the address of a fixture member, so it is
  // taken off before the engine is torn down and the fixture destroyed.
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(&eventLayers);
    EngineFixture::TearDown();
  }
  // Writes one count per kind from kind 0 upwards; kinds past the end of the vector keep what is
  // stored.
  static void setCounts(const std::vector<int>& counts) {
    for (int kind = 0; kind < static_cast<int>(counts.size()); ++kind)
      setIntSetting(("sales_show_times" + std::to_string(kind)).c_str(), counts[static_cast<std::size_t>(kind)]);
  }
  // Gives null when that kind is already open on the scene or lies outside 0..4. The pointer is
  // not owning, so a test that reads the offer after it closes holds it in a RefPtr.
  LayerSalesOffer* openOffer(int kind) { return LayerSalesOffer::openOn(scene, kind); }
  void second(int n = 1) { tick(kTicksPerSecond * n); }

  platform::JavaBridgeStandIn* java = nullptr;
  SceneBase* scene = nullptr;
  // Screen numbers in the order they were asked for. The number travels in the static
  // SceneHome::layerToShow, not in the notification, so it has to be read at the moment of
  // posting.
  std::vector<int> eventLayers;
};

TEST_F(SalesOffer, RotationStartsAtLevelNineteenWithTheLeastOfferedKind) {
  LevelStore::setCurrentLevel(18);
  EXPECT_FALSE(SalesOfferManager::startSaleIfDue());
  EXPECT_FALSE(store()->hasKey("sales_endtime"));

  LevelStore::setCurrentLevel(19);
  // Read before the start, since the stored end is compared with exactly this second plus 1800.
  const int now = getNowSecs();
  EXPECT_TRUE(SalesOfferManager::startSaleIfDue());
  EXPECT_EQ(SalesOfferManager::getSalesType(), 0);
  EXPECT_EQ(storedEnd(), now + 1800);
  // The count goes up when a sale starts, not when its popup is shown.
  EXPECT_EQ(SalesOfferManager::getShowCount(0), 1);
  EXPECT_EQ(SalesOfferManager::getSecondsLeft(), 1800);
  EXPECT_FALSE(SalesOfferManager::startSaleIfDue()) << "a running sale is kept";

  // Each next sale a day after the last one ended: the kinds in turn while the counts are equal.
  for (int expected : {1, 2, 3, 4, 0}) {
    // 86,400 s after the end is the first moment a new sale is due. Counts begin at 1,0,0,0,0, so
    // kinds 1 to 4 follow; then all stand at 1 and the tie returns to kind 0.
    setEnd(getNowSecs() - 86400);
    EXPECT_TRUE(SalesOfferManager::startSaleIfDue());
    EXPECT_EQ(SalesOfferManager::getSalesType(), expected);
  }
}

// A stored end is kept while it lies from 86,399 s in the past to 1,800 s ahead, both included.
// Anything further ahead cannot come from a 1,800 s sale started now, so it counts as a changed
// clock and a new sale begins.
TEST_F(SalesOffer, TheKeptSaleAndTheDueOneByTheStoredEnd) {
  struct Case {
    const char* name;
    long long endFromNow;
    bool started;
  };
  const Case cases[] = {
      {"running, 1 s left", 1, false},       {"just ended", 0, false},
      {"ended 86,399 s ago", -86399, false}, {"ended 86,400 s ago", -86400, true},
      {"1,800 s ahead", 1800, false},        {"1,801 s ahead: the clock was set back", 1801, true},
      {"far ahead", 1000000000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Equal counts make a new sale pick kind 0, while the stored kind is 2, so the kind read
    // afterwards tells a started sale from a kept one.
    setCounts({0, 0, 0, 0, 0});
    setIntSetting("sales_type", 2);
    setEnd(getNowSecs() + c.endFromNow);
    EXPECT_EQ(SalesOfferManager::startSaleIfDue(), c.started);
    EXPECT_EQ(SalesOfferManager::getShowCount(0), c.started ? 1 : 0) << "a new sale raises its kind's count";
    EXPECT_EQ(SalesOfferManager::getSalesType(), c.started ? 0 : 2);
  }
}

// In 3,2,2,5,2 the lowest count, 2, is shared by kinds 1, 2 and 4, and kind 1 wins. The last row
// checks that counts in the millions are still compared exactly: kinds 2 and 3 tie at 9,999,999,
// so 2 wins.
TEST_F(SalesOffer, TheFewestStartsWinAndTiesGoToTheLowestKind) {
  struct Case {
    std::vector<int> counts;
    int kind;
  };
  const Case cases[] = {
      {{3, 2, 2, 5, 2}, 1},
      {{0, 0, 0, 0, 0}, 0},
      {{4, 4, 4, 4, 3}, 4},
      {{20000000, 10000001, 9999999, 9999999, 10000000}, 2},
  };
  for (const Case& c : cases) {
    setCounts(c.counts);
    // Picks a kind without asking whether a sale is due, so the cases need no stored end time.
    SalesOfferManager::resetEvent();
    EXPECT_EQ(SalesOfferManager::getSalesType(), c.kind) << ::testing::PrintToString(c.counts);
  }
}

// Two ways lead to the same popup request: show() uses up the sale's one automatic showing,
// openCurrentPopup() does not. The screen number is 7 plus the kind.
TEST_F(SalesOffer, TheAutomaticShowingComesOncePerSaleWhateverTheIconOpened) {
  ASSERT_TRUE(SalesOfferManager::startSaleIfDue());
  SalesOfferManager::openCurrentPopup();
  EXPECT_EQ(eventLayers, std::vector<int>{7}) << "the icon asks for the popup";
  EXPECT_TRUE(SalesOfferManager::shouldAutoShow()) << "opening from the icon leaves the automatic showing";
  SalesOfferManager::show();
  EXPECT_EQ(eventLayers, (std::vector<int>{7, 7}));
  EXPECT_FALSE(SalesOfferManager::shouldAutoShow());

  // Ends the running sale exactly a day ago, which makes the next one due at once.
  setEnd(getNowSecs() - 86400);
  ASSERT_TRUE(SalesOfferManager::startSaleIfDue());
  EXPECT_TRUE(SalesOfferManager::shouldAutoShow()) << "the next sale shows itself again";
  SalesOfferManager::show();
  EXPECT_EQ(eventLayers, (std::vector<int>{7, 7, 8})) << "kind 1 is event screen 8";
  setEnd(getNowSecs() - 86400);
  ASSERT_TRUE(SalesOfferManager::startSaleIfDue());
  // This third sale has not been shown yet, so the refusal below comes from the time alone. An end
  // equal to the present counts as over, and the seconds left read -1 rather than 0.
  setEnd(getNowSecs());
  EXPECT_FALSE(SalesOfferManager::shouldAutoShow()) << "0 s left";
  EXPECT_EQ(SalesOfferManager::getSecondsLeft(), -1);
}

// A sale is running throughout, so the bad kind is the sole reason why neither way of opening
// posts a request.
TEST_F(SalesOffer, AStoredKindOutsideTheFiveOpensNothing) {
  ASSERT_TRUE(SalesOfferManager::startSaleIfDue());
  for (int kind : {-1, 5, 70}) {
    setIntSetting("sales_type", kind);
    SalesOfferManager::show();
    SalesOfferManager::openCurrentPopup();
  }
  EXPECT_TRUE(eventLayers.empty());
}

// The limit is per kind: offers of different kinds can be open on one scene together.
TEST_F(SalesOffer, AnOfferIsOpenedOncePerScene) {
  EXPECT_NE(openOffer(2), nullptr);
  EXPECT_EQ(openOffer(2), nullptr);
  EXPECT_EQ(countChildren<LayerSalesOfferType2>(scene), 1);
  EXPECT_EQ(LayerSalesOffer::openOn(scene, 5), nullptr);
  EXPECT_EQ(LayerSalesOffer::openOn(scene, -1), nullptr);
}

class SalesIconTest : public SalesOffer {
 protected:
  // Binding does the work: it starts a sale if one is due, puts the icon on the scene under the
  // name "SalesIcon" and sets the holder's visibility. A test that needs another level must set it
  // before calling this.
  SalesIcon* bindIcon() {
    holder = createSlotLayout(3323);
    scene->addChild(holder.get());
    icon = SalesIcon::create();
    icon->bindNode(holder.get(), scene);
    return icon.get();
  }
  bool pictureShown(int k) const { return findNode(holder.get(), "Sprite_sale" + std::to_string(k))->isVisible(); }
  // Searches below Node_collected, so that a node named "Text" elsewhere in the layout is not
  // picked up.
  std::string countdown() const {
    return dynamic_cast<engine::ui::Text*>(findNode(findNode(holder.get(), "Node_collected"), "Text"))->getString();
  }

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<SalesIcon> icon;
};

// 1800 s reads as 30:00, and after 61 s the remaining 1739 s read as 28:59. At 1800 s the holder
// is hidden without another write to the text, which therefore stays at the value of one second
// earlier.
TEST_F(SalesIconTest, BindingStartsTheSaleAndTheIconCountsItDown) {
  bindIcon();
  EXPECT_EQ(scene->getChildByName("SalesIcon"), icon.get());
  EXPECT_TRUE(holder->isVisible());
  EXPECT_EQ(countdown(), "30:00");
  EXPECT_TRUE(pictureShown(3)) << "kind 0 shows picture 3";
  for (int k : {0, 1, 2}) EXPECT_FALSE(pictureShown(k));
  second(61);
  EXPECT_EQ(countdown(), "28:59");
  second(1800 - 61);
  EXPECT_FALSE(holder->isVisible()) << "hidden once the sale is over";
  EXPECT_EQ(countdown(), "00:01") << "the countdown keeps its last text";
}

TEST_F(SalesIconTest, ThePictureOfEachKindAndOfABadKind) {
  // Kinds 1 and 2 share picture 1. Kinds outside 0..4 fall back to picture 0, the one kind 3 uses.
  const std::vector<std::pair<int, int>> pictureOfKind{{0, 3}, {1, 1}, {2, 1}, {3, 0}, {4, 2}, {5, 0}, {-3, 0}};
  bindIcon();
  for (const auto& [kind, picture] : pictureOfKind) {
    setIntSetting("sales_type", kind);
    // Applies the new kind at once, without waiting for the icon's own update.
    icon->refresh();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pictureShown(k), k == picture) << "kind " << kind << " picture " << k;
  }
}

TEST_F(SalesIconTest, BelowLevelNineteenNoSaleAndTheIconStaysHidden) {
  // Has to come before the bind, because the fixture has already set level 19 and binding is what
  // starts a sale.
  LevelStore::setCurrentLevel(18);
  bindIcon();
  EXPECT_FALSE(holder->isVisible());
  EXPECT_FALSE(store()->hasKey("sales_endtime"));
}

TEST_F(SalesIconTest, AReleaseOpensTheCurrentPopupWithoutUsingUpTheAutomaticShowing) {
  bindIcon();
  // Binding started kind 0; screen 10 shows that the button reads the stored kind when it is
  // pressed.
  setIntSetting("sales_type", 3);
  ASSERT_TRUE(shop_test::press(icon.get(), holder.get(), "Button_booster"));
  EXPECT_EQ(eventLayers, std::vector<int>{10});
  EXPECT_TRUE(SalesOfferManager::shouldAutoShow());
}

// The offer family: each kind's layout, frames, title, texts and purchase message.
TEST_F(SalesOffer, EachKindBuildsItsLayoutAndSendsItsMessage) {
  // The message number falls as the kind rises: 67 minus the kind, so kind 4 sends 63.
  struct Case {
    int kind;
    const char* typeName;
    int openLastFrame;
    const char* title;
    int message;
  };
  const Case cases[] = {
      {0, "LayerSalesOfferType0", 65, "Super Sale", 67},     {1, "LayerSalesOfferType1", 20, "Booster Bundle", 66},
      {2, "LayerSalesOfferType2", 20, "Starter Sale", 65},   {3, "LayerSalesOfferType3", 20, "Bomb Bundle", 64},
      {4, "LayerSalesOfferType4", 355, "Coin Treasure", 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    // Empties the journal, so the messages compared below are this kind's two and not those of the
    // kind before.
    java->takeJournal();
    LayerSalesOffer* offer = openOffer(c.kind);
    ASSERT_NE(offer, nullptr);
    EXPECT_STREQ(offer->getTypeName(), c.typeName);
    EXPECT_EQ(scene->getChildByName(LayerSalesOffer::nodeName(c.kind)), offer);
    // For kind 4 this is the end of the intro, before its loop takes over.
    EXPECT_EQ(offer->getTimeline()->getEndFrame(), c.openLastFrame);
    auto* title = dynamic_cast<engine::ui::Text*>(findNode(offer->getRoot(), "Text_message"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), c.title);
    ASSERT_TRUE(shop_test::press(offer, offer->getRoot(), c.kind == 4 ? "Button_pay" : "Button_confirm"));
    ASSERT_TRUE(shop_test::press(offer, offer->getRoot(), c.kind == 4 ? "Button_pay" : "Button_confirm"));
    EXPECT_EQ(shop_test::messagesSent(*java), (std::vector<int>{c.message, c.message})) << "buy twice, two messages";
    EXPECT_EQ(scene->getChildByName(LayerSalesOffer::nodeName(c.kind)), offer) << "the offer stays open after buy";
    offer->removeFromParent();
  }
}

// The layouts break some texts over several lines. The line breaks are counted first, one fewer
// than the lines, and the words are then compared with the breaks flattened out.
TEST_F(SalesOffer, TheOtherTextsOfEachKindComeFromTheirRowsInTheirLines) {
  struct Case {
    int kind;
    const char* node;
    const char* text;
    int lines;
  };
  const Case cases[] = {
      {0, "Text_desc", "All seven boosters twice and 70,000 coins", 2},
      {0, "Text_value", "Best value!", 1},
      {1, "Text_desc", "Four boosters twice and 92,000 coins", 2},
      {1, "Text_note", "Limited time only", 1},
      {2, "Text_value", "Best value!", 1},
      {3, "Text_desc", "Eleven bombs and 96,000 coins", 1},
      {4, "Text_desc", "135,000 coins", 1},
      {4, "Text_value", "Best value!", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.node);
    LayerSalesOffer* offer = openOffer(c.kind);
    ASSERT_NE(offer, nullptr);
    auto* text = dynamic_cast<engine::ui::Text*>(findNode(offer->getRoot(), c.node));
    ASSERT_NE(text, nullptr);
    const std::string shown = text->getString();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), c.lines - 1);
    EXPECT_EQ(shop_test::flatTextOf(text), c.text);
    offer->removeFromParent();
  }
}

TEST_F(SalesOffer, TheTitlePictureShowsForLanguageZeroAndTheTextForTheOthers) {
  for (int language : {0, 4}) {
    // Set before the offers are opened, since each offer chooses between picture and text while it
    // is being built.
    setLanguage(language);
    for (int kind = 0; kind < 5; ++kind) {
      LayerSalesOffer* offer = openOffer(kind);
      ASSERT_NE(offer, nullptr);
      engine::Node* picture = findNode(offer->getRoot(), "Holder_title");
      engine::Node* text = findNode(offer->getRoot(), "Text_message");
      const std::string trace = "language " + std::to_string(language) + " kind " + std::to_string(kind);
      if (picture) {
        EXPECT_EQ(picture->isVisible(), language == 0) << trace;
      }
      // Kind 3's layout has no picture: its title text stays as the layout has it.
      EXPECT_EQ(text->isVisible(), language != 0 || kind == 3) << trace;
      // Needed for the second language: a kind still open from the first pass would make openOffer
      // return null.
      offer->removeFromParent();
    }
  }
}

// Each closing range is 20 frames long, so the offer is still on the scene after 19 ticks and gone
// after 21. Leaving also posts check_show_layer, the request to choose the next screen.
TEST_F(SalesOffer, ClosingPlaysTheKindsFramesAndAsksTheChooserAgain) {
  struct Case {
    int kind;
    int first;
    int last;
  };
  const Case cases[] = {{0, 100, 120}, {1, 80, 100}, {4, 355, 375}};
  int checks = 0;
  engine::NotificationCenter::getInstance()->addObserver(&checks, "check_show_layer",
                                                         [&checks](engine::Ref*) { ++checks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    checks = 0;
    // Keeps the offer alive after it leaves the scene, so its parent and timeline can still be
    // read.
    engine::RefPtr<LayerSalesOffer> offer = openOffer(c.kind);
    tick(30);  // kind 4 is still in its intro
    ASSERT_TRUE(shop_test::press(offer.get(), offer->getRoot(), "Button_close"));
    EXPECT_EQ(offer->getTimeline()->getStartFrame(), c.first);
    EXPECT_EQ(offer->getTimeline()->getEndFrame(), c.last);
    // A second press during the animation must neither restart the wait nor post a second request.
    ASSERT_TRUE(shop_test::press(offer.get(), offer->getRoot(), "Button_close"));
    tick(19);
    EXPECT_NE(offer->getParent(), nullptr);
    EXPECT_EQ(checks, 0);
    tick(2);
    EXPECT_EQ(offer->getParent(), nullptr) << "removed 1/3 s later";
    EXPECT_EQ(checks, 1) << "once, however often close was pressed";
    // 360 ticks reach past kind 4's 355-frame intro, so a loop still scheduled from the opening
    // would have started by now and moved the start frame to 115.
    tick(6 * kTicksPerSecond);
    EXPECT_EQ(offer->getTimeline()->getStartFrame(), c.first) << "the intro's loop never starts after a close";
  }
  engine::NotificationCenter::getInstance()->removeAllObservers(&checks);
}

// The intro runs over frames 0 to 355. It is still playing after 354 ticks; two more pass its end,
// and the timeline then repeats 115 to 355.
TEST_F(SalesOffer, KindFourLoopsItsMiddleFramesAfterTheIntro) {
  LayerSalesOffer* offer = openOffer(4);
  tick(354);
  EXPECT_EQ(offer->getTimeline()->getStartFrame(), 0);
  tick(2);
  EXPECT_EQ(offer->getTimeline()->getStartFrame(), 115);
  EXPECT_EQ(offer->getTimeline()->getEndFrame(), 355);
  EXPECT_TRUE(offer->getTimeline()->isPlaying());
}

// The delivery of the sales products.
TEST_F(SalesOffer, TwoKindsPendingAreDeliveredInOneCheckEachWithItsPopup) {
  const int coins = ItemCoins::getCoins();
  std::vector<int> boosters;
  // Counts are taken before the delivery, so the checks measure what was added and do not depend
  // on the starting stock.
  for (GameItem item = 0; item <= 6; ++item) boosters.push_back(ItemStore::getCount(item));
  openOffer(0);
  openOffer(3);
  // Product 14 belongs to kind 3 and product 17 to kind 0. They are queued in the opposite order
  // to their delivery.
  LayerCoinStore::addPendingPurchase(14, true);
  LayerCoinStore::addPendingPurchase(17, true);
  scene->deliverPendingPurchases();
  for (engine::Node* child : scene->getChildren())
    if (dynamic_cast<LayerPurchaseComplete*>(child)) {
      EXPECT_EQ(child->getName(), "LayerPurchaseComplete");
    }
  EXPECT_EQ(countChildren<LayerPurchaseComplete>(scene), 2);
  EXPECT_EQ(countChildren<LayerSalesOffer>(scene), 0) << "both offers removed";
  // The static type keeps the kind of the popup created last, which is how the delivery order can
  // be seen.
  EXPECT_EQ(LayerPurchaseComplete::type, 3) << "product 17 first, then 14";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 70000 + 96000);
  // Item 0 comes from both products: 2 from kind 0 and 11 from kind 3. The other six items come
  // from kind 0 alone.
  EXPECT_EQ(ItemStore::getCount(0), boosters[0] + 2 + 11);
  for (GameItem item = 1; item <= 6; ++item)
    EXPECT_EQ(ItemStore::getCount(item), boosters[static_cast<std::size_t>(item)] + 2);
}

// No offer is opened here, so the delivery has to find the popup's kind from product 13 itself,
// which belongs to kind 4.
TEST_F(SalesOffer, APurchaseDeliveredAfterTheOfferClosedStillOpensItsPopup) {
  LayerCoinStore::addPendingPurchase(13, true);
  scene->deliverPendingPurchases();
  auto* popup = dynamic_cast<LayerPurchaseComplete*>(scene->getChildByName("LayerPurchaseComplete"));
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(findNode(popup->getRoot(), "Button_confirm"), nullptr) << "the layout of kind 4";
}

TEST_F(SalesOffer, ThePurchaseCompletePopupClosesByOkWithoutPostingAnything) {
  int checks = 0;
  engine::NotificationCenter::getInstance()->addObserver(&checks, "check_show_layer",
                                                         [&checks](engine::Ref*) { ++checks; });
  for (int type = 0; type < 5; ++type) {
    // Must be set before create(), which takes no argument and picks the layout from this static.
    LayerPurchaseComplete::type = type;
    engine::RefPtr<LayerPurchaseComplete> popup = LayerPurchaseComplete::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup.get(), 0, "LayerPurchaseComplete");
    auto* ok = dynamic_cast<engine::ui::Text*>(findNode(findNode(popup->getRoot(), "Button_confirm"), "Text"));
    EXPECT_EQ(ok->getString(), "OK");
    auto* title = dynamic_cast<engine::ui::Text*>(findNode(popup->getRoot(), "Text_message"));
    EXPECT_EQ(title->getString(), "Thank you!");
    ASSERT_TRUE(shop_test::press(popup.get(), popup->getRoot(), "Button_confirm"));
    // One tick more than the 20 of the closing animation.
    tick(21);
    EXPECT_EQ(popup->getParent(), nullptr);
  }
  // Unlike closing an offer, closing this popup does not ask for the next screen to be chosen.
  EXPECT_EQ(checks, 0);
  engine::NotificationCenter::getInstance()->removeAllObservers(&checks);
  LayerPurchaseComplete::type = 7;
  EXPECT_EQ(LayerPurchaseComplete::create(), nullptr) << "no layout for a kind outside 0..4";
  // The static outlives the test, so it is put back to a valid kind for whatever runs next.
  LayerPurchaseComplete::type = 0;
}

}  // namespace
