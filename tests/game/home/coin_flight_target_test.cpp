// Coin flights that end on the home scene's coin counter: every popup's coins
// land on the counter's coin icon, on a tall and on a short screen.
#include "game/home/coin_counter_target.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw_convert.h"
#include "game/home/item_coins.h"
#include "game/home/layer_chest_open.h"
#include "game/home/layer_mailbox.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_double_reward.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_open.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kFps = 60;
constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
constexpr auto kBegan = engine::ui::TouchEventType::BEGAN;
// New children of the home scene at this z order are taken for flying coins, so it has to match
// the order the flight gives them.
constexpr int kFlyingCoinZ = 11;

using shop_test::findNode;

// The coin counter's holder in the home scene's top bar.
const engine::Node* coinsHolder(const engine::Node* node) {
  // Searches depth first. The name of id 10 counts only under a parent named by id 96; a node with
  // just one of the two is passed over, and null means that no such pair was found.
  for (const engine::Node* child : node->getChildren()) {
    if (child->getName() == getNameById(10) && node->getName() == getNameById(96)) return child;
    if (const engine::Node* found = coinsHolder(child)) return found;
  }
  return nullptr;
}

// Calls the handler directly with BEGAN and then ENDED, as a full tap would, without going through
// touch dispatch. A missing button fails the test, but the assertion leaves just this helper and
// the caller goes on.
template <typename T>
void pressWith(T* owner, engine::Node* button, void (T::*handler)(engine::Ref*, engine::ui::TouchEventType)) {
  ASSERT_NE(button, nullptr);
  (owner->*handler)(button, kBegan);
  (owner->*handler)(button, kEnded);
}

class CoinFlightTarget : public quillow::test::EngineFixture {
 public:
  // Public because the popup lambdas reach it through a CoinFlightTarget reference, which
  // protected access from the derived test class does not allow. Adding 0.5 rounds to the nearest
  // frame: 1.5 s is 90 ticks.
  void seconds(double s) { tick(static_cast<int>(s * kFps + 0.5)); }

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    loadLanguageTable();
    LayerMailbox::mails.clear();
  }
  void TearDown() override {
    // The screen setting and the static mail list outlive the fixture, so a test on the tall
    // screen would otherwise change the next one.
    setTallScreen(0);
    LayerMailbox::mails.clear();
    EngineFixture::TearDown();
  }

  testing_support::LogCapture log;  // the sample assets have no sounds
};

struct Popup {
  const char* name;
  // Opens the popup on the home scene and presses what pays its coins.
  std::function<void(CoinFlightTarget&, engine::Scene*)> openAndPress;
};

