// The magic pair's event screen: the stage path drawn from the stored stage,
// the finish sequence of a won stage with its chests, and its buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/loading_bar.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "tests/support/content_fixture.h"

namespace {

// Rounds to the nearest frame at 60 a second, so 5.85 s gives 351 frames.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Each test stores a stage and its won flag, creates the screen from them, then compares
// timelines, bar and coins as time passes. A won stage is settled when the screen is created, and
// the animation after it only shows the result.
class MagicPairScreen : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The cached end of the run is static, so it is dropped before and after each test.
    LayerMagicPair::endTime = -1;
    scene = runScene();
  }
  void TearDown() override {
    LayerMagicPair::endTime = -1;
    ContentFixture::TearDown();
  }
  // Both settings must be written before create, which reads them and pays out a won stage. No
  // frame passes here, so a test can check what creation alone has done.
  LayerMagicPair* open(int stage, bool finished) {
    setIntSetting(kMagicPairStageKey, stage);
    LayerMagicPair::setStageFinished(finished);
    LayerMagicPair* screen = LayerMagicPair::create();
    scene->addChild(screen, 0, getNameById(LayerMagicPair::kScreenSlot));
    return screen;
  }
  // A missing or different bar gives -1, a value no expected percentage has, so the comparison
  // fails instead of crashing.
  static float bar(LayerMagicPair* screen) {
    auto* loading = dynamic_cast<engine::ui::LoadingBar*>(screen->bar);
    return loading ? loading->getPercent() : -1;
  }
  static int chestCount() { return ItemStore::getCount(0) + ItemStore::getCount(1); }
  engine::Scene* scene = nullptr;
};

TEST_F(MagicPairScreen, ChestsOpenBehindTheCurrentStage) {
  // Current stage c → chests open (frame 40).
  const struct {
    int stage;
    int open;
  } cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}};
  // A chest stands after every second stage, so (stage - 1) / 2 of them are open: stage 5 gives 2
  // and stage 8 gives 3. The last one can't show as open here, since no stage follows 8.
  for (const auto& c : cases) {
    LayerMagicPair* screen = open(c.stage, false);
    ASSERT_NE(screen->chestTimelines[0], nullptr);
    for (int k = 0; k < LayerMagicPair::kChests; ++k)
      EXPECT_EQ(screen->chestTimelines[static_cast<std::size_t>(k)]->getCurrentFrame(), k < c.open ? 40 : 0)
          << "stage " << c.stage << " chest " << k;
    // Points count from 0 and stages from 1. At stage 3 points 0 and 1 are done, as 1 and 2 are
    // below 3.
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(screen->stageTimelines[static_cast<std::size_t>(i)]->getCurrentFrame(), i + 1 < c.stage ? 40 : 0)
          << "stage " << c.stage << " point " << i;
    screen->removeFromParent();
  }
}

TEST_F(MagicPairScreen, FinishSequence) {
  struct Case {
    int stage;
    int nextStage;
    float barAfterStep;  // right after the finish step
    float barAtEnd;
    int coins;
    bool restart;
  };
  // Even stages end at a chest: the bar stops before it and moves on after the popup, 22 then 30
  // for stage 2. Odd stages run straight to the end value. Stage 8 has no successor, so it stays
  // stored and the restart popup appears.
  const Case cases[] = {
      {1, 2, 5, 13, 0, false},
      {2, 3, 22, 30, 3000, false},
      {7, 8, 80, 89, 0, false},
      {8, 8, 100, 100, 10000, true},
  };
  for (const Case& c : cases) {
    // Read before open, because the chest's coins are added while the screen is being created.
    const int coinsBefore = ItemCoins::getCoins();
    LayerMagicPair* screen = open(c.stage, true);
    ASSERT_NE(screen->playButton, nullptr);
    EXPECT_FALSE(screen->playButton->isEnabled()) << "play waits for the sequence";
    EXPECT_EQ(LayerMagicPair::getStage(), c.nextStage) << "stored as the screen finds the stage won";
    EXPECT_FALSE(LayerMagicPair::isStageFinished());
    EXPECT_EQ(ItemCoins::getCoins() - coinsBefore, c.coins) << "the chest with the stage";
    tick(frames(1.0f) + 1);
    EXPECT_FALSE(LayerMagicPair::isStageFinished() && c.stage % 2 == 1) << c.stage;
    // Brings the total to 92 frames, just past 1.5 s, when the bar's first run is over.
    tick(frames(0.5f) + 1);
    if (c.stage % 2 == 1) {
      EXPECT_FLOAT_EQ(bar(screen), c.barAtEnd) << c.stage;
      EXPECT_EQ(LayerMagicPair::getStage(), c.nextStage);
      EXPECT_TRUE(screen->playButton->isEnabled());
    } else {
      EXPECT_FLOAT_EQ(bar(screen), c.barAfterStep) << "the bar waits at the chest, stage " << c.stage;
      tick(frames(0.5f) + 1);
      EXPECT_EQ(LayerMagicPair::getStage(), c.nextStage);
      EXPECT_FALSE(LayerMagicPair::isStageFinished());
      EXPECT_EQ(ItemCoins::getCoins() - coinsBefore, c.coins) << "the chest's popup only shows its items";
      // Waits out the chest's popup and the bar's last stretch: 351 frames and two to spare. The
      // coins are compared again to show that the popup pays nothing of its own.
      tick(frames(5.35f + 0.5f) + 2);
      EXPECT_EQ(ItemCoins::getCoins() - coinsBefore, c.coins) << c.stage;
      EXPECT_FLOAT_EQ(bar(screen), c.barAtEnd) << c.stage;
      EXPECT_EQ(scene->getChildByName("LayerMagicPairRestart") != nullptr, c.restart) << c.stage;
      EXPECT_TRUE(screen->playButton->isEnabled());
    }
    screen->removeFromParent();
    // The restart popup hangs on the scene and not on the screen, so it has to be removed
    // separately.
    if (engine::Node* restart = scene->getChildByName("LayerMagicPairRestart")) restart->removeFromParent();
  }
}

