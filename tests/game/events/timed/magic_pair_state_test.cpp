// The magic pair's stored run: the stage table, the ticket arithmetic, the
// automatic showing and the scheduler's reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/system/clock.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

// These tests need no scene: they write settings, call the static functions of LayerMagicPair and
// compare what those return or store.
class MagicPairState : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A fixed time of day keeps the results independent of when the tests are run.
    engine::Clock::setLocalTime(2026, 3, 10, 12, 0, 0);
    LayerMagicPair::endTime = -1;
  }
  void TearDown() override {
    LayerMagicPair::endTime = -1;
    EngineFixture::TearDown();
  }
  // A run that ends `left` seconds from now, read afresh.
  static void runEndsIn(int left) {
    // The end goes in as a double holding whole seconds. The cached value is then dropped, or the
    // functions would go on using the end of the case before.
    setDoubleSetting(kMagicPairEndKey, static_cast<double>(getNowSecs()) + left);
    LayerMagicPair::endTime = -1;
  }
};

TEST_F(MagicPairState, StageTableReadsFallbacksOutsideItsStages) {
  struct Case {
    int stage;
    int bar, moves, cost;
  };
  // Below stage 1 the table answers with stage 1's row. Above 8 the bar and the cost stay at stage
  // 8's 89 and 38, but the moves fall back to 5 and not to 12.
  const Case cases[] = {
      {1, 5, 5, 30}, {2, 13, 7, 32}, {8, 89, 12, 38}, {9, 89, 5, 38}, {0, 5, 5, 30}, {-4, 5, 5, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonkeyRunLevelCost::barPercentOf(c.stage), c.bar) << c.stage;
    EXPECT_EQ(MonkeyRunLevelCost::movesOf(c.stage), c.moves) << c.stage;
    EXPECT_EQ(MonkeyRunLevelCost::costOf(c.stage), c.cost) << c.stage;
  }
}

TEST_F(MagicPairState, StoredValuesReadSafely) {
  EXPECT_EQ(LayerMagicPair::getTickets(), 30) << "a new player owns stage 1's cost";
  EXPECT_EQ(LayerMagicPair::getStage(), 1);
  EXPECT_TRUE(LayerMagicPair::hasEnoughTickets());
  // A negative count is read as 0, and adding starts from that 0 too: -12 and 5 more tickets store
  // 5, not -7.
  setIntSetting(kMagicPairTicketsKey, -12);
  EXPECT_EQ(LayerMagicPair::getTickets(), 0);
  EXPECT_FALSE(LayerMagicPair::hasEnoughTickets());
  LayerMagicPair::addTickets(5);
  EXPECT_EQ(getIntSetting(kMagicPairTicketsKey, 0), 5) << "a negative count adds from 0";
  // Stage numbers are held to at least 1 when read. A number above the table, such as 12 below,
  // still has a cost, that of stage 8.
  setIntSetting(kMagicPairStageKey, -3);
  EXPECT_EQ(LayerMagicPair::getStage(), 1);
  EXPECT_EQ(LayerMagicPair::getStageCost(), 30);
  setIntSetting(kMagicPairStageKey, 12);
  EXPECT_EQ(LayerMagicPair::getStageCost(), 38);
  LayerMagicPair::setStageFinished(true);
  EXPECT_TRUE(LayerMagicPair::isStageFinished());
  EXPECT_EQ(getIntSetting(kMagicPairFinishKey, 0), 1);
}

TEST_F(MagicPairState, ComputeStageProgress) {
  struct Case {
    const char* what;
    int stage;
    int tickets;
    MagicPairProgress expected;
  };
  // The three numbers are the stages that can be paid, the tickets left over and the cost of the
  // next stage. With 70 tickets at stage 1: 70 - 30 = 40, 40 - 32 = 8, next cost 34, so {2, 8,
  // 34}. From stage 8 with 73: 73 - 38 = 35, 35 - 30 = 5, next cost 32.
  const Case cases[] = {
      {"stage 1's cost exactly", 1, 30, {1, 0, 32}},
      {"nothing owned", 3, 0, {0, 0, 34}},
      {"short of the stage", 2, 31, {0, 31, 32}},
      {"two stages and some", 1, 70, {2, 8, 34}},
      {"past stage 8 the costs cycle from 30", 8, 38 + 30 + 5, {2, 5, 32}},
      {"a stage above 8 starts the cycle", 11, 30 + 32, {2, 0, 34}},
      {"a negative count reads 0", 1, -40, {0, 0, 30}},
  };
  for (const Case& c : cases) {
    setIntSetting(kMagicPairStageKey, c.stage);
    setIntSetting(kMagicPairTicketsKey, c.tickets);
    EXPECT_EQ(LayerMagicPair::computeStageProgress(), c.expected) << c.what;
  }
}

