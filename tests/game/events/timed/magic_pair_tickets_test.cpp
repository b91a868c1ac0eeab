// The magic pair's tickets of a level: the HUD counter with its flight, and
// the level-win row that adds them to the event.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_magic_pair_win.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 a second: 0.34 s gives 20.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Covers both ends of a level's tickets: the counter that gathers them in the static levelTickets,
// and the win row that moves them into the stored count.
class MagicPairTickets : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    LayerMagicPair::endTime = -1;
    // levelTickets is static and survives its node, so it is cleared before and after each test to
    // keep one test's tickets out of the next.
    NodeMagicPairTickets::levelTickets = 0;
    scene = runScene();
  }
  void TearDown() override {
    LayerMagicPair::endTime = -1;
    NodeMagicPairTickets::levelTickets = 0;
    ContentFixture::TearDown();
  }
  // Stores an end that many seconds ahead and drops the cached one, so the next question about the
  // run reads the new value.
  static void runFor(int left) {
    setDoubleSetting(kMagicPairEndKey, static_cast<double>(getNowSecs()) + left);
    LayerMagicPair::endTime = -1;
  }
  // A HUD child as the level HUD's layout gives it: a node with its "Text".
  NodeMagicPairTickets* bindCounter() {
    // The label must be in the holder under the name "Text" before bindNode. The fields keep the
    // latest pair, so after a second call the tests look at the new counter.
    holder = engine::Node::create();
    label = engine::ui::Text::create();
    holder->addChild(label, 0, "Text");
    scene->addChild(holder);
    NodeMagicPairTickets* counter = NodeMagicPairTickets::create();
    counter->bindNode(holder, scene);
    return counter;
  }
  engine::Scene* scene = nullptr;
  engine::Node* holder = nullptr;
  engine::ui::Text* label = nullptr;
};

TEST_F(MagicPairTickets, CounterShowsOnlyWhileTheRunIsOn) {
  for (const auto& [left, shown] :
       {std::pair{5000, true}, std::pair{172800, true}, std::pair{0, false}, std::pair{172801, false}}) {
    runFor(left);
    // A count left over from before shows that binding clears it, even when the run is off and the
    // counter hidden.
    NodeMagicPairTickets::levelTickets = 9;
    NodeMagicPairTickets* counter = bindCounter();
    EXPECT_EQ(holder->isVisible(), shown) << left;
    EXPECT_EQ(NodeMagicPairTickets::levelTickets, 0) << "a level starts from 0";
    EXPECT_EQ(label->getString(), "x0");
    // The visibility is turned to the wrong value first, so updateVisible has to work it out
    // afresh to pass.
    holder->setVisible(!shown);
    counter->updateVisible();
    EXPECT_EQ(holder->isVisible(), shown) << left;
  }
}

TEST_F(MagicPairTickets, FlightCountsAtOnceAndTheLabelFollowsTheLanding) {
  runFor(5000);
  NodeMagicPairTickets* counter = bindCounter();
  // A static call with no counter given: it reaches the one bound above. The count changes at
  // once, the label only after the flight.
  NodeMagicPairTickets::flyTickets({100, 100}, 3);
  EXPECT_EQ(NodeMagicPairTickets::levelTickets, 3) << "the count is there for the give-up confirmation at once";
  EXPECT_EQ(label->getString(), "x0");
  tick(frames(1.0f) + 2);
  EXPECT_EQ(label->getString(), "x0") << "the ticket has landed, the label waits 1/3 s";
  ASSERT_NE(counter->timeline, nullptr);
  EXPECT_TRUE(counter->timeline->isPlaying());
  // 21 more frames take the time past the label's third of a second.
  tick(frames(0.34f) + 1);
  EXPECT_EQ(label->getString(), "x3");
  NodeMagicPairTickets::reset();
  EXPECT_EQ(NodeMagicPairTickets::levelTickets, 0) << "a restarted level starts from 0";
  EXPECT_EQ(label->getString(), "x0");
}

TEST_F(MagicPairTickets, WinRowAddsTheLevelsTicketsAndRunsTheBar) {
  struct Case {
    const char* what;
    int owned, won;
    // Percentages of the stage's cost: 12 / 30 = 40 and 18 / 30 = 60. In the last case 27 / 30 =
    // 90, then 27 + 11 = 38 pays the 30 and leaves 8 of the next 32, which is 25.
    float start, end;
    bool badge;
    const char* progress;
  };
  // Stage 1 costs 30, stage 2 32.
  const Case cases[] = {
      {"no tickets won", 12, 0, 40, 40, false, "12/30"},
      {"some toward the stage", 12, 6, 40, 60, false, "18/30"},
      {"a stage becomes payable", 27, 11, 90, 25, true, "8/32"},
  };
  for (const Case& c : cases) {
    scene->removeAllChildren();
    setIntSetting(kMagicPairStageKey, 1);
    setIntSetting(kMagicPairTicketsKey, c.owned);
    // Must be set before create, as the row adds these tickets to the stored count without a frame
    // having passed.
    NodeMagicPairTickets::levelTickets = c.won;
    LayerMagicPairWin* row = LayerMagicPairWin::create();
    scene->addChild(row);
    EXPECT_EQ(LayerMagicPair::getTickets(), c.owned + c.won) << c.what;
    EXPECT_FLOAT_EQ(row->startPercent, c.start) << c.what;
    EXPECT_FLOAT_EQ(row->endPercent, c.end) << c.what;
    ASSERT_NE(row->bar, nullptr);
    EXPECT_FLOAT_EQ(row->bar->getPercent(), c.start) << c.what;
    // An end below the start means that a stage was completed, so the bar has to fill up before it
    // starts again from the left.
    if (c.start > c.end) {
      // The bar waits 0.5 s and runs 100 percent in a second. From 90 it is full after 0.6 s, 36
      // frames, and one frame less catches it just before that.
      tick(frames(0.5f + (100 - c.start) / 100) - 1);
      EXPECT_GT(row->bar->getPercent(), 85.0f) << "the bar runs up to 100 first";
    }
    tick(frames(2.0f));
    EXPECT_NEAR(row->bar->getPercent(), c.end, 0.01) << c.what;
    ASSERT_NE(row->pointer, nullptr);
    // The pointer follows the bar over a width of 222: at 25 percent it stands at 55.5.
    EXPECT_NEAR(row->pointer->getPositionX(), c.end / 100 * 222, 0.01) << c.what;
    EXPECT_EQ(row->progressLabel->getString(), c.progress) << c.what;
    EXPECT_EQ(row->badge->isVisible(), c.badge) << c.what;
    if (c.badge) {
      // The badge carries the number of stages that can be paid: 38 tickets cover the first one,
      // and the 8 left don't cover the second.
      EXPECT_EQ(row->badgeLabel->getString(), "1");
    }
  }
}

}  // namespace
