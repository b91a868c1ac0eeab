/*
 * Plays the tower screen in a running scene: taps its buttons, advances frames, and compares what
 * is visible with what is stored. The fixture pins the clock to a second that puts the clock's
 * ghost on shell 3 and feeds the draws through the static LayerShellEvent::random, so the stored
 * floors and the threshold draw decide between a safe and a ghost pick. Tests store the climb and
 * its prizes before open builds the screen. They rest on one split: results are written at the
 * press, while icons, panels and dialogs follow over the next seconds.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/home/item_coins.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;
constexpr const char* kRewardsKey = "shell_rewards";

// The added half makes the cast round to the nearest frame, so 0.5 s gives 30. Callers add one
// more frame where a step must have run and not just be due.
int frames(double seconds) { return static_cast<int>(seconds * kTicksPerSecond + 0.5); }

class ShellScreen : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    pinClock();
    // Set after pinning, because the end is counted from the pinned second; an hour keeps the run
    // alive through the tests that do not shorten it.
    LayerShellEvent::endTime = getNowSecs() + 3600;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                           [this](engine::Ref*) { ++shopRequests; });
    scene = runScene();
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // random is static and outlives the fixture, while the lambda stored in it points into the
    // fixture, so it has to be cleared here.
    LayerShellEvent::random = nullptr;
    LayerShellEvent::endTime = -1;
    EngineFixture::TearDown();
  }

  // now mod 10 = 7 (no kind-9-to-12 draw) and now mod 4 = 3: the clock's ghost shell is shell 3.
  static void pinClock() {
    // The remainders 7 and 3 meet once in 20 seconds, so the search ends early in the minute and
    // finds the same second at each call.
    for (int s = 0; s < 60; ++s) {
      engine::Clock::setLocalTime(2026, 3, 10, 12, 0, s);
      if (getNowSecs() % 10 == 7 && getNowSecs() % 4 == 3) return;
    }
  }

  // Every shell draws 1 (a half hour of lives), then the threshold draw.
  void drawLivesThenThreshold(int threshold) {
    // Four shells take two draws each, a kind and a test that changes nothing while now mod 10 is
    // 7; the ninth value is the threshold's.
    draws = {1, 1, 1, 1, 1, 1, 1, 1, threshold};
    drawn = 0;
    LayerShellEvent::random = [this] {
      const std::size_t at = static_cast<std::size_t>(drawn++);
      return at < draws.size() ? draws[at] : 1;
    };
  }

  static void setClimb(int floor, int ghostFloor, int treats = 0) {
    setIntSetting("shell_floor", floor);
    setIntSetting("ghost_floor", ghostFloor);
    setIntSetting("treat_idx", treats);
  }

  // Ticking through the opening moves the clock on, so it is pinned again; otherwise the ghost's
  // shell and the number of draws would depend on how long the opening took. The scene owns the
  // returned screen, so a test that outlasts it there takes a RefPtr.
  LayerShellEvent* open() {
    LayerShellEvent* tower = LayerShellEvent::create();
    scene->addChild(tower);
    tick(frames(1.0));
    pinClock();
    return tower;
  }

  static engine::ui::Text* textNamed(const engine::Node* parent, const char* name) {
    return parent ? parent->getChildByName<engine::ui::Text>(name) : nullptr;
  }
  // Gives null when the dialog or its centre panel is absent, so a test can assert on the button
  // instead of crashing on the way to it.
  static engine::Node* dialogButton(LayerShellEvent* tower, const char* dialog, const char* button) {
    engine::Node* root = tower->getChildByName(dialog);
    engine::Node* panel = root ? root->getChildByName("Panel_center") : nullptr;
    return panel ? panel->getChildByName(button) : nullptr;
  }
  // An icon keeps its face as the child with tag 100 and the amount as a text inside that face. A
  // face without the text reads as an empty string.
  static std::string barLabel(LayerShellEvent* tower, int kind) {
    engine::Node* face = tower->barIcon(kind)->getChildByTag(100);
    engine::ui::Text* label = textNamed(face, "Text_amount");
    return label ? label->getString() : "";
  }

  engine::Scene* scene = nullptr;
  std::vector<int> draws;
  int drawn = 0;
  int shopRequests = 0;
};

TEST_F(ShellScreen, TheStartScreenComesInWithTheActionButtonAndTheClimbsPrice) {
  setIntSetting(LayerShellEvent::kTicketsKey, 7);
  LayerShellEvent* tower = LayerShellEvent::create();
  scene->addChild(tower);
  // Built, the action button waits for the opening 0.2 s later.
  EXPECT_FALSE(tower->actionButton()->isVisible());
  // Twelve frames make 0.2 s and the thirteenth lets the step due then run. The start panel is
  // still hidden at this point and shows within the next 0.4 s.
  tick(frames(0.2) + 1);
  EXPECT_TRUE(tower->actionButton()->isVisible());
  EXPECT_FALSE(tower->startPanel()->isVisible());
  tick(frames(0.4));
  EXPECT_TRUE(tower->startPanel()->isVisible());
  EXPECT_FALSE(tower->gamePanel()->isVisible());
  engine::Node* price = tower->actionButton()->getChildByName("Node_level_coins");
  EXPECT_TRUE(price->isVisible());
  // Seven of ten tickets leave three to pay for at 2000 coins each.
  EXPECT_EQ(textNamed(price, "Text")->getString(), "6000");
  EXPECT_EQ(textNamed(tower->actionButton()->getChildByName("Node_tickets"), "Text")->getString(), "7");
  EXPECT_FLOAT_EQ(tower->tower()->getInnerContainerPosition().y, -572);
  // Without a climb the climber waits at the top floor, on the whole-number part of that floor's
  // height.
  EXPECT_FLOAT_EQ(tower->climber()->getPositionY(), static_cast<int>(tower->floorItem(29)->getPositionY()));
  EXPECT_TRUE(tower->floorItem(29)->getChildByName("TopMarker")->isVisible());
  EXPECT_FALSE(tower->floorItem(0)->getChildByName("TopMarker")->isVisible());
}

TEST_F(ShellScreen, StartingWithTooFewCoinsAsksForTheCoinShopAndChangesNothing) {
  setIntSetting(LayerShellEvent::kTicketsKey, 0);
  LayerShellEvent* tower = open();
  // With no tickets a climb costs 20000, so the refusal can be tested only while the starting
  // balance is lower.
  ASSERT_LT(ItemCoins::getCoins(), 20000);
  tapCentre(tower->actionButton());
  EXPECT_EQ(shopRequests, 1);
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
  EXPECT_EQ(getIntSetting(LayerShellEvent::kTicketsKey, -5), 0);
  // Ten tickets start the climb for nothing.
  setIntSetting(LayerShellEvent::kTicketsKey, 10);
  tapCentre(tower->actionButton());
  EXPECT_EQ(LayerShellEvent::getFloor(), 0);
  EXPECT_TRUE(tower->gamePanel()->isVisible());
  // The same button starts a climb and stops it; on floor 0 there is no stop to offer, so it is
  // disabled after the start.
  EXPECT_FALSE(tower->actionButton()->isEnabled());
}

TEST_F(ShellScreen, ASafePickStoresAtOnceAndShowsItsStepsOnTheTimeLine) {
  setClimb(0, -1);
  // On floor 0 a threshold draw of 1 does not force the ghost, and the tapped shell 0 is not the
  // clock's shell 3, so the pick is safe.
  drawLivesThenThreshold(1);
  LayerShellEvent* tower = open();
  // Floor 0 offers no stop.
  EXPECT_FALSE(tower->actionButton()->isEnabled());
  // Taken before the tap, so that the burst can be recognised later as exactly one more child.
  const std::size_t barChildren = tower->barHolder()->getChildren().size();
  tapCentre(tower->shellButton(0));
  EXPECT_EQ(LayerShellEvent::getFloor(), 1);
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*1*0*0*0*0*0*0*0*0*0*0*0");
  // The flying prize exists from the tap but stays hidden until the rise. Close button and shells
  // are locked until the pick ends, so a second pick cannot start during the first.
  ASSERT_NE(tower->flyingIcon(), nullptr);
  EXPECT_FALSE(tower->flyingIcon()->isVisible());
  EXPECT_FALSE(tower->closeButton()->isEnabled());
  EXPECT_FALSE(tower->shellButton(1)->isEnabled());
  // Every shell shows its content; the ghost sits in one of the other three.
  int ghosts = 0;
  for (int k = 0; k < 4; ++k) {
    engine::Node* icon = tower->shellContent(k)->getChildren().front();
    // Node14 is the ghost's face; Node2, checked below, is that of kind 1, the half hour of lives.
    if (icon->getChildByTag(100)->getName() == "Node14") ++ghosts;
  }
  EXPECT_EQ(ghosts, 1);
  EXPECT_EQ(tower->shellContent(0)->getChildren().front()->getChildByTag(100)->getName(), "Node2");
  const std::size_t onNextFloor = tower->floorItem(1)->getChildren().size();
  tick(frames(LayerShellEvent::kPickRiseSeconds) + 1);
  EXPECT_TRUE(tower->flyingIcon()->isVisible());
  EXPECT_TRUE(tower->floorItem(1)->getChildByName("TopMarker")->isVisible());
  // The climber arrives after 0.5 s and the floor-up shows on the new floor.
  tick(frames(0.5) + 1);
  EXPECT_EQ(tower->floorItem(1)->getChildren().size(), onNextFloor + 1);
  // The burst at 1.6167 s, as the climber arrives.
  EXPECT_EQ(tower->barHolder()->getChildren().size(), barChildren + 1);
  EXPECT_TRUE(tower->barIcon(1)->isVisible());
  EXPECT_EQ(barLabel(tower, 1), "30min");
  EXPECT_FALSE(tower->actionButton()->isEnabled());
  // The two spare frames ticked above are not subtracted, so this lands slightly past the end of
  // the pick, when the buttons come back and the flying icon is dropped.
  tick(frames(LayerShellEvent::kPickEndSeconds - LayerShellEvent::kPickBurstSeconds) + 1);
  // Floor 1, unlike floor 0, can be stopped on.
  EXPECT_TRUE(tower->actionButton()->isEnabled());
  EXPECT_TRUE(tower->enabledLabel()->isVisible());
  EXPECT_TRUE(tower->closeButton()->isEnabled());
  EXPECT_TRUE(tower->shellButton(1)->isEnabled());
  EXPECT_EQ(tower->flyingIcon(), nullptr);
}

TEST_F(ShellScreen, AScreenGoneHalfASecondAfterASafePickKeepsThePrizeAndTheFloor) {
  setClimb(3, -1);
  drawLivesThenThreshold(1);
  {
    // The reference keeps the screen alive across removeFromParent and is dropped at the end of
    // the block, so the four seconds below run with the screen gone.
    engine::RefPtr<LayerShellEvent> tower(open());
    tapCentre(tower->shellButton(0));
    // Half a second is before the rise, so the prize has not been shown flying yet; floor and
    // prize must be stored all the same.
    tick(frames(0.5));
    tower->removeFromParent();
  }
  tick(frames(4.0));
  EXPECT_EQ(LayerShellEvent::getFloor(), 4);
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*1*0*0*0*0*0*0*0*0*0*0*0");
}

TEST_F(ShellScreen, AGhostPickShowsNoRiseNoBurstThenTheGhostPanelWithTheTreatsPrice) {
  struct Case {
    int treats;
    const char* price;
    float coinX;
    float priceX;
  };
  // The treats bought so far set the price: 0 for the first, 15000 for the second. The longer text
  // moves coin and number to the left, hence the different x values.
  for (const Case& c : {Case{0, "0", 90.5f, 130.52f}, Case{1, "15000", 50.8f, 80.22f}}) {
    // A fresh climb on floor 4 with the threshold draw 0: the ghost is forced into the pick.
    setClimb(4, -1, c.treats);
    drawLivesThenThreshold(0);
    LayerShellEvent* tower = open();
    // Floor item 5 is where a safe pick from floor 4 would show its floor-up; the unchanged child
    // counts below prove that neither that nor the burst appeared.
    const std::size_t onFloor = tower->floorItem(5)->getChildren().size();
    const std::size_t barChildren = tower->barHolder()->getChildren().size();
    tapCentre(tower->shellButton(0));
    EXPECT_EQ(LayerShellEvent::getFloor(), 4);
    EXPECT_EQ(LayerShellEvent::getGhostFloor(), 4);
    // Two seconds lie past the burst at 1.6167 s but before the reveal, so the steps of a safe
    // pick would have shown by now.
    tick(frames(2.0));
    EXPECT_FALSE(tower->flyingIcon()->isVisible());
    EXPECT_EQ(tower->floorItem(5)->getChildren().size(), onFloor);
    EXPECT_EQ(tower->barHolder()->getChildren().size(), barChildren);
    tick(frames(LayerShellEvent::kPickRevealSeconds - 2.0) + 1);
    EXPECT_TRUE(tower->ghostPanel()->isVisible());
    EXPECT_FALSE(tower->shellRow()->isVisible());
    EXPECT_FALSE(tower->actionButton()->isVisible());
    EXPECT_EQ(tower->treatPrice()->getString(), c.price);
    EXPECT_FLOAT_EQ(tower->treatPrice()->getPositionX(), c.priceX);
    EXPECT_FLOAT_EQ(tower->treatPrice()->getParent()->getChildByName("Sprite_treat_coin")->getPositionX(), c.coinX);
    // Takes the screen out so that the next case opens on its own stored treats.
    tower->removeFromParent();
  }
}

TEST_F(ShellScreen, ATreatOffersTheSameFloorAgain) {
  setClimb(4, -1);
  drawLivesThenThreshold(0);
  LayerShellEvent* tower = open();
  tapCentre(tower->shellButton(0));
  // Four seconds run past the reveal, which is when the ghost panel takes the place of the shells.
  tick(frames(4.0));
  ASSERT_TRUE(tower->ghostPanel()->isVisible());
  engine::Node* treat = tower->treatPrice()->getParent();
  // The price label sits inside the treat button, so the tap goes to its parent. The first treat
  // is free, so the balance plays no part.
  tapCentre(treat);
  EXPECT_EQ(getIntSetting("treat_idx", -1), 1);
  EXPECT_FALSE(tower->ghostPanel()->isVisible());
  EXPECT_TRUE(tower->shellRow()->isVisible());
  EXPECT_TRUE(tower->actionButton()->isVisible());
  EXPECT_EQ(LayerShellEvent::getFloor(), 4);
}

TEST_F(ShellScreen, GivingUpAfterTheGhostPaysNothingAndZeroesTheList) {
  // Stored before the screen opens, which loads the list. The ghost pick adds no prize, so these
  // are the prizes at stake.
  setStringSetting(kRewardsKey, "2*1*0*0*0*0*0*0*0*0*0*0*0");
  setClimb(4, -1);
  drawLivesThenThreshold(0);
  LayerShellEvent* tower = open();
  tapCentre(tower->shellButton(0));
  tick(frames(4.0));
  // Read after the pick and before giving up, so that a payout by the dialog would show as a
  // difference.
  const int coins = ItemCoins::getCoins();
  tapCentre(tower->ghostPanel()->getChildByName("Button_give_up"));
  // The give-up dialog lists what would be lost.
  engine::Node* dialog = tower->getChildByName(LayerShellEvent::kQuitDialogName);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog->getChildByName("Panel_center")->getChildByTag(100), nullptr);
  tapCentre(dialogButton(tower, LayerShellEvent::kQuitDialogName, "Button_yes"));
  // List and floor are checked right after the press, before any frame runs; the dialog itself
  // needs some of the following second to leave.
  EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*0*0*0*0*0*0*0*0*0*0*0*0");
  EXPECT_EQ(LayerShellEvent::getFloor(), -1);
  tick(frames(1.0));
  EXPECT_EQ(tower->getChildByName(LayerShellEvent::kQuitDialogName), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_TRUE(tower->startPanel()->isVisible());
}

TEST_F(ShellScreen, StoppingOnFloorZeroClosesTheScreenWithoutCollecting) {
  setClimb(0, -1);
  setStringSetting(kRewardsKey, "2*0*0*0*0*0*0*0*0*0*0*0*0");
  // The screen removes itself from the scene here, so without this reference the checks after the
  // tick would read a destroyed object.
  engine::RefPtr<LayerShellEvent> tower(open());
  const int coins = ItemCoins::getCoins();
  tapCentre(tower->closeButton());
  ASSERT_NE(tower->getChildByName(LayerShellEvent::kQuitDialogName), nullptr);
  tapCentre(dialogButton(tower.get(), LayerShellEvent::kQuitDialogName, "Button_yes"));
  tick(frames(1.0));
  EXPECT_EQ(tower->getParent(), nullptr);
  EXPECT_EQ(tower->getChildByName(LayerShellEvent::kRewardDialogName), nullptr);
  // Leaving on floor 0 pauses the climb and does not end it: the floor stays 0, not -1, and the
  // two coin prizes remain unpaid.
  EXPECT_EQ(LayerShellEvent::getFloor(), 0);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
}

TEST_F(ShellScreen, TheTopShowsTheBonusAtItsFirstShowingAndCollectingPaysItAtThePress) {
  // The screen left to close, or gone right after the press: the prize, the
  // cleared list and the ended climb are stored at the press, once.
  for (bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "screen gone after the press" : "screen closes the dialog");
    setClimb(29, -1);
    setStringSetting(kRewardsKey, "0*0*0*0*0*0*0*0*0*0*0*0*0");
    engine::RefPtr<LayerShellEvent> tower(open());
    EXPECT_TRUE(tower->topPanel()->isVisible());
    EXPECT_FALSE(tower->shellRow()->isVisible());
    EXPECT_TRUE(tower->actionButton()->isVisible());
    ASSERT_TRUE(tower->barIcon(0)->isVisible());
    EXPECT_EQ(barLabel(tower.get(), 0), "101500");
    // Read anew in each round, because the first round has already paid its 101500 into the same
    // balance.
    const int coins = ItemCoins::getCoins();
    tapCentre(tower->actionButton());
    engine::Node* collect = dialogButton(tower.get(), LayerShellEvent::kRewardDialogName, "Button_collect");
    ASSERT_NE(collect, nullptr);
    // The prize list in the dialog is built like the bar: tag 100 is the entry, and tag 100 inside
    // it the face with the amount.
    engine::Node* listed = collect->getParent()->getChildByTag(100);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(textNamed(listed->getChildByTag(100), "Text_amount")->getString(), "101500");
    tapCentre(collect);
    // The second tap must find nothing left to collect, so the balance rises by 101500 once.
    tapCentre(collect);
    const auto expectCollected = [&](const char* when) {
      EXPECT_EQ(ItemCoins::getCoins(), coins + 101500) << when;
      EXPECT_EQ(LayerShellEvent::getFloor(), -1) << when;
      EXPECT_EQ(getStringSetting(kRewardsKey, ""), "0*0*0*0*0*0*0*0*0*0*0*0*0") << when;
    };
    expectCollected("at the press");
    // Removed after the press but before the flights, to show that the payout does not wait for
    // them.
    if (removed) tower->removeFromParent();
    tick(frames(2.0));
    // The same values again after the flights: their arrival must not pay a second time.
    expectCollected("after the flights");
    if (!removed) {
      EXPECT_EQ(tower->getChildByName(LayerShellEvent::kRewardDialogName), nullptr);
      EXPECT_TRUE(tower->startPanel()->isVisible());
      tower->removeFromParent();
    }
  }
}

// Thirteen shown kinds fill a row of six and a row of seven. The icons shrink to 0.8 and stand 62
// apart; the rows lie 35 above and below -257.
TEST_F(ShellScreen, AllThirteenKindsSitInTwoTighterRows) {
  setClimb(5, -1);
  setStringSetting(kRewardsKey, "1*1*1*1*1*1*1*1*1*1*1*1*1");
  LayerShellEvent* tower = open();
  for (int kind = 0; kind < 13; ++kind) {
    engine::Node* icon = tower->barIcon(kind);
    EXPECT_TRUE(icon->isVisible()) << kind;
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f) << kind;
    EXPECT_FLOAT_EQ(icon->getPositionY(), kind < 6 ? -222 : -292) << kind;
  }
  EXPECT_FLOAT_EQ(tower->barIcon(1)->getPositionX() - tower->barIcon(0)->getPositionX(), 62);
  EXPECT_FLOAT_EQ(tower->barIcon(7)->getPositionX() - tower->barIcon(6)->getPositionX(), 62);
}

TEST_F(ShellScreen, TheScreenStaysOpenWhenTheRunEnds) {
  // Replaces the hour given by SetUp. open pins the clock back to the same second, so one second
  // is left again and the three seconds ticked below cross the end.
  LayerShellEvent::endTime = getNowSecs() + 1;
  setClimb(2, -1);
  engine::RefPtr<LayerShellEvent> tower(open());
  tick(frames(3.0));
  EXPECT_EQ(LayerShellEvent::getSecondsLeft(), -1);
  // The run is over, yet the screen still hangs in the scene: only the time left changes, and a
  // player in a climb is not thrown out.
  EXPECT_EQ(tower->getParent(), scene);
}

}  // namespace
