#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "tests/support/log_capture.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::checkBoardInvariant;

// Twelve columns of rows of codes: "1" a red bubble, "0" an empty cell; each row filled up with red.
std::string rowsText(const std::vector<std::string>& rows, int emptyRows) {
  std::string text;
  for (const std::string& row : rows) {
    std::string line = row;
    int cells = static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != ' '; }));
    for (; cells < 12; ++cells) line += line.empty() ? "1" : " 1";
    text += line + "\n";
  }
  for (int r = 0; r < emptyRows; ++r) text += "0 0 0 0 0 0 0 0 0 0 0 0\n";
  return text;
}

class WingedFlight : public quillow::test::PlayBoardFixture {
 protected:
  Bubble* winged(int column, int row) {
    Bubble* bubble = place(column, row, NormalBubble::create(C::Blue));
    bubble->setAttachment(BubbleAttachment::GoldenBeetles, true);
    bubble->refresh();
    return bubble;
  }
  std::string check() { return checkBoardInvariant(*play_, layer_.get()); }
};

// Column 0 is open from the free row below the bubbles up to the top; the
// winged bubble in it flies through the free cell above it into the top cell.
TEST_F(WingedFlight, FliesIntoTheHighestFreeCellItReaches) {
  buildPlayBoard(rowsText({"0", "0", "1"}, 2));
  Bubble* mover = winged(0, 2);
  const engine::Vec2 start = mover->getPosition();
  testing_support::LogCapture log;

  const float wait = play_->flyWingedBubbles();

  EXPECT_FLOAT_EQ(wait, 3 * 0.08f) << "the route (1, 0) and (0, 0), plus one";
  EXPECT_TRUE(log.contains("############0")) << log.all();
  EXPECT_TRUE(log.contains("path end##########0")) << log.all();
  EXPECT_EQ(play_->bubbleAt(PlateIdx{0, 0}), mover) << "stored at the end at once";
  EXPECT_TRUE(cell(0, 2).isEmpty());
  EXPECT_EQ(mover->getPosition(), start) << "it flies from where it was";
  ASSERT_NE(mover->beetlesAnimation, nullptr);
  EXPECT_EQ(mover->beetlesAnimation->getCurrentAnimationName(), "fly_go");
  tick(frames(2 * 0.06f));
  EXPECT_EQ(mover->getPosition(), play_->cellToPosition(PlateIdx{0, 0}));
  EXPECT_EQ(mover->beetlesAnimation->getCurrentAnimationName(), "fly_end");
  tick(frames(wait));
  EXPECT_EQ(check(), "");
  for (const BubbleRow& row : play_->grid)
    for (const engine::RefPtr<Bubble>& bubble : row) EXPECT_LT(bubble->markDelay, 0) << "the depth marks are cleared";
}

// Already the highest: the only free cells of its open column lie below it.
TEST_F(WingedFlight, OneAlreadyHighestStays) {
  buildPlayBoard(rowsText({"1", "0", "0"}, 2));
  Bubble* mover = winged(0, 0);
  EXPECT_FLOAT_EQ(play_->flyWingedBubbles(), 0);
  EXPECT_EQ(play_->bubbleAt(PlateIdx{0, 0}), mover);
  tick(2);
  EXPECT_EQ(check(), "");
}

// Held back by the drop and walled in by red bubbles: the free top cell of the
// open column 0 is its target, but no path leads there.
TEST_F(WingedFlight, OneWithoutAPathStays) {
  buildPlayBoard(rowsText({"0", "0", "0", "0", "0"}, 2));
  Bubble* mover = winged(5, 2);
  play_->looseWingedBubbles.push_back(engine::RefPtr<Bubble>(mover));
  testing_support::LogCapture log;
  EXPECT_FLOAT_EQ(play_->flyWingedBubbles(), 0);
  EXPECT_TRUE(log.contains("############0")) << log.all();
  EXPECT_FALSE(log.contains("path end")) << log.all();
  EXPECT_EQ(play_->bubbleAt(PlateIdx{5, 2}), mover);
  EXPECT_TRUE(play_->looseWingedBubbles.empty());
  tick(2);
  EXPECT_EQ(check(), "");
}

