// The piggy bank: its periods and ladder, the bank and help popups, the
// deposit popup, the payout of a bought bank and the home icon.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_bmfont.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/node_count_down.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_intro.h"
#include "game/shop/layer_piggy_bank_open.h"
#include "game/shop/piggy_bank_icon.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::JavaCall;
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
constexpr int kTicksPerSecond = 60;
constexpr int kPeriod = LayerPiggyBank::kPeriodSeconds;
constexpr int kProduct = LayerPiggyBankOpen::kProduct;

// Looks at each child before going down into it and never tests the start node itself. A null
// start gives null, so lookups can be chained without a check in between.
engine::Node* findNode(engine::Node* node, const std::string& name) {
  if (node == nullptr) return nullptr;
  for (engine::Node* child : node->getChildren()) {
    if (child->getName() == name) return child;
    if (engine::Node* found = findNode(child, name)) return found;
  }
  return nullptr;
}

// Null means either that no node has the name or that the first one found is of another type.
template <typename T>
T* findAs(engine::Node* node, const std::string& name) {
  return dynamic_cast<T*>(findNode(node, name));
}

// The tests write a period, its coins and its flags straight into the settings and let the bank
// read them back. The field checks counts how often the home is asked to look for the next popup
// to show.
class PiggyBank : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    java = &platform::JavaBridgeStandIn::installFresh();
    LevelStore::setCurrentLevel(LayerPiggyBank::kFirstLevel);
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                           [this](engine::Ref*) { ++checks; });
  }
  void TearDown() override {
    // Also removes the observers that single tests add under this. Those capture local variables
    // of a test that has ended, so they must be gone before the director is reset and popups leave
    // their scenes.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->reset();
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }

  // A running period with `left` seconds to go and the coins stored as given.
  static void seedPeriod(int left, int coins, int bought = 0, int shown = 0) {
    setDoubleSetting(kPiggyEndTimeKey, static_cast<double>(getNowSecs()) + left);
    setIntSetting(kPiggyCoinsKey, coins);
    setIntSetting(kPiggyBoughtKey, bought);
    setIntSetting(kPiggyShowKey, shown);
  }
  // Moves the time without running a tick, so icons and popups keep their old state until the next
  // one.
  static void later(int seconds) { engine::Clock::advance(seconds); }
  // Here a missing counter reads as 0, the same as nothing pending.
  static int pending() {
    return engine::KeyValueStore::getInstance()->getIntegerForKey(LayerCoinStore::pendingPurchaseKey(kProduct), 0);
  }
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }
  std::vector<int> messages() const {
    std::vector<int> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == JavaCall::Kind::Message) out.push_back(call.id);
    return out;
  }
  // A finger's tap at the centre of the node.
  void press(const engine::Node* node) {
    // A failed ASSERT leaves only this helper. The test goes on and fails at its next check.
    ASSERT_NE(node, nullptr);
    tapCentre(node);
  }

  platform::JavaBridgeStandIn* java = nullptr;
  int checks = 0;
};

TEST_F(PiggyBank, PeriodsOfSixDaysWithAPauseOfSixDays) {
  // Below level 25 nothing runs and nothing is stored.
  LevelStore::setCurrentLevel(24);
  EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), -1);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(kPiggyEndTimeKey));

  // The first query on level 25 starts a period with an empty bank.
  LevelStore::setCurrentLevel(25);
  // Coins left over from before, to show that the start of a period clears them.
  setIntSetting(kPiggyCoinsKey, 1234);
  // The query has an effect: with no period stored it writes an end one period ahead and empties
  // the bank.
  EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), kPeriod);
  EXPECT_EQ(LayerPiggyBank::getCoins(), 0);
  EXPECT_EQ(getDoubleSetting(kPiggyEndTimeKey, 0), static_cast<double>(getNowSecs()) + kPeriod);

  struct Case {
    const char* what;
    int afterEnd;  // now - end
    int left;
    bool fresh;  // a new period started
  };
  // The pause is as long as the period: from now = end up to kPeriod - 1 seconds later the answer
  // is -1 and the coins stay, at kPeriod a new period begins. An end more than one period ahead
  // cannot come from a period started by now, so it is replaced, while exactly one period is what
  // a fresh start stores.
  const Case cases[] = {
      {"one second before the end", -1, 1, false},
      {"now = end", 0, -1, false},
      {"last second of the pause", kPeriod - 1, -1, false},
      {"the pause is over", kPeriod, kPeriod, true},
      {"end more than a period ahead", -(kPeriod + 1), kPeriod, true},
      {"end exactly a period ahead", -kPeriod, kPeriod, false},
  };
  for (const Case& c : cases) {
    setDoubleSetting(kPiggyEndTimeKey, static_cast<double>(getNowSecs()) - c.afterEnd);
    // Written for each case, because a new period clears both the coins and the bought flag.
    setIntSetting(kPiggyCoinsKey, 5000);
    setIntSetting(kPiggyBoughtKey, 1);
    EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), c.left) << c.what;
    EXPECT_EQ(LayerPiggyBank::getCoins(), c.fresh ? 0 : 5000) << c.what;
    EXPECT_EQ(LayerPiggyBank::isBought(), !c.fresh) << c.what;
  }
}