TEST_F(CoinFlightTarget, EveryPopupsCoinsEndOnTheHomeCounter) {
  const Popup popups[] = {
      {"piggy bank payout",
       [](CoinFlightTarget&, engine::Scene* home) {
         setIntSetting(kPiggyCoinsKey, 41000);
         setIntSetting(LayerCoinStore::pendingPurchaseKey(LayerPiggyBankOpen::kProduct).c_str(), 1);
         LayerPiggyBankOpen* open = LayerPiggyBankOpen::create();
         home->addChild(open, 0, kPiggyBankOpenName);
         pressWith(open, findNode(open, getNameById(2424)), &LayerPiggyBankOpen::onTouch);
       }},
      {"double reward",
       [](CoinFlightTarget&, engine::Scene* home) {
         LayerDoubleReward* payout = LayerDoubleReward::create();
         home->addChild(payout, 1);
         pressWith(payout, findNode(payout, "Button_confirm"), &LayerDoubleReward::onButtonTouch);
       }},
      {"mailbox claim",
       [](CoinFlightTarget&, engine::Scene* home) {
         LayerMailbox::addMail(3, 900, static_cast<int>(getNowSecs()));
         LayerMailbox* inbox = LayerMailbox::create();
         home->addChild(inbox, 1);
         inbox->select(static_cast<int>(LayerMailbox::mails.size()) - 1);
         pressWith(inbox, findNode(inbox, getNameById(2424)), &LayerMailbox::onTouch);
       }},
      {"jigsaw convert",
       [](CoinFlightTarget&, engine::Scene* home) {
         LayerJigsawConvert* convert = LayerJigsawConvert::create();
         convert->holdCoins(std::make_unique<HeldCoins>(LayerJigsawConvert::kCoins));  // as the roll hands them over
         home->addChild(convert, 1);
         pressWith(convert, static_cast<engine::Node*>(convert->claimButton()), &LayerJigsawConvert::onTouch);
       }},
      {"chest opening",
       [](CoinFlightTarget& self, engine::Scene* home) {
         // The chest takes two taps, the first after 90 ticks and the second 150 ticks later. The
         // flight is checked straight after the second, which is why no time passes at the end.
         LayerChestOpen* chest = LayerChestOpen::create();
         home->addChild(chest, 0, kChestOpenName);
         self.seconds(1.5);
         pressWith(chest, static_cast<engine::Node*>(chest->getButton()), &LayerChestOpen::onTouch);
         self.seconds(2.5);
         pressWith(chest, static_cast<engine::Node*>(chest->getButton()), &LayerChestOpen::onTouch);
       }},
  };
  for (const bool tall : {false, true}) {
    for (const Popup& popup : popups) {
      SCOPED_TRACE(testing::Message() << popup.name << (tall ? " on a tall screen" : " on a short screen"));
      // Set before the home scene is created, so that the scene is built for this screen.
      setTallScreen(tall ? 1 : 0);
      engine::Scene* home = runScene(SceneHome::createScene());
      const engine::Node* holder = coinsHolder(home);
      ASSERT_NE(holder, nullptr);
      // The expected point lies 84 units left of the holder's origin. It is worked out from the
      // holder itself, so that coinCounterWorldPosition() is checked against the scene and not
      // against its own result.
      const engine::Vec2 counter = holder->convertToWorldSpace(engine::Vec2(-84, 0));
      EXPECT_EQ(coinCounterWorldPosition(home), counter);
      EXPECT_EQ(ItemCoins::endPos, counter) << "the home counter is the one bound last";

      const int before = ItemCoins::getCoins();
      // Remembers the children from before the popup, so that a node already at the coins' z order
      // is not counted as one of them.
      std::set<engine::Node*> present(home->getChildren().begin(), home->getChildren().end());
      popup.openAndPress(*this, home);
      EXPECT_GT(ItemCoins::getCoins(), before) << "stored at the press";
      // These references keep the coins alive once the scene lets go of them; the checks after
      // landing read nodes that no longer have a parent.
      std::vector<engine::RefPtr<engine::Node>> coins;
      for (engine::Node* child : home->getChildren())
        if (!present.count(child) && child->getLocalZOrder() == kFlyingCoinZ) coins.emplace_back(child);
      ASSERT_EQ(coins.size(), static_cast<std::size_t>(ItemCoins::kFlyingCoins));
      EXPECT_LT(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "the counter waits for the coins";
      seconds(4);
      for (const auto& coin : coins) {
        EXPECT_EQ(coin->getParent(), nullptr) << "landed and gone";
        // A removed coin keeps its last position, which is in the home scene's space, so the home
        // scene converts it and not the coin's parent, which is null by now.
        EXPECT_EQ(home->convertToWorldSpace(coin->getPosition()), counter);
      }
      EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "the counter shows every stored coin";
    }
  }
}

// The Asia Journey's own shift is added to the counter's point, in the
// space of the flight's parent.
TEST_F(CoinFlightTarget, AShiftAndTheParentsSpaceAreApplied) {
  engine::Scene* home = runScene(SceneHome::createScene());
  const engine::Vec2 counter = coinCounterWorldPosition(home);
  engine::Node* layer = engine::Node::create();
  layer->setPosition(engine::Vec2(30, 50));
  home->addChild(layer);
  // In the layer's space the counter is its world point less (30, 50). With the shift of (15, -45)
  // the target is the counter plus (-15, -95).
  EXPECT_EQ(coinCounterTarget(layer, engine::Vec2(15, -45)), counter + engine::Vec2(15 - 30, -45 - 50));
  EXPECT_EQ(coinCounterTarget(nullptr), ItemCoins::endPos) << "without a parent, the counter bound last";
  engine::Scene* other = runScene();
  // A made-up point shows that the result comes from endPos when the scene has no counter of its
  // own.
  ItemCoins::endPos = engine::Vec2(111, 222);
  EXPECT_EQ(coinCounterWorldPosition(other), engine::Vec2(111, 222)) << "off the home scene, the counter bound last";
}

}  // namespace