// Both movers sit in the open column; the lower one was found last, so it flies
// first and takes the top cell, and the upper one takes the free cell left over.
TEST_F(WingedFlight, MoversTakeTheirCellsInMoverOrder) {
  buildPlayBoard(rowsText({"0", "0", "1", "1"}, 2));
  Bubble* upper = winged(0, 2);
  Bubble* lower = winged(0, 3);

  EXPECT_FLOAT_EQ(play_->flyWingedBubbles(), 4 * 0.08f);
  EXPECT_EQ(play_->bubbleAt(PlateIdx{0, 0}), lower);
  EXPECT_EQ(play_->bubbleAt(PlateIdx{0, 1}), upper);
  EXPECT_TRUE(cell(0, 2).isEmpty());
  EXPECT_TRUE(cell(0, 3).isEmpty());
  tick(frames(4 * 0.08f) + 1);
  EXPECT_EQ(upper->getPosition(), play_->cellToPosition(PlateIdx{0, 1}));
  EXPECT_EQ(lower->getPosition(), play_->cellToPosition(PlateIdx{0, 0}));
  EXPECT_EQ(check(), "");
}

class Elves : public WingedFlight {
 protected:
  void TearDown() override {
    LevelStore::defeatData = DefeatData{};
    WingedFlight::TearDown();
  }
  engine::Node* addElf() {
    engine::Node* elf = engine::Node::create();
    play_->effectLayer->addChild(elf);
    play_->pendingElves.push_back(engine::RefPtr<engine::Node>(elf));
    return elf;
  }
};

// The elf's target is a plain bubble of the one red group; the group goes
// only when the target lies above the board's origin.
TEST_F(Elves, TargetAboveTheBoardOriginLosesItsGroup) {
  buildPlayBoard(rowsText({"1 1 1 0 0 0 0 0 0 0 0 0"}, 3));
  engine::RefPtr<engine::Node> elf(addElf());

  play_->launchElves();
  EXPECT_TRUE(play_->pendingElves.empty());
  tick(frames(25.0f / 60.0f));
  EXPECT_EQ(soundsOf("bd_lon_icecream"), 1u);
  EXPECT_EQ(elf->getPosition().y, cell(0, 0).getPosition().y) << "it flew to the row of its target";
  tick(frames(0.5f));
  EXPECT_EQ(elf->getParent(), nullptr) << "the elf goes after its hit";
  tick(frames(1.5f));
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(cell(c, 0).isEmpty()) << c;
  EXPECT_EQ(check(), "");
}

TEST_F(Elves, TargetAtOrBelowTheBoardOriginFliesAndRemovesNothing) {
  buildPlayBoard(rowsText({"1 1 1 0 0 0 0 0 0 0 0 0"}, 3));
  for (int c = 0; c < 3; ++c) cell(c, 0).setPosition(engine::Vec2{cell(c, 0).getPosition().x, 0});
  engine::RefPtr<engine::Node> elf(addElf());

  play_->launchElves();
  tick(frames(25.0f / 60.0f));
  EXPECT_EQ(soundsOf("bd_lon_icecream"), 1u);
  EXPECT_EQ(elf->getPosition().y, 0);
  tick(frames(2.0f));
  EXPECT_EQ(elf->getParent(), nullptr);
  for (int c = 0; c < 3; ++c) EXPECT_FALSE(cell(c, 0).isEmpty()) << c;
}

TEST_F(Elves, WithoutATargetTheElfGoesAndTheTurnEndsAtOnce) {
  buildPlayBoard(rowsText({"0 0 0 0 0 0 0 0 0 0 0 0"}, 3));
  engine::RefPtr<engine::Node> elf(addElf());
  play_->launchElves();
  EXPECT_EQ(elf->getParent(), nullptr);
  EXPECT_TRUE(play_->pendingElves.empty());
  EXPECT_EQ(soundsOf("bd_lon_icecream"), 0u);
}

// In mode 4 every elf hits the boss; the hit that takes its last point wins the level, once.
TEST_F(Elves, TheLastBossHitWinsTheLevelOnce) {
  buildPlayBoard(rowsText({"1", "1"}, 3), BoardState::kModeVillainStart);
  BossBubble* boss = place(5, 1, BossBubble::create());
  LevelStore::defeatData.bossPos = GridPoint{5, 1};
  LevelStore::defeatData.bl = 2;
  addElf();
  addElf();
  addElf();

  play_->launchElves();
  tick(frames(25.0f / 60.0f));
  EXPECT_EQ(soundsOf("bd_cre_tag"), 3u);
  EXPECT_EQ(LevelStore::defeatData.bl, 0) << "no point below zero";
  EXPECT_EQ(play_->hud->targetCount, 0);
  tick(frames(0.54f));
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  ASSERT_NE(boss->bossSkeleton, nullptr);

  // Elves that come after the win hit nothing and end nothing again.
  addElf();
  play_->launchElves();
  tick(frames(2.0f));
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
}

}  // namespace