TEST_F(PiggyBank, StoredValuesOutsideTheirRangeReadSafely) {
  const struct {
    int stored;
    int read;
  } coins[] = {{-5, 0},        {0, 0},         {64999, 64999},
               {65000, 65000}, {68999, 65000}, {std::numeric_limits<int>::max(), 65000}};
  // Reading cuts to the range from 0 to 65,000 and leaves the stored number alone, so 68,999 reads
  // as a full bank.
  for (const auto& c : coins) {
    setIntSetting(kPiggyCoinsKey, c.stored);
    EXPECT_EQ(LayerPiggyBank::getCoins(), c.read) << c.stored;
  }
  // A deposit counts from the capped value and never stores less than 0.
  setIntSetting(kPiggyCoinsKey, 68999);
  LayerPiggyBank::addPiggyCoins(10);
  // The stored 68,999 counts as 65,000 before the 10 are added, so the result is 65,010 and not
  // 69,009. The stored number may pass the cap; only reading cuts it.
  EXPECT_EQ(getIntSetting(kPiggyCoinsKey, 0), 65010);
  LayerPiggyBank::addPiggyCoins(-70000);
  // 65,010 counts as 65,000, and less 70,000 that is -5,000, stored as 0. The default of -1 shows
  // that a 0 was really written.
  EXPECT_EQ(getIntSetting(kPiggyCoinsKey, -1), 0);

  // An end that is no usable number starts a new period.
  for (double end : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
    setDoubleSetting(kPiggyEndTimeKey, end);
    EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), kPeriod) << end;
  }
  setStringSetting(kPiggyEndTimeKey, "tomorrow");
  EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), kPeriod);
}

TEST_F(PiggyBank, DepositsPostTheCountChange) {
  int posts = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationPiggyCountChanged,
                                                         [&posts](engine::Ref*) { ++posts; });
  LayerPiggyBank::addPiggyCoins(3000);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(LayerPiggyBank::getCoins(), 3000);
}

TEST_F(PiggyBank, TheLadderShowsAtStartBuyableFullAndLastDayThenNever) {
  struct Case {
    const char* what;
    int step;
    int left;
    int coins;
    int bought;
    bool shows;
  };
  // Step 0 shows in any running period, even for a bought bank. Step 1 wants 40,000 coins, step 2
  // a full bank of 65,000, and step 3 less than 86,400 s left whatever the coins; these three want
  // an unbought bank. Step 4 shows nothing.
  const Case cases[] = {
      {"start", 0, kPeriod, 0, 0, true},
      {"start, bought", 0, kPeriod, 0, 1, true},
      {"second, short of 40,000", 1, 100000, 39999, 0, false},
      {"second, buyable", 1, 100000, 40000, 0, true},
      {"second, bought", 1, 100000, 50000, 1, false},
      {"third, not full", 2, 100000, 64999, 0, false},
      {"third, full", 2, 100000, 65000, 0, true},
      {"third, bought", 2, 100000, 65000, 1, false},
      {"fourth, not the last day", 3, 86400, 65000, 0, false},
      {"fourth, last day", 3, 86399, 0, 0, true},
      {"fourth, bought", 3, 86399, 0, 1, false},
      {"done", 4, 86399, 65000, 0, false},
  };
  for (const Case& c : cases) {
    // The ladder's step is what the shown setting holds, so it goes in as the last argument.
    seedPeriod(c.left, c.coins, c.bought, c.step);
    EXPECT_EQ(LayerPiggyBank::shouldAutoShow(), c.shows) << c.what;
  }
  // In the pause nothing shows, whatever the step.
  seedPeriod(0, 0, 0, 0);
  EXPECT_FALSE(LayerPiggyBank::shouldAutoShow());

  // A whole period: each show moves the ladder on, four shows at most.
  seedPeriod(kPeriod, 0);
  int shows = 0;
  // Asking does not move the ladder; markShownNow does. Without it the same step would offer
  // itself again.
  auto ask = [&shows] {
    if (!LayerPiggyBank::shouldAutoShow()) return false;
    LayerPiggyBank::markShownNow();
    ++shows;
    return true;
  };
  EXPECT_TRUE(ask());
  // Now on step 1 with an empty bank, which is short of 40,000.
  EXPECT_FALSE(ask());
  setIntSetting(kPiggyCoinsKey, 40000);
  EXPECT_TRUE(ask());
  setIntSetting(kPiggyCoinsKey, 65000);
  EXPECT_TRUE(ask());
  // Leaves exactly 86,399 s of the period, the first second that counts as the last day.
  later(kPeriod - 86399);
  EXPECT_TRUE(ask());
  EXPECT_FALSE(ask());
  EXPECT_EQ(shows, 4);
  EXPECT_EQ(getIntSetting(kPiggyShowKey, 0), 4);
}

