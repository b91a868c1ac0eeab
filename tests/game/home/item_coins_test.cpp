#include "game/home/item_coins.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/audio.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class Coins : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("champion_micro");
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCoinsChanged, [this](engine::Ref*) {
      ++notices;
      const int coins = ItemCoins::getShownCoins();
      payments.emplace_back(engine::Director::getInstance()->getTotalFrames(), coins - lastCoins);
      lastCoins = coins;
    });
  }
  testing_support::LogCapture log;  // the sample assets have no sounds
  int notices = 0;
  int lastCoins = kStartingCoins;
  std::vector<std::pair<std::uint64_t, int>> payments;  // (frame, coins the counters show more)
};

TEST_F(Coins, ANewPlayerHasFiveThousand) {
  EXPECT_EQ(ItemCoins::getCoins(), 5000);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("goldCount"));
}

// Sums stay within 0 and the largest int; every change is announced.
TEST_F(Coins, AddCoinsClampsAndPosts) {
  struct Case {
    int before;
    int n;
    int after;
  };
  const Case cases[] = {
      {5000, 250, 5250},          {5000, -7000, 0},
      {5000, -5000, 0},           {0, 0, 0},
      {INT_MAX - 5, 10, INT_MAX}, {2000000000, 2000000000, INT_MAX},
      {10, INT_MIN, 0},           {-20, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " + " << c.n);
    setIntSetting("goldCount", c.before);
    notices = 0;
    ItemCoins::addCoins(c.n);
    EXPECT_EQ(ItemCoins::getCoins(), c.after);
    EXPECT_EQ(notices, 1);
  }
}

// Twelve landings show amount / 12 each, the remainder follows the last one:
// the whole amount arrives, the first coin no sooner than 1.5 s after the start.
TEST_F(Coins, AFlightShowsTwelvePartsAndTheRemainder) {
  const struct {
    int amount;
    int share;
    int rest;
  } cases[] = {{25, 2, 1}, {5, 0, 5}, {1200, 100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    engine::Scene* scene = runScene();
    const int before = ItemCoins::getCoins();
    const std::uint64_t start = engine::Director::getInstance()->getTotalFrames();
    ItemCoins::addCoinsAndFly(scene, engine::Vec2(100, 100), engine::Vec2(600, 1200), c.amount);
    EXPECT_EQ(ItemCoins::getCoins(), before + c.amount) << "stored before it flies";
    payments.clear();
    lastCoins = ItemCoins::getShownCoins();
    EXPECT_EQ(lastCoins, before);
    EXPECT_EQ(scene->getChildrenCount(), 13u) << "twelve coins and the remainder's timer";
    tick(89);
    EXPECT_TRUE(payments.empty()) << "no coin lands before 1.5 s";
    tick(120);
    ASSERT_EQ(payments.size(), 13u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(payments[i].second, c.share) << i;
    EXPECT_EQ(payments[12].second, c.rest);
    // The frame count moves on at the end of a tick: a coin that lands in the
    // 90th tick (the one with no jitter) reads 89 frames after the start.
    EXPECT_GE(payments[0].first - start, 89u);
    const std::uint64_t gap = payments[12].first - payments[11].first;
    EXPECT_GE(gap, 5u);
    EXPECT_LE(gap, 7u) << "the remainder is paid 0.1 s after the latest landing";
    EXPECT_EQ(ItemCoins::getCoins(), before + c.amount) << "the flight pays nothing";
    EXPECT_EQ(ItemCoins::getShownCoins(), before + c.amount);
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "coins and timer remove themselves";
  }
  std::vector<std::string> sounds;
  for (const auto& r : engine::Audio::getInstance()->played()) sounds.push_back(r.file);
  EXPECT_EQ(sounds.front(), "sax/bd_xsl_thirsty.ogg");
  EXPECT_EQ(sounds[1], "sax/bd_yea_connect.ogg") << "the first landing plays its sound";
}

// A screen that goes while its coins fly (its node removed with the flight on
// it) lets the counters show the whole amount as it goes, and announces it on
// the next frame.
TEST_F(Coins, AFlightCutShortShowsWhatItStillHeld) {
  const struct {
    int framesBeforeCut;
    bool someLanded;
  } cases[] = {{0, false}, {60, false}, {100, true}, {200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.framesBeforeCut);
    engine::Scene* scene = runScene();
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    const int before = ItemCoins::getCoins();
    ItemCoins::addCoinsAndFly(screen, engine::Vec2(100, 100), engine::Vec2(600, 1200), 250);
    lastCoins = ItemCoins::getShownCoins();
    payments.clear();
    tick(c.framesBeforeCut);
    EXPECT_EQ(!payments.empty(), c.someLanded);
    const int noticesBefore = notices;
    screen->removeFromParent();
    tick(2);  // the screen goes at the end of a frame at the latest, the notice follows
    EXPECT_EQ(ItemCoins::getCoins(), before + 250) << "nothing is lost";
    EXPECT_EQ(ItemCoins::getShownCoins(), before + 250) << "nothing stays held";
    EXPECT_EQ(notices, noticesBefore + (c.framesBeforeCut >= 200 ? 0 : 1)) << "a late payment is announced once";
  }
}

TEST_F(Coins, AClaimWithoutAParentIsStoredAndShownAtOnce) {
  ItemCoins::addCoinsAndFly(nullptr, engine::Vec2(), engine::Vec2(), 300);
  EXPECT_EQ(ItemCoins::getCoins(), 5300);
  EXPECT_EQ(ItemCoins::getShownCoins(), 5300);
  ItemCoins::showCoinFlight(nullptr, engine::Vec2(), engine::Vec2(), 300);
  EXPECT_EQ(ItemCoins::getShownCoins(), 5300) << "no flight holds nothing back";
}

// The counter shows the coins, follows every change, sends the player to the
// coin shop from its plus button and stops listening when it goes.
// Coins stored at a claim: the store holds them at once, the flight pays
// nothing, and a counter counts them up as they land, or shows them all as
// soon as the flight (or the screen it flies on) goes.
TEST_F(Coins, AClaimsCoinsAreStoredAtOnceAndTheCounterCountsThemUp) {
  engine::Scene* scene = runScene();
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(896));
  ASSERT_NE(holder, nullptr);
  scene->addChild(holder);
  ItemCoins* counter = ItemCoins::create();
  counter->bindNode(holder, scene);
  auto* label = holder->getChildByName<engine::ui::Widget>(getNameById(897))->getChildByName<engine::ui::Text>("Text");
  ASSERT_NE(label, nullptr);

  enum class Claim { Fly, Held, HeldNeverFlown };
  const struct {
    Claim claim;
    int framesBeforeCut;  // -1: the flight runs to its end
  } cases[] = {{Claim::Fly, -1}, {Claim::Fly, 100}, {Claim::Held, -1}, {Claim::Held, 0}, {Claim::HeldNeverFlown, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.claim) << " cut after " << c.framesBeforeCut);
    engine::RefPtr<engine::Node> screen(engine::Node::create());
    scene->addChild(screen.get());
    const int before = ItemCoins::getCoins();
    {
      auto held = c.claim == Claim::Fly ? nullptr : std::make_unique<HeldCoins>(240);
      if (c.claim == Claim::Fly)
        ItemCoins::addCoinsAndFly(screen.get(), engine::Vec2(100, 100), engine::Vec2(600, 1200), 240);
      EXPECT_EQ(ItemCoins::getCoins(), before + 240) << "stored at the claim";
      EXPECT_EQ(label->getString(), CsvText::formatThousands(before)) << "the counter waits for the coins";
      if (c.claim == Claim::Held) held->fly(screen.get(), engine::Vec2(100, 100), engine::Vec2(600, 1200));
    }
    if (c.framesBeforeCut >= 0) {
      tick(c.framesBeforeCut);
      screen->removeFromParent();
      tick(2);
    } else {
      tick(100);
      if (c.claim != Claim::HeldNeverFlown) {
        const int shown = ItemCoins::getShownCoins();
        EXPECT_GT(shown, before) << "some coins have landed";
        EXPECT_LT(shown, before + 240) << "and some still fly";
      }
      tick(100);
    }
    EXPECT_EQ(ItemCoins::getCoins(), before + 240) << "the flight pays nothing more";
    EXPECT_EQ(ItemCoins::getShownCoins(), before + 240);
    EXPECT_EQ(label->getString(), CsvText::formatThousands(before + 240));
    if (screen->getParent()) screen->removeFromParent();
  }
  EXPECT_EQ(ItemCoins::coinsInFlight, 0);
}

