// The treasure wheel: the right wheel's stops by bought spins, the marks and
// the rewards, the buttons of the screen, a whole paid spin and the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_sale_treasure_wheel_complete.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/node_count_down.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/events/timed/layer_treasure_wheel_leave.h"
#include "game/events/timed/layer_treasure_wheel_offer.h"
#include "game/play/play_nodes.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;

class TreasureWheel : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    // The static end is dropped before the reset, so nothing cached by an earlier test can reach
    // this one.
    LayerTreasureWheel::endTime = -1;
    LayerTreasureWheel::resetEvent();
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                           [this](engine::Ref*) { ++checks; });
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so leaving it registered would let a later
    // notice write into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->reset();
    platform::JavaBridgeStandIn::installFresh();
    LayerTreasureWheel::endTime = -1;
    EngineFixture::TearDown();
  }
  // Adding one half rounds to the nearest tick: 0.4 s becomes 24 ticks and 1.1 s becomes 66.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond + 0.5f)); }

  LayerTreasureWheel* openWheel() {
    scene = runScene();
    LayerTreasureWheel* wheel = LayerTreasureWheel::create();
    scene->addChild(wheel, 0, "LayerTreasureWheel");
    return wheel;
  }
  // Sends both touch phases straight to the wheel's handler, so it works without hit testing. A
  // failed assertion leaves only this helper, and the calling test goes on.
  void press(LayerTreasureWheel* wheel, const std::string& name) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(findNamedNode(wheel, name));
    ASSERT_NE(widget, nullptr) << name;
    wheel->onButtonTouch(widget, engine::ui::TouchEventType::BEGAN);
    wheel->onButtonTouch(widget, engine::ui::TouchEventType::ENDED);
  }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::Scene* scene = nullptr;
  int checks = 0;
};

// A draw is reduced to one of eight segments, so 8 and 16 mean segment 0. The first three spins
// draw again until they hit an unmarked segment, the fourth until it hits a marked one, and from
// the fifth on the first draw counts. Segment 0 counts as marked even when nothing is stored. In
// the third spin 1, 3, 0 and 9 (segment 1) are all marked, so 2 wins.
TEST_F(TreasureWheel, RightWheelStopsByBoughtSpins) {
  struct Case {
    const char* name;
    int boughtTimes;
    const char* marks;
    std::vector<int> draws;
    int expected;
  };
  const Case cases[] = {
      {"first spin skips segment 0", 1, "", {0, 8, 16, 5}, 5},
      {"third spin skips marked ones", 3, "0*1*0*1", {1, 3, 0, 9, 2}, 2},
      {"fourth spin stops on a marked one", 4, "0*0*0*1", {1, 2, 5, 11}, 3},
      {"fourth spin takes segment 0", 4, "", {7, 6, 8}, 0},
      {"fifth spin is one draw", 5, "0*1*1", {2, 4}, 2},
      {"later spins take even segment 0", 9, "", {16}, 0},
      {"nothing left to skip to: one plain draw", 2, "1*1*1*1*1*1*1*1", {6}, 6},
  };
  for (const Case& c : cases) {
    setStringSetting("treasure_wheel_elite", c.marks);
    std::size_t at = 0;
    const std::vector<int>& draws = c.draws;
    // The draws start over once they are used up, so a longer search never reads past the list.
    const int r = LayerTreasureWheel::chooseRightSegment(c.boughtTimes, [&] { return draws[at++ % draws.size()]; });
    EXPECT_EQ(r, c.expected) << c.name;
  }
}

// Any number other than 0 marks its segment, even 12 or -3, while words, empty and missing fields
// don't. Segment 0 is the exception and is marked whatever its field says, so the count never
// falls below 1.
TEST_F(TreasureWheel, MarksReadAndWrittenFieldByField) {
  struct Case {
    const char* stored;
    std::vector<int> marked;
    int count;
  };
  const Case cases[] = {
      {"", {0}, 1},       {"0*1*x*1", {0, 1, 3}, 3}, {"0*0*0*0*0*0*0*1", {0, 7}, 2},
      {"1*1", {0, 1}, 2}, {"*12*-3*", {0, 1, 2}, 3},
  };
  for (const Case& c : cases) {
    setStringSetting("treasure_wheel_elite", c.stored);
    // The loop runs one step past both ends, so -1 and 8 must read as unmarked.
    for (int i = -1; i <= LayerTreasureWheel::kSegments; ++i) {
      const bool expected = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
      EXPECT_EQ(LayerTreasureWheel::isSegmentMarked(i), expected) << c.stored << " segment " << i;
    }
    EXPECT_EQ(LayerTreasureWheel::countMarkedSegments(), c.count) << c.stored;
  }
  setStringSetting("treasure_wheel_elite", "0*1*x");
  // Marking fills the list up to eight fields but leaves the others as they stand, even the
  // unreadable x.
  LayerTreasureWheel::markSegment(5);
  EXPECT_EQ(getStringSetting("treasure_wheel_elite", ""), "0*1*x*0*0*1*0*0");
  // An index outside 0 to 7 must leave the stored text unchanged.
  for (int outside : {-1, 8, 100}) LayerTreasureWheel::markSegment(outside);
  EXPECT_EQ(getStringSetting("treasure_wheel_elite", ""), "0*1*x*0*0*1*0*0");
}