TEST_F(PiggyBank, ThePopupByCoinsAndTimeLeft) {
  engine::Scene* scene = runScene();
  // With 39,999 coins the message names the one coin that is missing to 40,000.
  const std::string missing = getStringById(580) + " 1 " + getStringById(581);
  struct Case {
    int coins;
    int left;
    bool buyable;
    bool lastDay;
    std::string message;
  };
  const Case cases[] = {
      {39999, 100000, false, false, missing},
      {40000, 100000, true, false, getStringById(584)},
      {64999, 100000, true, false, getStringById(584)},
      {65000, 100000, true, false, getStringById(589)},
      {0, 86399, false, true, ""},
      {65000, 86399, true, true, ""},
  };
  for (const Case& c : cases) {
    seedPeriod(c.left, c.coins);
    // The reference keeps the popup alive until the end of the round, also after it has been taken
    // out of the scene.
    engine::RefPtr<LayerPiggyBank> bank = LayerPiggyBank::create();
    ASSERT_NE(bank, nullptr);
    scene->addChild(bank.get());
    ASSERT_NE(bank->buyButton, nullptr);
    EXPECT_EQ(bank->buyButton->isEnabled(), c.buyable) << c.coins;
    EXPECT_EQ(bank->priceLabel->isVisible(), c.buyable) << c.coins;
    EXPECT_EQ(bank->lockedLabel->isVisible(), !c.buyable) << c.coins;
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bank->progressBar);
    ASSERT_NE(bar, nullptr);
    // The bar is measured against the full 65,000, not against the 40,000 from which the bank can
    // be bought: 39,999 coins are about 61.5 percent.
    EXPECT_FLOAT_EQ(bar->getPercent(), static_cast<float>(c.coins) * 100.0f / 65000.0f);
    EXPECT_EQ(bank->lastDayPanel->isVisible(), c.lastDay) << c.left;
    // The message and the last day panel replace each other, so the text is compared only while it
    // shows.
    EXPECT_EQ(bank->message->isVisible(), !c.lastDay) << c.left;
    if (!c.lastDay) {
      EXPECT_EQ(bank->message->getString(), c.message) << c.coins;
    }
    ASSERT_NE(bank->countDown, nullptr);
    EXPECT_EQ(bank->countDown->label->getString(), formatCountdown(c.left));
    bank->removeFromParent();
  }
}

