#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/level/level_store.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_double_by_video.h"
#include "game/shop/layer_double_reward.h"
#include "game/shop/layer_extra_moves_video.h"
#include "game/shop/treasure_express_ticket.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using shop_test::countChildren;
using shop_test::findNode;
using shop_test::flatTextOf;
using shop_test::textOf;

constexpr int kTicksPerSecond = 60;

class VideoOffers : public quillow::test::EngineFixture {
 protected:
  // The offers keep state in statics that outlive a layer and a test, so they are set here before
  // the scene exists. A video is ready by default because the extra-shots offers are refused
  // without one; a test of the refusal turns it off itself.
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    loadLanguageTable();
    NodeVideoWatcher::isReady = true;
    NodeVideoWatcher::type = VideoRequestNone;
    LayerExtraMovesVideo::hasShowAdd3 = false;
    TreasureExpressTicket::levelTickets = 0;
    scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
  }
  void TearDown() override {
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::type = VideoRequestNone;
    LayerExtraMovesVideo::hasShowAdd3 = false;
    EngineFixture::TearDown();
  }

  platform::JavaBridgeStandIn* java = nullptr;
  SceneBase* scene = nullptr;
};

// Below level 60 an ask neither offers nor counts. From 60 on each ask adds one to watchx2, and
// the offer comes when the count is a multiple of 13, so 26 asks give offers at 13 and 26. An
// offer does not reset the count, which is why it ends at 26.
TEST_F(VideoOffers, TheDoubleRewardIsOfferedOnEveryThirteenthAskFromLevelSixty) {
  LevelStore::setCurrentLevel(59);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(LayerDoubleByVideo::shouldAutoShow());
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("watchx2")) << "nothing counted below level 60";
  LevelStore::setCurrentLevel(60);
  std::vector<int> offered;
  for (int ask = 1; ask <= 26; ++ask)
    if (LayerDoubleByVideo::shouldAutoShow()) offered.push_back(ask);
  EXPECT_EQ(offered, (std::vector<int>{13, 26}));
  EXPECT_EQ(getIntSetting("watchx2", 0), 26);
}

TEST_F(VideoOffers, TheOfferAsksForAKindSixVideoAndClosesAskingTheChooserAgain) {
  LayerDoubleByVideo* offer = LayerDoubleByVideo::openOn(scene);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(LayerDoubleByVideo::openOn(scene), nullptr) << "not opened twice";
  EXPECT_EQ(offer->getName(), getNameById(3045));
  EXPECT_EQ(textOf(findNode(offer->getRoot(), "Text_desc")), "Watch a video and double\nyour coins!");
  EXPECT_EQ(textOf(findNode(offer->getRoot(), "Text_watch")), "Double it");
  ASSERT_TRUE(shop_test::press(offer, offer->getRoot(), "Button_watch"));
  EXPECT_EQ(shop_test::messagesSent(*java), std::vector<int>{8});
  EXPECT_EQ(NodeVideoWatcher::type, VideoRequestDoubleReward);

  int checks = 0;
  engine::NotificationCenter::getInstance()->addObserver(&checks, "check_show_layer",
                                                         [&checks](engine::Ref*) { ++checks; });
  // The close takes the layer out of the scene, and this reference keeps it alive so that its
  // parent and timeline can still be read afterwards.
  engine::RefPtr<LayerDoubleByVideo> held = offer;
  tick(60);
  ASSERT_TRUE(shop_test::press(offer, offer->getRoot(), "Button_close"));
  EXPECT_EQ(held->getTimeline()->getStartFrame(), 400);
  // The close came at tick 60, before the loop would start at about tick 305. This wait runs on to
  // tick 420, so a loop still scheduled would have changed the start frame from 400 to 65.
  tick(6 * kTicksPerSecond);
  EXPECT_EQ(held->getParent(), nullptr);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(held->getTimeline()->getStartFrame(), 400) << "the delayed loop went with the close";
  // The observer's lambda holds a reference to the local counter, so it has to go before the test
  // returns.
  engine::NotificationCenter::getInstance()->removeAllObservers(&checks);
}

// The intro plays from frame 0 until about tick 305, when the timeline switches to looping frames
// 65 to 305. The checks at ticks 304 and 306 sit on either side of the switch.
TEST_F(VideoOffers, TheOfferLoopsItsMiddleFramesAfterTheIntro) {
  LayerDoubleByVideo* offer = LayerDoubleByVideo::openOn(scene);
  tick(304);
  EXPECT_EQ(offer->getTimeline()->getStartFrame(), 0);
  tick(2);
  EXPECT_EQ(offer->getTimeline()->getStartFrame(), 65);
  EXPECT_EQ(offer->getTimeline()->getEndFrame(), 305);
}