TEST_F(TreasureWheel, RewardsFromTheStopsAndTheMarks) {
  LayerTreasureWheel::rewardIndexLeft = 3;
  LayerTreasureWheel::rewardIndexRight = 2;
  EXPECT_EQ(LayerTreasureWheel::getCoinReward(), 19000);
  EXPECT_EQ(LayerTreasureWheel::getBoosterReward(), 16);
  LayerTreasureWheel::markSegment(2);
  // A marked segment pays 100 in place of its own count of 16. Segment 0, being marked from the
  // start, pays 100 without any call to mark it.
  EXPECT_EQ(LayerTreasureWheel::getBoosterReward(), 100);
  LayerTreasureWheel::rewardIndexRight = 0;
  EXPECT_EQ(LayerTreasureWheel::getBoosterReward(), 100);
  // 8 lies one past the last segment, and both rewards still give a fixed answer for it.
  LayerTreasureWheel::rewardIndexLeft = 8;
  LayerTreasureWheel::rewardIndexRight = 8;
  EXPECT_EQ(LayerTreasureWheel::getCoinReward(), 22000);
  EXPECT_EQ(LayerTreasureWheel::getBoosterReward(), 12);
}

TEST_F(TreasureWheel, FirstCloseOffersAndTheSecondCloses) {
  struct Case {
    const char* marks;
    const char* opened;
  };
  // The first press on close only opens a second layer and leaves the wheel in place. Which one
  // depends on the marks: the offer when none are stored, the leave question once a segment has
  // been won.
  for (const Case& c : {Case{"", "LayerTreasureWheelOffer"}, Case{"0*0*1", "LayerTreasureWheelLeave"}}) {
    setStringSetting("treasure_wheel_elite", c.marks);
    checks = 0;
    // The reference keeps the wheel alive after it has closed, so its parent can still be checked.
    engine::RefPtr<LayerTreasureWheel> wheel(openWheel());
    press(wheel.get(), "Button_close");
    EXPECT_NE(scene->getChildByName(c.opened), nullptr) << c.marks;
    EXPECT_EQ(wheel->getParent(), scene);
    press(wheel.get(), "Button_close");
    // The notice is sent when the closing has finished, not at the press, and exactly once.
    EXPECT_EQ(checks, 0);
    seconds(0.4f);
    EXPECT_EQ(checks, 1) << c.marks;
    EXPECT_EQ(wheel->getParent(), nullptr);
  }
}

TEST_F(TreasureWheel, SpinWithoutABoughtSpinAsksTheStore) {
  LayerTreasureWheel* wheel = openWheel();
  press(wheel, "Button_spin");
  press(wheel, "Button_buy");
  // Without a bought spin, the spin button sends the store the same message as the buy button, and
  // the wheel stays still.
  EXPECT_EQ(shop_test::messagesSent(*java), (std::vector<int>{62, 62}));
  EXPECT_FALSE(wheel->isSpinning());
}