TEST_F(PiggyBank, ThePopupCountsDownBuysAndClosesWithACheckTheHelpWithout) {
  engine::Scene* scene = runScene();
  // 41,000 coins are enough for the buy button to be enabled.
  seedPeriod(100000, 41000);
  LayerPiggyBank* bank = LayerPiggyBank::create();
  scene->addChild(bank, 0, getNameById(2964));
  EXPECT_EQ(bank->countDown->label->getString(), formatCountdown(100000));
  seconds(1);
  EXPECT_EQ(bank->countDown->label->getString(), formatCountdown(99999));
  seconds(1);
  EXPECT_EQ(bank->countDown->label->getString(), formatCountdown(99998));

  press(bank->buyButton);
  EXPECT_EQ(messages(), std::vector<int>{LayerPiggyBank::kBuyMessage});
  EXPECT_EQ(scene->getChildByName(getNameById(2964)), bank) << "buying leaves the popup open";

  press(findNode(bank, getNameById(1093)));
  // The help is looked up on the scene, beside the bank and not inside it, so closing it leaves
  // the bank open.
  auto* help = scene->getChildByName<LayerPiggyBankHelp>("LayerPiggyBankHelp");
  ASSERT_NE(help, nullptr);
  engine::Node* backdrop = findNode(help, getNameById(286));
  ASSERT_NE(backdrop, nullptr);
  ASSERT_FALSE(backdrop->getChildren().empty());
  EXPECT_EQ(backdrop->getChildren().front()->getOpacity(), 250);
  press(findNode(help, getNameById(290)));
  seconds(1);
  EXPECT_EQ(scene->getChildByName("LayerPiggyBankHelp"), nullptr);
  EXPECT_EQ(checks, 0) << "the help closes silently";

  press(findNode(bank, getNameById(290)));
  // The popup is still there after 19 ticks and gone after 21, so its closing takes about a third
  // of a second. The check is asked for with the removal, not with the press.
  tick(19);
  EXPECT_EQ(checks, 0);
  EXPECT_NE(scene->getChildByName(getNameById(2964)), nullptr);
  tick(2);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(scene->getChildByName(getNameById(2964)), nullptr);
}

TEST_F(PiggyBank, TheDepositIsStoredAtOnceAndCountedDown) {
  // The shown fractions are computed in float and truncated.
  const int fractions[] = {LayerPiggyBankIntro::shownFraction(3999, 4), LayerPiggyBankIntro::shownFraction(3999, 3),
                           LayerPiggyBankIntro::shownFraction(3999, 2), LayerPiggyBankIntro::shownFraction(3999, 1)};
  EXPECT_EQ(std::vector<int>(std::begin(fractions), std::end(fractions)), (std::vector<int>{3199, 2399, 1599, 799}));

  engine::Scene* scene = runScene();
  seedPeriod(kPeriod, 64999);
  // Marks the guide as seen. Without this the popup would stop and wait for a tap.
  setIntSetting(kPiggyGuideKey, 1);
  LayerPiggyBankIntro* intro = LayerPiggyBankIntro::create();
  scene->addChild(intro, 0, getNameById(379));
  // The amount lies between 3,000 and 3,999 and differs from run to run, so everything below is
  // worked out from the popup's own field.
  ASSERT_GE(intro->deposit, 3000);
  ASSERT_LE(intro->deposit, 3999);
  // The deposit is in the settings as soon as the popup exists, before the count on the screen
  // starts. At least 67,999 are stored, while the bank and the label say 65,000.
  EXPECT_EQ(getIntSetting(kPiggyCoinsKey, 0), 64999 + intro->deposit);
  EXPECT_EQ(LayerPiggyBank::getCoins(), 65000);
  EXPECT_EQ(intro->totalLabel->getString(), "65000");
  EXPECT_EQ(intro->depositLabel->getString(), std::to_string(intro->deposit));
  EXPECT_FALSE(intro->guidePanel->isVisible());

  // 0.6 s, then four steps 0.1 s apart.
  std::vector<std::string> shown{intro->depositLabel->getString()};
  // Runs 60 + 24 + 2 = 86 ticks, enough for the whole count.
  for (int step = 0; step < 60 + 4 * 6 + 2; ++step) {
    tick();
    const std::string& now = intro->depositLabel->getString();
    // Only a changed text is kept, so the list holds each shown number once and in order: the
    // deposit, its four fractions and 0.
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  const int d = intro->deposit;
  EXPECT_EQ(shown,
            (std::vector<std::string>{std::to_string(d), std::to_string(LayerPiggyBankIntro::shownFraction(d, 4)),
                                      std::to_string(LayerPiggyBankIntro::shownFraction(d, 3)),
                                      std::to_string(LayerPiggyBankIntro::shownFraction(d, 2)),
                                      std::to_string(LayerPiggyBankIntro::shownFraction(d, 1)), "0"}));
  // Gone 3.14 s after opening, without a tap.
  tick(188 - 86);
  // The loop's 86 ticks and 102 more make 188, or 3.13 s; the two below pass 3.14 s.
  EXPECT_NE(scene->getChildByName(getNameById(379)), nullptr);
  tick(2);
  EXPECT_EQ(scene->getChildByName(getNameById(379)), nullptr);
}

TEST_F(PiggyBank, TheFirstDepositShowsTheGuideAndWaitsForTheTap) {
  engine::Scene* scene = runScene();
  seedPeriod(kPeriod, 0);
  LayerPiggyBankIntro* intro = LayerPiggyBankIntro::create();
  scene->addChild(intro, 0, getNameById(379));
  seconds(0.5f);
  EXPECT_FALSE(intro->guidePanel->isVisible());
  EXPECT_EQ(getIntSetting(kPiggyGuideKey, 0), 0);
  seconds(0.1f);
  EXPECT_TRUE(intro->guidePanel->isVisible());
  // Written as the guide appears, not when it is tapped away, so it counts as seen even if the app
  // ends here.
  EXPECT_EQ(getIntSetting(kPiggyGuideKey, 0), 1);
  // Far longer than the 3.14 s after which the popup goes by itself when no guide is shown.
  seconds(20);
  ASSERT_EQ(scene->getChildByName(getNameById(379)), intro) << "the guide waits for its tap";
  EXPECT_EQ(intro->depositLabel->getString(), std::to_string(intro->deposit));

  engine::Node* backdrop = findNode(intro, getNameById(286));
  press(backdrop);
  EXPECT_FALSE(intro->guidePanel->isVisible());
  // A second tap can no longer reach the backdrop, so the count is started once.
  EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(backdrop)->isTouchEnabled());
  seconds(0.5f);
  EXPECT_EQ(intro->depositLabel->getString(), "0");
  seconds(2.0f);
  // The 0.6 s before the guide are not waited again: 3.14 - 0.6 = 2.54 s remain after the tap. At
  // 2.5 s the popup is still there, at 2.65 s it is gone.
  EXPECT_NE(scene->getChildByName(getNameById(379)), nullptr);
  seconds(0.15f);
  EXPECT_EQ(scene->getChildByName(getNameById(379)), nullptr);
}