TEST_F(MagicPairScreen, ChestContents) {
  // One item of chests 1 and 4 may differ from call to call, so the test asks several times and
  // checks a range: 0 or 1 for the first chest, 2 to 5 for the last.
  for (int round = 0; round < 6; ++round) {
    const auto first = LayerMagicPair::chestContents(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (std::pair<GameItem, int>{ItemStore::kCoins, 3000}));
    EXPECT_TRUE(first[1].first == 0 || first[1].first == 1);
    const auto last = LayerMagicPair::chestContents(4);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_GE(last[2].first, 2);
    EXPECT_LE(last[2].first, 5);
  }
  EXPECT_EQ(LayerMagicPair::chestContents(2)[1], (std::pair<GameItem, int>{5, 2}));
  EXPECT_EQ(LayerMagicPair::chestContents(3)[1], (std::pair<GameItem, int>{1, 1}));
  // Chests count from 1, and number 0 gives an empty list.
  EXPECT_TRUE(LayerMagicPair::chestContents(0).empty());
}

TEST_F(MagicPairScreen, ClosedBeforeTheChestKeepsTheStageAndTheChestOnce) {
  // With 0 s no frame runs at all before the screen is removed. With 1.5 s the sequence is cut off
  // after 90 frames.
  for (float goneAfter : {0.0f, 1.5f}) {
    SCOPED_TRACE(goneAfter);
    setIntSetting(kMagicPairStageKey, 2);
    const int coinsBefore = ItemCoins::getCoins();
    LayerMagicPair* screen = open(2, true);
    tick(frames(goneAfter));  // at 1.5 s the bar runs to the chest
    screen->removeFromParent();
    // Time runs on without the screen, so a step it had left behind would still change the stage
    // or the coins before the checks.
    tick(frames(2.0f));
    EXPECT_FALSE(LayerMagicPair::isStageFinished());
    EXPECT_EQ(LayerMagicPair::getStage(), 3);
    EXPECT_EQ(ItemCoins::getCoins() - coinsBefore, 3000) << "stored when the screen found the stage won";
    // A screen opened again shows the next stage and pays nothing more.
    scene->addChild(LayerMagicPair::create(), 0, getNameById(LayerMagicPair::kScreenSlot));
    // Eight seconds are longer than a whole finish sequence with its chest, so a second payment
    // would have shown by now.
    tick(frames(8.0f));
    EXPECT_EQ(LayerMagicPair::getStage(), 3);
    EXPECT_EQ(ItemCoins::getCoins() - coinsBefore, 3000) << "the chest comes once";
    if (engine::Node* again = scene->getChildByName(getNameById(LayerMagicPair::kScreenSlot)))
      again->removeFromParent();
  }
}

TEST_F(MagicPairScreen, PlayPaysOrOpensTheShop) {
  struct Case {
    const char* what;
    int tickets;
    bool board;
    int ticketsAfter;
  };
  // Stage 1 costs 30 tickets. A refused play writes nothing back, so -5 stays stored as it is even
  // though it counts as 0.
  const Case cases[] = {
      {"exactly the cost", 30, true, 0},
      {"one short", 29, false, 29},
      {"a negative count reads 0", -5, false, -5},
  };
  for (const Case& c : cases) {
    setIntSetting(kMagicPairTicketsKey, c.tickets);
    LayerMagicPair* screen = open(1, false);
    tapCentre(screen->playButton);
    // The fallback of 99 is none of the expected counts, so a lost setting can't pass.
    EXPECT_EQ(getIntSetting(kMagicPairTicketsKey, 99), c.ticketsAfter) << c.what;
    EXPECT_EQ(scene->getChildByName("LayerMagicPairShop") != nullptr, !c.board) << c.what;
    // The swap from screen to board takes time. When play is refused, the same wait shows that the
    // screen is still there.
    tick(frames(3.4f));
    EXPECT_EQ(scene->getChildByName(getNameById(LayerMagicPair::kBoardSlot)) != nullptr, c.board) << c.what;
    EXPECT_EQ(scene->getChildByName(getNameById(LayerMagicPair::kScreenSlot)) == nullptr, c.board) << c.what;
    scene->removeAllChildren();
  }
}

}  // namespace
