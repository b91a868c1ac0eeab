/*
 * Three fixtures drive the wish wheel's screens frame by frame: the ticket row and the ticket
 * counter, the wheel itself, and the icon that opens it. What the screens show comes from stored
 * settings and from static fields such as LayerWishWheel::endTime, so a test writes those first
 * and creates the screen afterwards. It then taps or calls, ticks to a known moment of an
 * animation and compares labels, angles and visibility. Static fields outlive a test, which is why
 * the fixtures put them back in SetUp or TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/layer_wish_wheel_win.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/events/timed/wish_wheel_icon.h"
#include "tests/support/engine_fixture.h"

namespace {

// Turns seconds into tick() counts: a wait of 3 s is 180 ticks. The waits below are given in
// seconds and go through this number.
constexpr int kTicksPerSecond = 60;

class WishWheelRow : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerWishWheel::endTime = -1;
    // The count of the running level is static, so a value left by an earlier test would be added
    // to the next row's tickets. It is cleared on both sides of a test.
    NodeWishWheelTickets::levelTickets = 0;
    scene = runScene();
  }
  void TearDown() override {
    NodeWishWheelTickets::levelTickets = 0;
    EngineFixture::TearDown();
  }
  // Both counts are set before create(), because the row moves the level's tickets into the stored
  // count as it is built or added. By the time this returns the setting already holds the sum.
  LayerWishWheelWin* showRow(int stored, int level) {
    setIntSetting(kWishWheelTicketsKey, stored);
    NodeWishWheelTickets::levelTickets = level;
    LayerWishWheelWin* row = LayerWishWheelWin::create();
    scene->addChild(row);
    return row;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(WishWheelRow, HandsTheLevelsTicketsOverAndFillsTheBar) {
  struct Case {
    const char* name;
    int stored, level;
    // Percent of the bar, which shows the tickets left over after whole spins: 13 tickets are one
    // spin and 3 left, so 30.
    float barBefore, barAfter;
    const char* labelBefore;
    const char* labelAfter;
    bool badgeAfter;
    const char* spinsAfter;
  };
  // Ten tickets make one spin. "A wrap through ten" goes from 8 to 13: the bar starts at 80, ends
  // at 30, and the badge tells 13 / 10 = 1 spin. In "no tickets" the stored 25 already hold 2
  // spins, so the badge shows although nothing was added.
  const Case cases[] = {
      {"a part of a spin", 3, 4, 30, 70, "3/10", "7/10", false, "0"},
      // Ten tickets leave the bar where it stood; the labels tell the new count.
      {"a whole spin", 3, 10, 30, 30, "3/10", "3/10", true, "1"},
      {"a wrap through ten", 8, 5, 80, 30, "8/10", "3/10", true, "1"},
      {"a negative stored count", -4, 2, 0, 20, "0/10", "2/10", false, "0"},
      {"no tickets", 25, 0, 50, 50, "5/10", "5/10", true, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerWishWheelWin* row = showRow(c.stored, c.level);
    ASSERT_NE(row->bar(), nullptr);
    ASSERT_NE(row->progressLabel(), nullptr);
    ASSERT_NE(row->pointer(), nullptr);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.barBefore);
    EXPECT_EQ(row->progressLabel()->getString(), c.labelBefore);
    // Checked before the first tick: the sum is stored at once and does not wait for the bar to
    // fill. A negative stored count starts from 0, so -4 and 2 give 2, not -2.
    EXPECT_EQ(getIntSetting(kWishWheelTicketsKey, 0), std::max(c.stored, 0) + c.level);
    tick(3 * kTicksPerSecond);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.barAfter);
    // The pointer rides on the end of the fill, so at 70 % it stands at 0.7 of kBarWidth. The
    // small tolerance leaves room for float rounding in the move.
    EXPECT_NEAR(row->pointer()->getPositionX(), c.barAfter / 100 * LayerWishWheelWin::kBarWidth, 0.01);
    EXPECT_EQ(row->progressLabel()->getString(), c.labelAfter);
    EXPECT_EQ(row->badge()->isVisible(), c.badgeAfter);
    // The label is compared even where the badge is hidden; it then reads "0".
    EXPECT_EQ(row->spinsLabel()->getString(), c.spinsAfter);
    // The row leaves the scene before the next case, so two rows never animate side by side.
    row->removeFromParent();
  }
}

TEST_F(WishWheelRow, CounterCountsAlwaysButShowsOnlyWhileTheEventRuns) {
  for (bool running : {true, false}) {
    SCOPED_TRACE(running);
    // One second past the end is enough for the event to count as over.
    LayerWishWheel::endTime = running ? getNowSecs() + 3600 : getNowSecs() - 1;
    engine::Node* holder = engine::Node::create();
    engine::ui::Text* text = engine::ui::Text::create("", "", 20);
    // The counter is handed the holder alone, so it has to find its label below it by the name
    // "Text".
    holder->addChild(text, 0, "Text");
    scene->addChild(holder);
    // Stands for tickets left from an earlier level. Creating and binding a counter has to bring
    // the count back to 0, or they would be paid out again.
    NodeWishWheelTickets::levelTickets = 5;
    NodeWishWheelTickets* counter = NodeWishWheelTickets::create();
    counter->bindNode(holder, scene);
    EXPECT_EQ(NodeWishWheelTickets::levelTickets, 0);
    EXPECT_EQ(holder->isVisible(), running);
    EXPECT_EQ(text->getString(), "x0");
    // A static call without a counter argument: it reaches the screen through the counter that was
    // bound last. The count rises in the call itself, so a level that ends while tickets are in
    // flight loses none.
    NodeWishWheelTickets::flyTickets({100, 100}, 2);
    EXPECT_EQ(NodeWishWheelTickets::levelTickets, 2);
    // The label follows once the ticket has landed.
    EXPECT_EQ(text->getString(), "x0");
    tick(2 * kTicksPerSecond);
    EXPECT_EQ(text->getString(), "x2");
    // Asking again must not change the answer while the end time stays the same.
    counter->updateVisible();
    EXPECT_EQ(holder->isVisible(), running);
    holder->removeFromParent();
    counter->removeFromParent();
  }
  // The static pointer has to be cleared when the counter goes, or a later flyTickets would reach
  // a node that no longer exists.
  EXPECT_EQ(NodeWishWheelTickets::bound, nullptr);
}

}  // namespace

namespace {

// Sets up a running event with an hour left and fresh values: 10 tickets, 30 % and no spins made.
// Tests that need other values write them before open().
class WishWheelScreen : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerWishWheel::endTime = getNowSecs() + 3600;
    LayerWishWheel::resetEvent();
    scene = runScene();
  }
  void TearDown() override {
    LayerWishWheel::endTime = -1;
    // A draw function set by one test would otherwise decide the spins of the next.
    LayerWishWheel::random = nullptr;
    EngineFixture::TearDown();
  }
  // The labels and groups are filled from the settings when the wheel is built, so a setting
  // changed after this call does not show by itself.
  LayerWishWheel* open() {
    LayerWishWheel* wheel = LayerWishWheel::create();
    scene->addChild(wheel);
    return wheel;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(WishWheelScreen, AFreshEventOffersOneSpinOfTheBaseBundle) {
  LayerWishWheel* wheel = open();
  ASSERT_NE(wheel->ticketsLabel(), nullptr);
  EXPECT_EQ(wheel->ticketsLabel()->getString(), "10/10");
  EXPECT_EQ(wheel->valueLabel()->getString(), "30%");
  // Entry 0 is the coins, written with a thousands separator. The other entries share one amount,
  // 2 at the base value.
  EXPECT_EQ(wheel->rewardLabel(0)->getString(), "x23,000");
  for (int i = 1; i < LayerWishWheel::kBundleSize; ++i) EXPECT_EQ(wheel->rewardLabel(i)->getString(), "x2");
  EXPECT_TRUE(wheel->spinGroup()->isVisible());
  EXPECT_FALSE(wheel->buyGroup()->isVisible());
  EXPECT_TRUE(wheel->spinButton()->isEnabled());
  // The wheel rests on the segment of the stored value: 30 % is segment 3, and 3 * 45 = 135
  // degrees.
  EXPECT_FLOAT_EQ(wheel->wheel()->getRotation(), 135);
}

// Nine is one ticket short of a spin, the highest count that still has to show the buy group.
TEST_F(WishWheelScreen, NineTicketsOfferTheBundleInstead) {
  setIntSetting(kWishWheelTicketsKey, 9);
  LayerWishWheel* wheel = open();
  EXPECT_FALSE(wheel->spinButton()->isEnabled());
  EXPECT_FALSE(wheel->spinGroup()->isVisible());
  EXPECT_TRUE(wheel->buyGroup()->isVisible());
  // A spin asked for anyway does nothing.
  tapCentre(wheel->spinButton());
  EXPECT_EQ(LayerWishWheel::getSpinTimes(), 0);
}

// The frame count of a time on the screen's 60-frame ticks.
int frames(double seconds) { return static_cast<int>(seconds * kTicksPerSecond + 0.5); }

// Follows a raising spin tick by tick: the turn ends by tick 361, the indicator is up at 391, the
// beats start at 451, the new texts show by 478 and the buttons return by 503. A changed duration
// in the wheel shifts the checks that come after it.
TEST_F(WishWheelScreen, ARaisingSpinBurstsThenBeatsTheTicketsAndTheValueIn) {
  LayerWishWheel::random = [] { return 5; };  // 90 %, and every burst draw 5
  LayerWishWheel* wheel = open();
  // The burst is added to the spin button's grandparent, so the child count of that node tells
  // when it comes and goes.
  engine::Node* pointerParent = wheel->spinButton()->getParent()->getParent();
  const std::size_t before = pointerParent->getChildren().size();
  tapCentre(wheel->spinButton());
  // The spin is paid and decided at the press; the screen shows it as the wheel stops.
  EXPECT_EQ(LayerWishWheel::getSpinTimes(), 1);
  EXPECT_EQ(LayerWishWheel::getTickets(), 0);
  EXPECT_EQ(LayerWishWheel::getValue(), 90);
  // The settings have changed, yet the labels keep the old texts. Showing the result here would
  // give it away before the wheel stops.
  EXPECT_EQ(wheel->ticketsLabel()->getString(), "10/10");
  EXPECT_EQ(wheel->valueLabel()->getString(), "30%");
  EXPECT_FALSE(wheel->closeButton()->isEnabled());
  EXPECT_FALSE(wheel->highlight()->isVisible());
  // The turn: twelve rounds and five segments in 6 s; nothing is settled yet.
  tick(frames(6.0) + 1);
  // The target angle counts from zero and not from the 135 degrees the wheel started at: 4320 +
  // 225 = 4545, which leaves segment 5 under the pointer. The extra tick above lets the step that
  // follows the turn run.
  EXPECT_NEAR(wheel->wheel()->getRotation(), 4320 + 5 * 45, 0.01);
  EXPECT_TRUE(wheel->highlight()->isVisible());
  ASSERT_EQ(pointerParent->getChildren().size(), before + 1);
  engine::Node* burst = pointerParent->getChildren().back();
  ASSERT_FALSE(burst->getChildren().empty());
  for (engine::Node* star : burst->getChildren()) {
    EXPECT_FLOAT_EQ(star->getScale(), 2.5f);
    // With the draw fixed at 5 the place of a star is exact: 5 - 80 = -75.
    EXPECT_FLOAT_EQ(star->getPosition().x, 5 - 80);
  }
  tick(frames(0.5));
  // The indicator swings out to 90 degrees only when the value is raised. It is back at 0 once the
  // beats are over.
  EXPECT_NEAR(wheel->indicator()->getRotation(), 90, 0.01);
  // A second later the beats start; the spent tickets and the new value show at their smallest.
  tick(frames(1.0));
  EXPECT_EQ(wheel->ticketsLabel()->getString(), "10/10");
  EXPECT_EQ(wheel->valueLabel()->getString(), "30%");
  // 0.433 s rounds to 26 frames, and one more steps past the moment at which the texts change.
  tick(frames(0.433) + 1);
  EXPECT_EQ(wheel->ticketsLabel()->getString(), "0/10");
  EXPECT_EQ(wheel->valueLabel()->getString(), "90%");
  EXPECT_EQ(wheel->rewardLabel(0)->getString(), "x34,000");
  // The signs of a raised value: the effect's timeline runs and the glow is the reward panel's
  // single child.
  EXPECT_TRUE(wheel->valueEffectTimeline()->isPlaying());
  EXPECT_EQ(wheel->rewardPanel()->getChildren().size(), 1u);
  EXPECT_TRUE(wheel->buyGroup()->isVisible());
  // The texts are new but the beat still runs, so the wheel stays locked until it ends.
  EXPECT_FALSE(wheel->closeButton()->isEnabled());
  // The value's beat ends: the buttons come back and the highlight goes.
  tick(frames(0.4) + 1);
  EXPECT_TRUE(wheel->closeButton()->isEnabled());
  EXPECT_FALSE(wheel->highlight()->isVisible());
  EXPECT_NEAR(wheel->indicator()->getRotation(), 0, 0.01);
  // A beat has to end at exactly 1, or the labels would stay slightly larger or smaller after a
  // spin.
  EXPECT_FLOAT_EQ(wheel->valueLabel()->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(wheel->rewardLabel(0)->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(wheel->rewardPanel()->getScale(), 1.0f);
  // The burst and the reward panel's glow are gone 2 s after they came.
  tick(frames(2.0));
  EXPECT_EQ(pointerParent->getChildren().size(), before);
  EXPECT_TRUE(wheel->rewardPanel()->getChildren().empty());
}

TEST_F(WishWheelScreen, ASpinBelowTheValueFreesTheButtonsEarlyAndKeepsTheHighlight) {
  // Set before open(), so the wheel starts at 90 %. Segment 1 is 50 % and cannot raise it.
  LayerWishWheel::setValue(90);
  LayerWishWheel::random = [] { return 1; };  // 50 %
  LayerWishWheel* wheel = open();
  tapCentre(wheel->spinButton());
  tick(frames(6.0) + 1);
  EXPECT_FALSE(wheel->closeButton()->isEnabled());
  tick(frames(0.5));
  // Nothing has to be celebrated, so the buttons return at 6.5 s, where a raising spin holds them
  // until about 8.3 s.
  EXPECT_TRUE(wheel->closeButton()->isEnabled());
  // At this same moment a raising spin has its indicator at 90 degrees.
  EXPECT_NEAR(wheel->indicator()->getRotation(), 0, 0.01);
  tick(frames(1.0 + 0.433) + 1);
  EXPECT_EQ(LayerWishWheel::getTickets(), 0);
  EXPECT_EQ(wheel->ticketsLabel()->getString(), "0/10");
  // The last tickets are spent: the buy button shows at once, without a reopen.
  EXPECT_TRUE(wheel->buyGroup()->isVisible());
  EXPECT_FALSE(wheel->spinGroup()->isVisible());
  EXPECT_TRUE(wheel->buyButton()->isEnabled());
  EXPECT_FALSE(wheel->spinButton()->isEnabled());
  // Waits well past the time a raising spin would need, so a late effect or a late change of the
  // value would be seen.
  tick(frames(3.0));
  EXPECT_EQ(LayerWishWheel::getValue(), 90);
  EXPECT_EQ(wheel->valueLabel()->getString(), "90%");
  EXPECT_TRUE(wheel->highlight()->isVisible());
  EXPECT_TRUE(wheel->rewardPanel()->getChildren().empty());
  EXPECT_FALSE(wheel->valueEffectTimeline()->isPlaying());
}

// The buttons come back half a second after a spin that does not raise the
// value, a second before its tickets show as spent.
TEST_F(WishWheelScreen, TheGapAfterASpinNeitherSpinsTwiceNorKeepsTheTickets) {
  struct Case {
    const char* name;
    bool closeInTheGap;
  };
  for (const Case& c : {Case{"second press", false}, Case{"closed", true}}) {
    SCOPED_TRACE(c.name);
    // The reset comes first because it writes 10 tickets and 30 % itself and would overwrite the
    // two values set after it.
    LayerWishWheel::resetEvent();
    // Twenty tickets leave 10 after the first spin. A second spin could be paid for, so if it is
    // refused the cause is the gap and not a lack of tickets.
    setIntSetting(kWishWheelTicketsKey, 20);
    LayerWishWheel::setValue(90);
    LayerWishWheel::random = [] { return 1; };  // 50 %
    LayerWishWheel* wheel = open();
    tapCentre(wheel->spinButton());
    EXPECT_EQ(LayerWishWheel::getTickets(), 10);
    tick(frames(6.5) + 1);
    // Makes sure the test stands inside the gap: the buttons are back and the spent tickets are
    // not shown yet.
    ASSERT_TRUE(wheel->closeButton()->isEnabled());
    if (c.closeInTheGap) {
      tapCentre(wheel->closeButton());
    } else {
      tapCentre(wheel->spinButton());
      // Calls the spin directly as well, so the refusal does not rest on the button's state alone.
      wheel->spin();
    }
    tick(frames(3.0));
    EXPECT_EQ(LayerWishWheel::getSpinTimes(), 1);
    EXPECT_EQ(LayerWishWheel::getTickets(), 10);
    // The closed wheel is not touched again through this pointer; that case is judged by the
    // settings alone.
    if (!c.closeInTheGap) {
      EXPECT_EQ(wheel->ticketsLabel()->getString(), "10/10");
      // Once the spin is shown a new one may start, and pays for itself.
      tapCentre(wheel->spinButton());
      EXPECT_EQ(LayerWishWheel::getSpinTimes(), 2);
      EXPECT_EQ(LayerWishWheel::getTickets(), 0);
      // Leaves the next round with its own wheel as the one that receives the taps.
      wheel->removeFromParent();
    }
  }
}

TEST_F(WishWheelScreen, LightsLoopHalfALoopApartAndLampsByTheirName) {
  LayerWishWheel* wheel = open();
  engine::Node* panel = wheel->wheel()->getParent();
  engine::Node* ring = panel->getChildByName("Node_lights");
  ASSERT_NE(ring, nullptr);
  // At least two lights are needed, or the odd branch of the loop would never be checked.
  ASSERT_GE(ring->getChildren().size(), 2u);
  for (std::size_t i = 0; i < ring->getChildren().size(); ++i) {
    auto* timeline = ring->getChildren()[i]->getComponent<engine::Timeline>();
    ASSERT_NE(timeline, nullptr) << i;
    EXPECT_TRUE(timeline->isPlaying());
    // Both kinds loop over 120 frames. Even lights start at 0 and odd ones at 60, half a loop
    // later, so neighbours are never in step.
    EXPECT_EQ(timeline->getStartFrame(), i % 2 == 0 ? 0 : 60) << i;
    EXPECT_EQ(timeline->getEndFrame(), i % 2 == 0 ? 120 : 180) << i;
  }
  engine::Node* lamps = panel->getChildByName("Sprite_light");
  ASSERT_NE(lamps, nullptr);
  for (engine::Node* lamp : lamps->getChildren()) {
    EXPECT_FLOAT_EQ(lamp->getScale(), 0.6f);
    auto* timeline = lamp->getComponent<engine::Timeline>();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getEndFrame(), 60);
    // The two lamp kinds light in turn: the first frame tells which timeline a lamp runs.
    const bool second = lamp->getName().rfind("NodeWheelLight2", 0) == 0;
    // A lamp whose name begins with "NodeWheelLight2" starts dark, below half opacity, and the
    // others start lit. The name therefore chooses the timeline, and renaming a lamp changes its
    // rhythm.
    EXPECT_EQ(lamp->getOpacity() < 128, second) << lamp->getName();
  }
  EXPECT_FLOAT_EQ(wheel->valueEffect()->getScale(), 1.3f);
  // The effect waits on its first frame until a spin raises the value.
  EXPECT_EQ(wheel->valueEffectTimeline()->getCurrentFrame(), 0);
  EXPECT_FALSE(wheel->valueEffectTimeline()->isPlaying());
}

}  // namespace

namespace {

class WishWheelIconTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerWishWheel::endTime = -1;
    scene = runScene();
  }
  void TearDown() override {
    LayerWishWheel::endTime = -1;
    // The title test changes the language, which is global, so it is put back to 0 for the tests
    // that follow.
    setLanguage(0);
    EngineFixture::TearDown();
  }
  // A holder shaped like the home map's: the button with its countdown, spin badge and two titles.
  engine::Node* makeHolder() {
    engine::Node* holder = engine::Node::create();
    auto* button = engine::ui::Button::create();
    // The names and the nesting matter here: the icon gets only the holder and looks up its parts
    // from it.
    holder->addChild(button, 0, "Button_booster");
    engine::Node* timer = engine::Node::create();
    button->addChild(timer, 0, "Node_collected");
    timer->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
    engine::Node* badge = engine::Node::create();
    button->addChild(badge, 0, "Sprite_ready");
    badge->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
    engine::Node* title = engine::Node::create();
    button->addChild(title, 0, "RingA");
    title->addChild(engine::ui::Text::create("", "", 20), 0, "Text_wish_title");
    title->addChild(engine::Node::create(), 0, "Sprite_wish_title");
    return holder;
  }
  // Sets the end time and the tickets before binding, as the icon takes its first state there. The
  // holder member then points at the newest holder, which is the one title() searches.
  WishWheelIcon* place(int secondsLeft, int tickets) {
    LayerWishWheel::endTime = getNowSecs() + secondsLeft;
    setIntSetting(kWishWheelTicketsKey, tickets);
    holder = makeHolder();
    scene->addChild(holder);
    WishWheelIcon* icon = WishWheelIcon::create();
    icon->bindNode(holder, scene);
    return icon;
  }
  engine::Node* title(const char* name) const {
    return holder->getChildByName("Button_booster")->getChildByName("RingA")->getChildByName(name);
  }
  engine::Scene* scene = nullptr;
  engine::Node* holder = nullptr;
};

TEST_F(WishWheelIconTest, TheBadgeCountsSpinsAndTheIconSwingsWhileOneIsReady) {
  WishWheelIcon* icon = place(3600, 25);
  EXPECT_EQ(icon->getName(), "WishWheelIcon");
  EXPECT_TRUE(holder->isVisible());
  EXPECT_EQ(icon->countdown()->getString(), "01:00:00");
  EXPECT_TRUE(icon->badge()->isVisible());
  EXPECT_EQ(icon->badgeLabel()->getString(), "2");
  // makeHolder() adds no timeline, so the one found here was attached by the icon.
  auto* swing = holder->getComponent<engine::Timeline>();
  ASSERT_NE(swing, nullptr);
  EXPECT_TRUE(swing->isPlaying());
  EXPECT_EQ(swing->getCurrentFrame(), 1);
  // The spins are used up: the badge goes and the icon rests on its first frame.
  tick(30);
  // The swing is half a second in by now, so ending on frame 0 shows that it was rewound. Nine
  // tickets are no full spin.
  setIntSetting(kWishWheelTicketsKey, 9);
  tick(60);
  EXPECT_FALSE(icon->badge()->isVisible());
  EXPECT_FALSE(swing->isPlaying());
  EXPECT_EQ(swing->getCurrentFrame(), 0);
}

TEST_F(WishWheelIconTest, ShowsOnlyWhileTheDayRunsAndTitlesByLanguage) {
  struct Case {
    int secondsLeft;
    int language;
    bool shown, picture;
  };
  // The limits of the shown range: 86400 s left still shows, 86401 and 0 do not. Language 0 has
  // the picture title and language 1 the text, and the title is chosen even while the icon is
  // hidden.
  const Case cases[] = {{86400, 0, true, true}, {5, 1, true, false}, {0, 0, false, true}, {86401, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    // Comes before place(), because the title is picked when the icon is bound.
    setLanguage(c.language);
    WishWheelIcon* icon = place(c.secondsLeft, 10);
    EXPECT_EQ(holder->isVisible(), c.shown);
    EXPECT_EQ(title("Sprite_wish_title")->isVisible(), c.picture);
    auto* text = dynamic_cast<engine::ui::Text*>(title("Text_wish_title"));
    EXPECT_EQ(text->isVisible(), !c.picture);
    holder->removeFromParent();
    icon->removeFromParent();
  }
}

TEST_F(WishWheelIconTest, ATapOpensTheWheelBesideTheIcon) {
  place(3600, 10);
  auto* button = holder->getChildByName("Button_booster");
  // Gives the bare button an area and a known place, so the tap at its centre hits it.
  button->setContentSize(engine::Size(80, 80));
  holder->setPosition(engine::Vec2(100, 100));
  tapCentre(button);
  auto* wheel = dynamic_cast<LayerWishWheel*>(scene->getChildByName("LayerWishWheel"));
  ASSERT_NE(wheel, nullptr);
}

}  // namespace