// Runs the tests in a play scene, which looks for pending units by itself while it ticks and opens
// the payout popup for them.
class PiggyPayout : public PiggyBank {
 protected:
  void SetUp() override {
    PiggyBank::SetUp();
    scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
  }
  // Only raises the counter; no popup opens before the scene has run some ticks.
  static void buy(int times = 1) {
    for (int i = 0; i < times; ++i) LayerCoinStore::addPendingPurchase(kProduct, true);
  }
  // Counts by type, so that a second payout is found whatever its name. payout() below looks by
  // name and gives one popup or null.
  int payouts() const {
    int n = 0;
    for (engine::Node* child : scene->getChildren()) n += dynamic_cast<LayerPiggyBankOpen*>(child) ? 1 : 0;
    return n;
  }
  LayerPiggyBankOpen* payout() const { return scene->getChildByName<LayerPiggyBankOpen>(kPiggyBankOpenName); }
  void collect() {
    LayerPiggyBankOpen* open = payout();
    ASSERT_NE(open, nullptr);
    press(findNode(open, getNameById(2424)));
  }

  SceneBase* scene = nullptr;
};

TEST_F(PiggyPayout, TheDeliveryClosesTheBankAndTheButtonStoresTheCoinsWithTheUnitOnce) {
  // More than the cap is stored, so the payout has to use the capped 65,000 and not 68,000.
  seedPeriod(100000, 68000);
  scene->addChild(LayerPiggyBank::create(), 0, getNameById(2964));
  const int coins = ItemCoins::getCoins();
  buy();
  seconds(1);
  EXPECT_TRUE(LayerPiggyBank::isBought());
  EXPECT_EQ(scene->getChildByName(getNameById(2964)), nullptr);
  ASSERT_EQ(payouts(), 1);
  auto* amount = findAs<engine::ui::TextBMFont>(payout(), getNameById(733));
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->getString(), "65,000");
  // Open for a while: no second popup, nothing paid, the unit still pending.
  seconds(5);
  EXPECT_EQ(payouts(), 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_EQ(pending(), 1);

  collect();
  // No tick runs between the press and these checks: the unit is taken and the coins are stored
  // within the press itself.
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 65000) << "stored with the taken unit";
  EXPECT_LT(ItemCoins::getShownCoins(), coins + 65000) << "the counter counts them up as they land";
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 65000) << "the flight pays nothing more";
  EXPECT_EQ(ItemCoins::getShownCoins(), coins + 65000);
  EXPECT_EQ(payouts(), 0);
  // Paying does not empty the bank or clear the bought flag. Both stay until a new period starts.
  EXPECT_EQ(getIntSetting(kPiggyCoinsKey, 0), 68000) << "the payout leaves the bank's coins";
  EXPECT_TRUE(LayerPiggyBank::isBought());
}