TEST_F(MagicPairState, ShouldAutoShow) {
  struct Case {
    const char* what;
    int left;
    int tickets;
    int shownAgo;  // 0: never shown
    bool expected;
  };
  // A run lasts 172800 s, so 172786 left means 14 s have passed. Inside the first 15 s the screen
  // shows without tickets, later only if the stage can be paid. In both cases more than 900 s must
  // have gone by since the last showing, and the end must lie ahead by no more than a full run.
  const Case cases[] = {
      {"run's first second, no tickets", 172800, 0, 0, true},
      {"run's 14th second, no tickets", 172786, 0, 0, true},
      {"15 s in, no tickets", 172785, 0, 0, false},
      {"later with the cost owned", 5000, 30, 0, true},
      {"later one ticket short", 5000, 29, 0, false},
      {"payable, shown 900 s ago", 5000, 30, 900, false},
      {"payable, shown 901 s ago", 5000, 30, 901, true},
      {"fresh run, shown 10 s ago", 172795, 0, 10, false},
      {"run over", 0, 100, 0, false},
      {"end too far ahead", 172801, 100, 0, false},
  };
  for (const Case& c : cases) {
    runEndsIn(c.left);
    setIntSetting(kMagicPairTicketsKey, c.tickets);
    // A stored 0 stands for "never shown". Otherwise the time of the last showing is worked back
    // from now.
    setIntSetting(kMagicPairShowTimeKey, c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(LayerMagicPair::shouldAutoShow(), c.expected) << c.what;
  }
  LayerMagicPair::markShownNow();
  EXPECT_EQ(getIntSetting(kMagicPairShowTimeKey, 0), getNowSecs());
}

TEST_F(MagicPairState, SecondsLeftAndActivity) {
  struct Case {
    int left;
    int level;
    int secondsLeft;
    bool active;
  };
  // The two functions part at the edges. With exactly 0 s left getSecondsLeft already gives -1
  // while isActive still holds, and at level 30 the seconds are counted though the event isn't
  // active. More than a full run ahead counts as no run for both.
  const Case cases[] = {
      {172801, 40, -1, false}, {172800, 40, 172800, true}, {100, 40, 100, true},
      {100, 30, 100, false},   {0, 40, -1, true},          {-5, 40, -1, false},
  };
  for (const Case& c : cases) {
    runEndsIn(c.left);
    LevelStore::setCurrentLevel(c.level);
    EXPECT_EQ(LayerMagicPair::getSecondsLeft(), c.secondsLeft) << c.left;
    EXPECT_EQ(LayerMagicPair::isActive(), c.active) << c.left << " at level " << c.level;
  }
}

TEST_F(MagicPairState, ResetKeepsTicketsAndBoosters) {
  setIntSetting(kMagicPairStageKey, 6);
  setIntSetting(kMagicPairFinishKey, 1);
  setIntSetting(kMagicPairTicketsKey, 77);
  setIntSetting("magic_booster_count", 4);
  // The stage and its won flag start over, while what the player has collected stays. The
  // fallbacks below differ from the expected values, so a deleted setting would fail.
  LayerMagicPair::resetEvent();
  EXPECT_EQ(getIntSetting(kMagicPairStageKey, 0), 1);
  EXPECT_EQ(getIntSetting(kMagicPairFinishKey, 1), 0);
  EXPECT_EQ(getIntSetting(kMagicPairTicketsKey, 0), 77);
  EXPECT_EQ(getIntSetting("magic_booster_count", 0), 4);
}

}  // namespace