TEST_F(TreasureWheel, ABoughtSpinPaysAndMarksAtItsStartAndTheRestOnlyShows) {
  // The wheel shown to its end, or gone right after the press: the same goods
  // and marks are stored, once.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "wheel gone at once");
    // The second pass needs the bought count back at 0, or its spin would count as the second one.
    LayerTreasureWheel::resetEvent();
    LayerTreasureWheel::setBought(true);
    EXPECT_EQ(LayerTreasureWheel::getBoughtTimes(), 1);
    const int coins = ItemCoins::getCoins();
    const int items = ItemStore::getCount(1);
    LayerTreasureWheel* wheel = openWheel();
    press(wheel, "Button_spin");
    ASSERT_TRUE(wheel->isSpinning());
    // The stops are settled during the press, and the wheels merely turn towards them afterwards.
    const int right = LayerTreasureWheel::rewardIndexRight;
    EXPECT_NE(right, 0);
    // The count is read from the table, because getBoosterReward already answers 100 for the
    // segment that the press has just marked.
    const int won = LayerTreasureWheel::rewardBoosterCount[static_cast<std::size_t>(right)];
    const int wonCoins =
        LayerTreasureWheel::rewardCoinsCount[static_cast<std::size_t>(LayerTreasureWheel::rewardIndexLeft)];
    // Used right after the press and again at the end: equal amounts both times prove that neither
    // the animation nor the result layer pays a second time. The bought spin is used up, but the
    // number of bought spins stays at 1, since it counts purchases.
    const auto expectPaid = [&](const char* when) {
      EXPECT_EQ(ItemCoins::getCoins(), coins + wonCoins) << when;
      EXPECT_EQ(ItemStore::getCount(1), items + won) << when;
      EXPECT_FALSE(LayerTreasureWheel::isBought()) << when;
      EXPECT_TRUE(LayerTreasureWheel::isSegmentMarked(right)) << when;
      EXPECT_EQ(LayerTreasureWheel::getBoughtTimes(), 1) << when;
    };
    expectPaid("at the press");
    if (watched) {
      seconds(4.0f);
      EXPECT_EQ(scene->getChildByName("LayerSaleTreasureWheelComplete"), nullptr);
      // The result appears between 4 and 5.5 seconds after the press.
      seconds(1.5f);
      auto* result =
          dynamic_cast<LayerSaleTreasureWheelComplete*>(scene->getChildByName("LayerSaleTreasureWheelComplete"));
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(shop_test::textOf(findNamedNode(result, "Text_items")), "x" + std::to_string(won))
          << "the result shows the segment's count, not the 100 its new mark pays from now on";
      result->close();
      // Closing twice must do no more than closing once.
      result->close();
    } else {
      // Taking the wheel away at once must cost the player nothing, as the goods are already
      // stored.
      wheel->removeFromParent();
    }
    seconds(5.0f);
    expectPaid("after the wheels and the result");
    if (watched) {
      EXPECT_FALSE(wheel->isSpinning());
    }
    // The same segment pays 100 from now on.
    LayerTreasureWheel::rewardIndexRight = right;
    EXPECT_EQ(LayerTreasureWheel::getBoosterReward(), 100);
  }
}

TEST_F(TreasureWheel, DeliveredSpinShowsTheSpinGroupAndClosesTheOffers) {
  // Pending purchases are handed out by SceneBase, so a plain scene wouldn't do here.
  auto* base = dynamic_cast<SceneBase*>(runScene(SceneBase::createScene()));
  ASSERT_NE(base, nullptr);
  LayerTreasureWheel* wheel = LayerTreasureWheel::create();
  base->addChild(wheel, 0, "LayerTreasureWheel");
  base->addChild(LayerTreasureWheelOffer::create(), 0, "LayerTreasureWheelOffer");
  base->addChild(LayerTreasureWheelLeave::create(), 0, "LayerTreasureWheelLeave");
  EXPECT_FALSE(findNamedNode(wheel, "Node_spin")->isVisible());
  LayerCoinStore::addPendingPurchase(LayerTreasureWheel::kProduct, true);
  base->deliverPendingPurchases();
  EXPECT_TRUE(LayerTreasureWheel::isBought());
  EXPECT_EQ(LayerTreasureWheel::getBoughtTimes(), 1);
  EXPECT_TRUE(findNamedNode(wheel, "Node_spin")->isVisible());
  EXPECT_FALSE(findNamedNode(wheel, "Node_buy")->isVisible());
  // The offer is gone as soon as the purchase is delivered, whereas the leave layer needs a moment
  // to close.
  EXPECT_EQ(base->getChildByName("LayerTreasureWheelOffer"), nullptr);
  seconds(0.4f);
  EXPECT_EQ(base->getChildByName("LayerTreasureWheelLeave"), nullptr);
  // Delivered once: a second pass changes nothing.
  base->deliverPendingPurchases();
  EXPECT_EQ(LayerTreasureWheel::getBoughtTimes(), 1);
}

TEST_F(TreasureWheel, OpensByItselfOncePerInstallation) {
  EXPECT_TRUE(LayerTreasureWheel::shouldAutoShow());
  LayerTreasureWheel::markShownNow();
  EXPECT_FALSE(LayerTreasureWheel::shouldAutoShow());
  // Three days take the clock past the first event, so the reset starts a new one.
  engine::Clock::advance(3 * 86400);
  LayerTreasureWheel::resetEvent();
  // With a running event confirmed, the refusal below can come only from the mark, which a reset
  // doesn't clear.
  EXPECT_GT(LayerTreasureWheel::getSecondsLeft(), 0);
  EXPECT_FALSE(LayerTreasureWheel::shouldAutoShow());
}

TEST_F(TreasureWheel, CountdownShowsZerosAfterTheEnd) {
  LayerTreasureWheel* wheel = openWheel();
  ASSERT_NE(wheel->countDown(), nullptr);
  ASSERT_NE(wheel->countDown()->label, nullptr);
  // The event started in SetUp and the clock hasn't moved since, so a full day is left.
  EXPECT_EQ(wheel->countDown()->label->getString(), formatCountdown(86400));
  engine::Clock::advance(86400 + 5);
  // A little over a second lets the label update once more; it then stays at zero and doesn't
  // count on into negative time.
  seconds(1.1f);
  EXPECT_EQ(wheel->countDown()->label->getString(), formatCountdown(0));
}

}  // namespace