// A bought bank whose payout is still pending keeps its coins past the end of
// its period and the pause: the new period starts once the payout has paid.
TEST_F(PiggyPayout, ANewPeriodWaitsForAPendingPayout) {
  // The start of the pause, its end, and long after it. In the last two a query would start a new
  // period and wipe the 41,000 coins if no unit were pending.
  for (const int afterEnd : {0, kPeriod, 3 * kPeriod}) {
    SCOPED_TRACE(afterEnd);
    seedPeriod(-afterEnd, 41000, 1);
    setIntSetting(LayerCoinStore::pendingPurchaseKey(kProduct).c_str(), 1);
    EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), -1);
    EXPECT_EQ(LayerPiggyBank::getCoins(), 41000) << "kept for the payout";
    EXPECT_TRUE(LayerPiggyBank::isBought());
    const int coins = ItemCoins::getCoins();
    // Opened by hand and before any tick, so the scene has not yet delivered the unit itself.
    LayerPiggyBankOpen* open = LayerPiggyBankOpen::create();
    scene->addChild(open, 0, kPiggyBankOpenName);
    collect();
    EXPECT_EQ(ItemCoins::getCoins(), coins + 41000);
    EXPECT_EQ(pending(), 0);
    seconds(1);
    // With the unit gone the normal rules apply again: right after the end the pause goes on with
    // the coins kept, after a full pause the query starts a period with an empty bank.
    EXPECT_EQ(LayerPiggyBank::getSecondsLeft(), afterEnd >= kPeriod ? kPeriod : -1) << "then the periods go on";
    EXPECT_EQ(LayerPiggyBank::getCoins(), afterEnd >= kPeriod ? 0 : 41000);
  }
}

TEST_F(PiggyPayout, APayoutGoneWithoutThePressPaysOnce) {
  seedPeriod(100000, 41000);
  const int coins = ItemCoins::getCoins();
  buy();
  seconds(1);
  ASSERT_EQ(payouts(), 1);
  // The payout leaves with its scene and nobody has pressed the button, yet the coins must arrive.
  // The new scene also looks for pending units for 3 s, so a unit left behind would open another
  // payout.
  runScene(SceneBase::createScene());
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 41000);
  EXPECT_EQ(pending(), 0);
}

TEST_F(PiggyPayout, AUnitLeftPendingByAClosedAppPaysOnTheNextDelivery) {
  seedPeriod(100000, 41000);
  const int coins = ItemCoins::getCoins();
  buy();
  seconds(1);
  ASSERT_EQ(payouts(), 1);
  // The app is gone before the press: the store kept the bought, unpaid unit.
  EXPECT_EQ(pending(), 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  // With paid set, the popup does not pay when it is removed, as it does in the test before. The
  // unit therefore stays in the store, as after a process that simply ended.
  payout()->paid = true;  // the process ends here; nothing runs on exit
  payout()->removeFromParent();
  seconds(1);
  ASSERT_EQ(payouts(), 1) << "the payout opens again";
  collect();
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 41000);
  // Time for further checks by the scene, which must find nothing more to deliver.
  seconds(2);
  EXPECT_EQ(payouts(), 0);
  EXPECT_EQ(pending(), 0);
}

TEST_F(PiggyPayout, TwoUnitsGiveTwoPayouts) {
  seedPeriod(100000, 50000);
  const int coins = ItemCoins::getCoins();
  buy(2);
  // Two units are pending, but the second waits while the first payout is open.
  seconds(1);
  EXPECT_EQ(payouts(), 1);
  collect();
  seconds(3);
  EXPECT_EQ(payouts(), 1) << "the second unit's payout";
  collect();
  seconds(3);
  EXPECT_EQ(payouts(), 0);
  // Both units pay the same 50,000, since a payout leaves the bank's coins in place.
  EXPECT_EQ(ItemCoins::getCoins(), coins + 100000);
  EXPECT_EQ(pending(), 0);
}

