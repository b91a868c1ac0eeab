/*
 * Drives the journey task popup and its board icon through real taps and clock ticks, then
 * compares the stored task state with what the nodes show. A test writes a task into the event's
 * entries, opens the popup or the board on the fixture's scene, and reads the result back through
 * GameAsiaJourney and ItemStore. The store and the display are checked separately because they
 * change at different moments: a claim is stored inside the press, while the card follows 1.5 s
 * later. The task must be stored before the popup is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/events/board/asia_journey_task_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_task.h"
#include "game/home/item_store.h"
#include "tests/game/events/board/asia_journey_fixture.h"

namespace {

class AsiaJourneyTasks : public quillow::test::AsiaJourneyFixture {
 protected:
  // A task of the type and need with the progress, ending in `left` seconds, after `finished` claims.
  void storeTask(int type, int need, int progress, int left, int finished, int dice = 0) {
    // The end is stored as an absolute time, so left = 0 gives a task that has already run out
    // when the popup opens.
    storeEntries(
        {{1, dice}, {16, getNowSecs() + left}, {17, type}, {18, need}, {19, progress}, {20, finished}, {29, 1}});
  }
  // The scene owns the popup; the single tick runs one frame so that it is laid out before it is
  // tapped.
  LayerAsiaJourneyTask* openTask() {
    auto* task = LayerAsiaJourneyTask::create();
    scene->addChild(task, 0, "LayerAsiaJourneyTask");
    tick();
    return task;
  }
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond)); }
};

TEST_F(AsiaJourneyTasks, DescriptionsByType) {
  struct Case {
    int type;
    int need;
    const char* text;
  };
  const std::vector<Case> cases{
      {0, 30, "Move 30 tiles"},   {1, 12, "Roll the dice 12 times"},
      {2, 95, "Roll points: 95"}, {3, 16000, "Collect 16,000 coins on the road"},
      {4, 3, "Open 3 chests"},
  };
  for (const Case& c : cases) EXPECT_EQ(LayerAsiaJourneyTask::describe(c.type, c.need), c.text);
}

TEST_F(AsiaJourneyTasks, AClaimPaysOnceAndDrawsTheNextTaskInThePress) {
  struct Case {
    int finished;
    int dice;
    int extraItems;
    bool rewardBox;
  };
  // With no claims finished the press also pays one of item 1 and the reward box shows; after
  // three claims it pays the dice alone.
  for (const Case& c : std::vector<Case>{{0, 3, 1, true}, {3, 3, 0, false}}) {
    SCOPED_TRACE(c.finished);
    storeTask(1, 10, 10, 5000, c.finished);
    const int items = ItemStore::getCount(1);
    LayerAsiaJourneyTask* task = openTask();
    EXPECT_EQ(task->rewardBox()->isVisible(), c.rewardBox);
    EXPECT_EQ(task->countText()->getString(), "10/10");
    tapCentre(task->claimButton());
    // The second tap comes before any tick, so it must find the claim already spent.
    tapCentre(task->claimButton());
    EXPECT_EQ(GameAsiaJourney::getTaskFinishCount(), c.finished + 1) << "recorded in the press, once";
    EXPECT_EQ(GameAsiaJourney::getTaskCurrentCount(), 0) << "the next task is drawn at once";
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice) << "the rewards are stored with the claim";
    EXPECT_EQ(ItemStore::getCount(1), items + c.extraItems);
    EXPECT_EQ(task->countText()->getString(), "10/10") << "the card shows the new task after its 1.5 s";
    seconds(1.6f);
    // The new task starts at progress 0, so its text cannot be 10/10 again whatever its need is.
    EXPECT_NE(task->countText()->getString(), "10/10");
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
    EXPECT_EQ(ItemStore::getCount(1), items + c.extraItems);
    task->removeFromParent();
  }
}

TEST_F(AsiaJourneyTasks, ClosingRightAfterAClaimLeavesNothingToClaim) {
  storeTask(4, 2, 2, 5000, 0);
  LayerAsiaJourneyTask* task = openTask();
  tapCentre(task->claimButton());
  // Half a second falls inside the 1.5 s wait, so the popup closes while its card still shows the
  // claimed task.
  seconds(0.5f);
  tapCentre(task->buttonWithTag(0));
  seconds(2);
  EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyTask"), nullptr);
  EXPECT_EQ(GameAsiaJourney::getTaskFinishCount(), 1);
  EXPECT_LT(GameAsiaJourney::getTaskCurrentCount(), GameAsiaJourney::getTaskNeed()) << "the new task is open";
  EXPECT_EQ(GameAsiaJourney::getDice(), 3);
}

TEST_F(AsiaJourneyTasks, AnExpiredTaskIsReplacedAndSaysSo) {
  storeTask(2, 90, 30, 0, 1);
  LayerAsiaJourneyTask* task = openTask();
  EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyTaskExpired"), nullptr);
  seconds(0.2f);
  ASSERT_NE(scene->getChildByName("LayerAsiaJourneyTaskExpired"), nullptr);
  // The margin of 5 s covers the time the ticks have used since the new task was drawn.
  EXPECT_GT(GameAsiaJourney::getTaskSecondsLeft(), GameAsiaJourney::kTaskSeconds - 5) << "a new task of 28 hours";
  EXPECT_EQ(task->countText()->getString(), "0/" + std::to_string(GameAsiaJourney::getTaskNeed()))
      << "the card shows it";
}

TEST_F(AsiaJourneyTasks, TheIconWarnsOfAnExpiredTaskAndPopsAReachedOneAtMostOnceAMinute) {
  storeTask(1, 10, 4, 0, 0);
  auto* board = GameAsiaJourney::create();
  scene->addChild(board, 0, "GameAsiaJourney");
  tick();
  auto* icon = dynamic_cast<AsiaJourneyTaskIcon*>(board->getChildByName("AsiaJourneyTaskIcon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->warning()->isVisible());
  EXPECT_EQ(icon->countText()->getColor().g, 0) << "red";

  // At 9 of 10, a single further roll reaches the need, so the pop below can only come from that
  // step.
  storeTask(1, 10, 9, 5000, 0);
  icon->refresh();
  EXPECT_FALSE(icon->warning()->isVisible());
  EXPECT_FALSE(icon->timeline()->isPlaying()) << "an open task does not pop";
  GameAsiaJourney::addTaskProgress(1, 1);
  EXPECT_TRUE(icon->timeline()->isPlaying()) << "reached: it pops";
  const int popped = icon->lastPop();
  seconds(30);
  GameAsiaJourney::addTaskProgress(1, 1);
  EXPECT_EQ(icon->lastPop(), popped) << "not again within 61 s";
  EXPECT_FALSE(icon->timeline()->isPlaying());
  // 30 s and 32 s make 62 s since the first pop, just past the 61 s limit.
  seconds(32);
  GameAsiaJourney::addTaskProgress(1, 1);
  EXPECT_GT(icon->lastPop(), popped);

  tapCentre(icon->button());
  tick();
  EXPECT_NE(scene->getChildByName("LayerAsiaJourneyTask"), nullptr) << "the popup opens over the board";
}

}  // namespace
