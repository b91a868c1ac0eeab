// The win-streak item: its goal's layout, the wins that fill it from the last
// step back and the reward drop that starts a new goal.
#include "game/home/item_win_streak.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "tests/support/content_fixture.h"

namespace {

std::string frameOf(const engine::Node* node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite ? sprite->getSpriteFrameName() : "<none>";
}

// Gives the tests a fixed goal with empty slots, since resetStreak() would choose the steps and
// the reward at random.
class WinStreak : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
    holder = createSlotLayout(926);
    ASSERT_NE(holder, nullptr);
    scene->addChild(holder);
    streak = ItemWinStreak::create();
    streak->bindNode(holder, scene);
    // A goal of four steps with reward picture 2.
    streak->steps = 4;
    // Kinds count from 0 and reward pictures from 1, so kind 1 shows reward2.png. Both fields are
    // set before startStreak(), which lays the goal out from them.
    streak->rewardKind = 1;
    streak->startStreak();
  }
  engine::Scene* scene = nullptr;
  engine::Node* holder = nullptr;
  ItemWinStreak* streak = nullptr;
};

TEST_F(WinStreak, GoalShowsItsStepsAShorterBarAndItsReward) {
  ASSERT_NE(streak->bar(), nullptr);
  ASSERT_GT(streak->pitch(), 0);
  // Four steps leave the bar two pitches shorter than its full width.
  EXPECT_FLOAT_EQ(streak->bar()->getContentSize().width,
                  streak->fullBarSize().width - 2.0f * static_cast<float>(streak->pitch()));
  for (int i = 0; i < ItemWinStreak::kMaxSteps; ++i) {
    EXPECT_EQ(streak->stepNode(i)->isVisible(), i < 4) << i;
    EXPECT_FALSE(streak->stepPicture(i)->isVisible()) << i;
    EXPECT_FALSE(streak->doneSign(i)->isVisible()) << i;
  }
  EXPECT_EQ(frameOf(streak->rewardPicture()), "background/rollerskating/reward2.png");
}

TEST_F(WinStreak, WinsFillFromTheLastStepAndTheLastDropsTheReward) {
  // Wins fill from the highest step down: the first of four lands in slot 3, the last in slot 0.
  const int filledStep[] = {3, 2, 1, 0};
  // addWin returns true for the win that leaves exactly one step open, here the third of four; the
  // win that completes the goal returns false again.
  const bool oneMissing[] = {false, false, true, false};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(streak->addWin(0), oneMissing[n]) << n;
    EXPECT_EQ(streak->slots[static_cast<std::size_t>(filledStep[n])], 1) << n;
    EXPECT_TRUE(streak->stepPicture(filledStep[n])->isVisible()) << n;
    EXPECT_EQ(frameOf(streak->stepPicture(filledStep[n])), "background/rollerskating/type1.png") << n;
  }
  EXPECT_EQ(streak->progress, 4);
  // After 20 ticks the finished goal still waits with its reward hidden, after 80 the new goal is
  // set, and after 110 its reward picture rests at (0, 0).
  tick(20);
  EXPECT_FALSE(streak->rewardPicture()->isVisible()) << "hidden while it waits to drop";
  tick(60);
  EXPECT_EQ(streak->progress, 0) << "a new goal after the wait";
  EXPECT_GE(streak->steps, 4);
  EXPECT_LE(streak->steps, 6);
  for (int slot : streak->slots) EXPECT_EQ(slot, 0);
  tick(30);
  EXPECT_TRUE(streak->rewardPicture()->isVisible());
  EXPECT_EQ(streak->rewardPicture()->getPosition(), engine::Vec2(0, 0));
}

// The number stored in a slot names the picture and is not simply the kind plus one: kind 0 is
// stored as 1, but kind 5 as 7.
TEST_F(WinStreak, KindFiveShowsTheSeventhPicture) {
  streak->addWin(5);
  EXPECT_EQ(streak->slots[3], 7);
  EXPECT_EQ(frameOf(streak->stepPicture(3)), "background/rollerskating/type7.png");
}

TEST_F(WinStreak, HiddenHolderTakesNoWin) {
  // Hidden after binding, so addWin has to look at the visibility when the win arrives.
  holder->setVisible(false);
  EXPECT_FALSE(streak->addWin(0));
  EXPECT_EQ(streak->progress, 0);
  for (int slot : streak->slots) EXPECT_EQ(slot, 0);
}

TEST_F(WinStreak, RemovingEmptiesTheLastFilledStep) {
  streak->addWin(0);
  streak->addWin(1);
  // Slot 2 was filled by the win of kind 1 and is still the one emptied, so the argument 0 does
  // not choose which win goes.
  streak->removeWin(0);
  EXPECT_EQ(streak->progress, 1);
  EXPECT_EQ(streak->slots[2], 0);
  EXPECT_EQ(streak->slots[3], 1);
  streak->removeWin(0);
  // Progress is already 0 before this call and must stay there, not turn negative.
  streak->removeWin(0);
  EXPECT_EQ(streak->progress, 0);
}

TEST_F(WinStreak, NewGoalsKeepTheirStepRangePerReward) {
  // Goals are random, so many are rolled. Reward kinds 0 and 1 take 4 or 5 steps, kind 2 takes 5
  // or 6.
  for (int i = 0; i < 200; ++i) {
    streak->resetStreak();
    ASSERT_GE(streak->rewardKind, 0);
    ASSERT_LE(streak->rewardKind, 2);
    const int base = streak->rewardKind == 2 ? 5 : 4;
    EXPECT_TRUE(streak->steps == base || streak->steps == base + 1) << streak->rewardKind << " " << streak->steps;
  }
}

}  // namespace