class PiggyIcon : public PiggyBank {
 protected:
  // Builds the smallest tree in which the icon finds its parts by name: button, lantern, badge and
  // the two texts. Each call makes a new holder and keeps it in the field, so the field belongs to
  // the latest icon.
  PiggyBankIcon* bind(engine::Node* parent) {
    holder = engine::Node::create();
    auto* button = engine::ui::Widget::create();
    button->setName(getNameById(385));
    holder->addChild(button);
    auto* lantern = engine::Node::create();
    lantern->setName(getNameById(96));
    button->addChild(lantern);
    auto* badgeBox = engine::Node::create();
    badgeBox->setName(getNameById(2430));
    lantern->addChild(badgeBox);
    auto* badge = engine::Node::create();
    badge->setName(getNameById(1051));
    badgeBox->addChild(badge);
    badge->addChild(engine::ui::Text::create(), 0, "Text");
    auto* box = engine::Node::create();
    box->setName(getNameById(298));
    button->addChild(box);
    box->addChild(engine::ui::Text::create(), 0, "Text");
    parent->addChild(holder.get());
    PiggyBankIcon* icon = PiggyBankIcon::create();
    icon->bindNode(holder.get(), parent);
    return icon;
  }

  engine::RefPtr<engine::Node> holder;
};

TEST_F(PiggyIcon, TheFullLoopIsChosenAtBindOnly) {
  engine::Scene* scene = runScene();
  seedPeriod(100000, 65000);
  // One coin decides: 65,000 is full, 64,999 is not.
  EXPECT_TRUE(bind(scene)->fullLoop);
  seedPeriod(100000, 64999);
  PiggyBankIcon* icon = bind(scene);
  EXPECT_FALSE(icon->fullLoop);
  // Fills the bank past 65,000 after the bind. The loop chosen for the icon stays the same through
  // the ticks that follow.
  LayerPiggyBank::addPiggyCoins(3000);
  seconds(2);
  EXPECT_FALSE(icon->fullLoop);
}

TEST_F(PiggyIcon, ShownWhileTheBankRunsUnboughtWithTheBadgeOnTheLastDay) {
  engine::Scene* scene = runScene();
  // 90,061 s are 86,400 + 3,600 + 60 + 1, shown as "1d 01:01:01".
  seedPeriod(90061, 1000);
  PiggyBankIcon* icon = bind(scene);
  EXPECT_EQ(scene->getChildByName("PiggyBankIcon"), icon);
  EXPECT_TRUE(holder->isVisible());
  EXPECT_FALSE(icon->lastDayBadge->isVisible());
  ASSERT_NE(icon->countdownLabel, nullptr);
  EXPECT_EQ(icon->countdownLabel->getString(), "1d 01:01:01");

  seconds(1);
  EXPECT_FALSE(icon->lastDayBadge->isVisible());
  // After the first second 90,060 s are left. The clock skips 3,660 of them to 86,400, and the
  // next ticked second brings 86,399, the first value with the badge.
  later(90061 - 86399 - 2);
  seconds(1);
  EXPECT_TRUE(icon->lastDayBadge->isVisible()) << "from 86,399 s left";
  EXPECT_EQ(icon->countdownLabel->getString(), formatCountdown(86399));

  LayerPiggyBank::setBought();
  EXPECT_TRUE(holder->isVisible()) << "until the next tick";
  seconds(1);
  EXPECT_FALSE(holder->isVisible());

  // In the pause the label keeps its last text.
  seedPeriod(0, 0);
  const std::string before = icon->countdownLabel->getString();
  seconds(1);
  EXPECT_FALSE(holder->isVisible());
  EXPECT_EQ(icon->countdownLabel->getString(), before);

  seedPeriod(1000, 0);
  // The period still runs, so the level alone hides the icon, and going back to 25 shows it again.
  LevelStore::setCurrentLevel(24);
  seconds(1);
  EXPECT_FALSE(holder->isVisible());
  LevelStore::setCurrentLevel(25);
  seconds(1);
  EXPECT_TRUE(holder->isVisible());
}

TEST_F(PiggyIcon, ATapAsksTheHomeForTheBankPopup) {
  engine::Scene* scene = runScene();
  seedPeriod(1000, 0);
  int shows = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, "show_layer", [&shows](engine::Ref*) { ++shows; });
  // A value that is no popup, so the check below proves that the tap has set it. The icon opens
  // nothing itself; it names the popup and posts the request.
  SceneHome::layerToShow = -1;
  PiggyBankIcon* icon = bind(scene);
  icon->onTouch(icon->iconButton, kEnded);
  EXPECT_EQ(SceneHome::layerToShow, LayerKindPiggyBank);
  EXPECT_EQ(shows, 1);
}