// The stored coins and the shown coins are two values: the delivery raises the stored one by 6000
// at once, while the shown one catches up after the flight. Both buttons must lead to the same
// result, so each gets a round, with the starting coins read anew because the round before has
// added its own 6000.
TEST_F(VideoOffers, AWatchedVideoStoresTheCoinsAndEitherButtonOnlyFliesThem) {
  ItemCoins::endPos = engine::Vec2(100, 1200);
  for (const char* button : {"Button_confirm", "Button_close"}) {
    SCOPED_TRACE(button);
    const int coins = ItemCoins::getCoins();
    LayerDoubleByVideo::openOn(scene);
    LayerDoubleReward::onVideoWatched(scene);
    EXPECT_EQ(countChildren<LayerDoubleByVideo>(scene), 0);
    auto* payout = dynamic_cast<LayerDoubleReward*>(scene->getChildByName("LayerWatchVideoX2Complete"));
    ASSERT_NE(payout, nullptr);
    EXPECT_EQ(payout->getLocalZOrder(), 1);
    EXPECT_EQ(textOf(findNode(findNode(payout->getRoot(), "Holder_title"), "Text")), "Coins doubled!");
    EXPECT_EQ(ItemCoins::getCoins(), coins + 6000) << "stored at the delivery";
    tick(kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getShownCoins(), coins) << "the counters wait for the flight";
    ASSERT_TRUE(shop_test::press(payout, payout->getRoot(), button));
    // The second press on the closing payout must neither pay again nor start another flight that
    // would push the counters past 6000.
    ASSERT_TRUE(shop_test::press(payout, payout->getRoot(), button));
    tick(4 * kTicksPerSecond);
    EXPECT_EQ(scene->getChildByName("LayerWatchVideoX2Complete"), nullptr);
    EXPECT_EQ(ItemCoins::getCoins(), coins + 6000) << "the flight adds nothing";
    EXPECT_EQ(ItemCoins::getShownCoins(), coins + 6000);
  }
}

TEST_F(VideoOffers, APayoutThatGoesWithoutAPressKeepsTheCoinsOnce) {
  // Closed right after the delivery, or its scene replaced: the coins stay, once.
  for (bool replaceScene : {false, true}) {
    SCOPED_TRACE(replaceScene ? "scene replaced" : "payout removed");
    const int coins = ItemCoins::getCoins();
    const int paid = getIntSetting(LayerDoubleReward::kPaidKey, 0);
    // Records the store's commits from here on. Coins and paid mark must share a single commit, so
    // that the store never holds one without the other.
    testing_support::StoreCommits recorder;
    LayerDoubleReward::onVideoWatched(scene);
    engine::Node* payout = scene->getChildByName("LayerWatchVideoX2Complete");
    ASSERT_NE(payout, nullptr) << "a payout without an open offer";
    EXPECT_EQ(ItemCoins::getCoins(), coins + 6000);
    EXPECT_EQ(getIntSetting(LayerDoubleReward::kPaidKey, 0), paid + 1);
    ASSERT_EQ(recorder.with(kCoinsKey).size(), 1u);
    EXPECT_EQ(recorder.with(kCoinsKey).front().count(LayerDoubleReward::kPaidKey), 1u) << "the coins with their mark";
    if (replaceScene) {
      // The fixture's pointer has to follow the replacement, since the old scene goes away
      // together with its payout.
      scene = SceneBase::createScene();
      runScene(scene);
    } else {
      payout->removeFromParent();
    }
    tick(2);
    EXPECT_EQ(ItemCoins::getCoins(), coins + 6000);
    EXPECT_EQ(ItemCoins::getShownCoins(), coins + 6000) << "released to the counters";
    EXPECT_EQ(getIntSetting(LayerDoubleReward::kPaidKey, 0), paid + 1);
  }
}

class ExtraMoves : public VideoOffers {
 protected:
  // Opening an offer already uses it up: the layer picks five or three shots and records that it
  // was shown, before any button is pressed. Calling this twice on one day therefore gives the
  // five-shot offer and then the three-shot one.
  LayerExtraMovesVideo* openOffer() {
    LayerExtraMovesVideo* offer = LayerExtraMovesVideo::create();
    scene->addChild(offer, 0, getNameById(2957));
    return offer;
  }
  static bool fiveShown(LayerExtraMovesVideo* offer) { return findNode(offer->getRoot(), "Sprite_five")->isVisible(); }
};