TEST_F(Coins, TheCounterShowsFollowsAndOpensTheShop) {
  engine::Scene* scene = runScene();
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(896));
  ASSERT_NE(holder, nullptr);
  holder->setPosition(engine::Vec2(300, 1000));
  scene->addChild(holder);
  ItemCoins* counter = ItemCoins::create();
  counter->bindNode(holder, scene);
  EXPECT_EQ(counter->getParent(), scene);
  auto* button = holder->getChildByName<engine::ui::Widget>(getNameById(897));
  ASSERT_NE(button, nullptr);
  auto* label = button->getChildByName<engine::ui::Text>("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "5,000");
  EXPECT_EQ(ItemCoins::endPos, engine::Vec2(216, 1000));
  ItemCoins::addCoins(1234567 - 5000);
  EXPECT_EQ(label->getString(), "1,234,567");

  int shopRequests = 0;
  engine::NotificationCenter::getInstance()->addObserver(&shopRequests, kNotificationShowCoinsStore,
                                                         [&](engine::Ref*) { ++shopRequests; });
  tick();
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  const engine::Size size = button->getContentSize();
  const engine::Vec2 pixel =
      view->designToWindow(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  view->handleTouchBegin(0, pixel.x, pixel.y);
  EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
  EXPECT_EQ(shopRequests, 0);
  view->handleTouchEnd(0, pixel.x, pixel.y);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  EXPECT_EQ(shopRequests, 1);

  counter->removeFromParent();
  tick();
  EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(counter, kNotificationCoinsChanged));
  ItemCoins::addCoins(1);
  EXPECT_EQ(label->getString(), "1,234,567") << "a counter that went no longer follows";
  view->handleTouchBegin(0, pixel.x, pixel.y);
  view->handleTouchEnd(0, pixel.x, pixel.y);
  EXPECT_EQ(shopRequests, 1) << "the plus button of a counter that went reaches no one";

  // The other order: the layout goes first, the counter stays and follows safely.
  engine::Node* holder2 = engine::LayoutReader::createNode(getNameById(896));
  ASSERT_NE(holder2, nullptr);
  scene->addChild(holder2);
  ItemCoins* counter2 = ItemCoins::create();
  counter2->bindNode(holder2, scene);
  holder2->removeFromParent();
  tick();
  ItemCoins::addCoins(1);
  counter2->removeFromParent();
  engine::NotificationCenter::getInstance()->removeAllObservers(&shopRequests);
}

}  // namespace