class PiggyHome : public PiggyBank {
 protected:
  void SetUp() override {
    PiggyBank::SetUp();
    LevelStore::setCurrentLevel(26);
    // Three days left, 41,000 coins, not bought, ladder on step 1: the bank can be bought and its
    // automatic show is due.
    seedPeriod(3 * 86400, 41000, 0, 1);
    SceneHome::fromType = EnterFromLeftLevel;
    // Nothing else of level 26 opens over the map by itself: the guides were
    // shown, today's daily reward claimed and the running sale shown.
    for (const char* key : {"level_quest", "merge_guide"}) setIntSetting(key, 9);
    setIntSetting("daily_time_day", getDayOfYear());
    setIntSetting("sales_type", 0);
    setDoubleSetting("sales_endtime", getNowSecs() + 1800.0);
    setIntSetting("sales_canshow", 1);
  }
  void TearDown() override {
    // The value is static and would change how the home scene starts in later tests.
    SceneHome::fromType = EnterFromStartUp;
    PiggyBank::TearDown();
  }
  // Counts by type, so a second bank popup under another name would be noticed.
  int banks(engine::Node* home) const {
    int n = 0;
    for (engine::Node* child : home->getChildren()) n += dynamic_cast<LayerPiggyBank*>(child) ? 1 : 0;
    return n;
  }
};

TEST_F(PiggyHome, TheHomeIconOpensOneBankPopup) {
  SceneHome* home = SceneHome::createScene();
  ASSERT_NE(home, nullptr);
  runScene(home);
  auto* icon = home->getChildByName<PiggyBankIcon>("PiggyBankIcon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->holder, nullptr);
  EXPECT_TRUE(icon->holder->isVisible());
  ASSERT_NE(icon->iconButton, nullptr);
  icon->onTouch(icon->iconButton, kEnded);
  tick();
  // The second tap comes when the first popup is already open and must not add another one over
  // it.
  icon->onTouch(icon->iconButton, kEnded);
  tick();
  EXPECT_EQ(banks(home), 1);
  EXPECT_NE(home->getChildByName<LayerPiggyBank>(getNameById(2964)), nullptr);
}

TEST_F(PiggyHome, TheChooserRowShowsTheBankAndMovesTheLadder) {
  SceneHome* home = SceneHome::createScene();
  runScene(home);
  const HomePopupRow* row = nullptr;
  for (const HomePopupRow& candidate : HomePopupChooser::rows())
    if (std::string(candidate.name) == "piggy bank") row = &candidate;
  // Fails here if no row carries the name, before the pointer is used.
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->needsReturn);
  ASSERT_TRUE(row->applies()) << "41,000 coins on step 1";
  row->open(*home);
  EXPECT_EQ(banks(home), 1);
  // Opening through the row moves the ladder from step 1 to 2, which asks for 65,000 coins instead
  // of 40,000.
  EXPECT_EQ(getIntSetting(kPiggyShowKey, 0), 2);
  EXPECT_FALSE(row->applies()) << "step 2 waits for a full bank";
  LayerPiggyBank::setBought();
  // A full bank meets the demand of step 2, so the refusal can only come from the bought flag.
  setIntSetting(kPiggyCoinsKey, 65000);
  EXPECT_FALSE(row->applies()) << "a bought bank is not offered";
}

TEST_F(PiggyHome, TheHomeDeliversThePayoutOnceOverItsBankPopup) {
  // The bank has had its shows of this period, so the chooser does not open a second one.
  seedPeriod(3 * 86400, 41000, 0, 4);
  SceneHome* home = SceneHome::createScene();
  runScene(home);
  home->addChild(LayerPiggyBank::create(), 0, getNameById(2964));
  const int coins = ItemCoins::getCoins();
  LayerCoinStore::addPendingPurchase(kProduct, true);
  // Time for several checks by the home while one unit stays pending. They must close the bank
  // popup and open a single payout between them.
  seconds(2);
  EXPECT_EQ(banks(home), 0);
  int payouts = 0;
  for (engine::Node* child : home->getChildren()) payouts += dynamic_cast<LayerPiggyBankOpen*>(child) ? 1 : 0;
  ASSERT_EQ(payouts, 1) << "the home's two deliveries a second open one payout";
  auto* open = home->getChildByName<LayerPiggyBankOpen>(kPiggyBankOpenName);
  ASSERT_NE(open, nullptr);
  press(findNode(open, getNameById(2424)));
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 41000);
  EXPECT_EQ(pending(), 0);
  EXPECT_EQ(home->getChildByName(kPiggyBankOpenName), nullptr);
}

}  // namespace