// Both offers need a ready video and a level above 50. Beyond that, the level's offer is blocked
// by hasShowAdd3 alone and the day's offer by the stored day alone, so the last two cases each
// turn off just one of them.
TEST_F(ExtraMoves, TheOffersNeedAVideoAndALevelAboveFifty) {
  struct Case {
    const char* name;
    int level;
    bool video;
    bool shownThisLevel;
    bool fiveShownToday;
    bool thisLevel;
    bool today;
  };
  const Case cases[] = {
      {"level 50", 50, true, false, false, false, false},       {"level 51", 51, true, false, false, true, true},
      {"no video", 80, false, false, false, false, false},      {"three shown", 80, true, true, false, false, true},
      {"five shown today", 80, true, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStore::setCurrentLevel(c.level);
    NodeVideoWatcher::isReady = c.video;
    LayerExtraMovesVideo::hasShowAdd3 = c.shownThisLevel;
    // No day of the year is -1, so that value stands for an offer not yet shown today.
    setIntSetting("add_five_v_d", c.fiveShownToday ? getDayOfYear() : -1);
    EXPECT_EQ(LayerExtraMovesVideo::canOfferThisLevel(), c.thisLevel);
    EXPECT_EQ(LayerExtraMovesVideo::canOfferToday(), c.today);
  }
}

// The day's five shots go first and leave hasShowAdd3 untouched, so a second offer is still
// possible in the same level. That one gives three shots and sets the flag, after which the level
// has nothing left to offer. The two requests differ in their kind but send the same bridge
// message.
TEST_F(ExtraMoves, FiveShotsOnceADayThenThreeShotsOnceInTheLevel) {
  LevelStore::setCurrentLevel(51);
  LayerExtraMovesVideo* five = openOffer();
  EXPECT_TRUE(fiveShown(five));
  EXPECT_FALSE(findNode(five->getRoot(), "Sprite_three")->isVisible());
  EXPECT_EQ(flatTextOf(findNode(five->getRoot(), "Text_message")), "Watch a video for 5 more shots!");
  EXPECT_EQ(getIntSetting("add_five_v_d", -1), getDayOfYear());
  EXPECT_FALSE(LayerExtraMovesVideo::hasShowAdd3);
  ASSERT_TRUE(shop_test::press(five, five->getRoot(), "Button_confirm"));
  EXPECT_EQ(NodeVideoWatcher::type, VideoRequestFiveExtraMoves);
  five->removeFromParent();

  EXPECT_FALSE(LayerExtraMovesVideo::canOfferToday());
  ASSERT_TRUE(LayerExtraMovesVideo::canOfferThisLevel());
  LayerExtraMovesVideo* three = openOffer();
  EXPECT_FALSE(fiveShown(three));
  EXPECT_EQ(flatTextOf(findNode(three->getRoot(), "Text_message")), "Watch a video for 3 more shots!");
  EXPECT_TRUE(LayerExtraMovesVideo::hasShowAdd3);
  EXPECT_FALSE(LayerExtraMovesVideo::canOfferThisLevel());
  ASSERT_TRUE(shop_test::press(three, three->getRoot(), "Button_confirm"));
  EXPECT_EQ(NodeVideoWatcher::type, VideoRequestThreeExtraMoves);
  EXPECT_EQ(shop_test::messagesSent(*java), (std::vector<int>{8, 8}));
}

// Neither 2026 nor 2027 is a leap year, so 31 + 28 + 31 + 30 = 120 days come before 1 May in both
// and the stored number matches again. On 2 May it differs by one and the offer returns. A leap
// year in the pair would shift the number and spoil the check.
TEST_F(ExtraMoves, TheSameDayNumberAYearLaterBlocksTheFiveShots) {
  LevelStore::setCurrentLevel(60);
  engine::Clock::setLocalTime(2026, 5, 1, 12, 0, 0);
  openOffer()->removeFromParent();
  engine::Clock::setLocalTime(2027, 5, 1, 12, 0, 0);
  EXPECT_FALSE(LayerExtraMovesVideo::canOfferToday()) << "the key keeps only the day of the year";
  engine::Clock::setLocalTime(2027, 5, 2, 12, 0, 0);
  EXPECT_TRUE(LayerExtraMovesVideo::canOfferToday());
}

// With a ticket in the level the close opens LayerGiveUpConfirm, without one
// LayerQuitLevelConfirm. The node names resemble the types but are not the same, so the test finds
// the node by name and then checks its type. The first round closes a five-shot offer and the
// second a three-shot one, as the first has used up the day.
TEST_F(ExtraMoves, ClosingOpensTheConfirmationThatWouldHaveComeWithoutIt) {
  LevelStore::setCurrentLevel(60);
  struct Case {
    int tickets;
    const char* name;
    const char* type;
  };
  const Case cases[] = {{1, "LayerConfirmQuitLevel", "LayerGiveUpConfirm"},
                        {0, "LayerQuitLevel", "LayerQuitLevelConfirm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreasureExpressTicket::levelTickets = c.tickets;
    engine::RefPtr<LayerExtraMovesVideo> offer = openOffer();
    ASSERT_TRUE(shop_test::press(offer.get(), offer->getRoot(), "Button_close"));
    // A second press while the offer is closing must not open a second confirmation; the count
    // below covers it.
    ASSERT_TRUE(shop_test::press(offer.get(), offer->getRoot(), "Button_close"));
    engine::Node* next = scene->getChildByName(c.name);
    ASSERT_NE(next, nullptr);
    EXPECT_STREQ(next->getTypeName(), c.type);
    tick(21);
    EXPECT_EQ(offer->getParent(), nullptr);
    int confirmations = 0;
    for (engine::Node* child : scene->getChildren()) confirmations += child->getName() == c.name ? 1 : 0;
    EXPECT_EQ(confirmations, 1) << "one choice per offer";
    next->removeFromParent();
  }
  TreasureExpressTicket::levelTickets = 0;
}

}  // namespace
