// The editor board's level start: the board opens 1.6 s after set-up without a
// booster; the chosen boosters apply in the order items 6, 5, 4, 3 with their
// pauses; a video-won booster applies one step later and uses no item; the extra
// shots reach this board's counter; the lightning strikes only where it finds a
// bubble; the win popup shows once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/home/item_store.h"
#include "game/play/layer_level_start.h"
#include "game/play/layer_level_win.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;
constexpr int kShots = 20;
// The first step comes 1.5 + 0.1 s after the set-up on any level but the first.
constexpr int kFirstStepFrames = 96;

class EditorLevelStart : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    LayerLevelStart::isSelect = {false, false, false, false};
    LayerLevelStart::videoFinalBooster = -1;
  }
  void TearDown() override {
    LayerLevelStart::isSelect = {false, false, false, false};
    LayerLevelStart::videoFinalBooster = -1;
    EditorBoardFixture::TearDown();
  }
  // Rows of plain bubbles from the top, the top row full and the next ones too when asked.
  LayerEditorBoard* buildRows(int rows, int level = kLevel) {
    std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/" +
                       std::to_string(kShots) + "\nST 1/2/3\n";
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < kColumns - (row & 1); ++column)
        text += cell(column, kRows - 1 - row, (column + row) % 3 + 1);
    LayerEditorBoard* board = build(text, level);
    if (board != nullptr) board->touchBlocker->setEnabled(true);
    return board;
  }
  // Frames until the board opens, up to the limit.
  int framesUntilOpen(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      tick(1);
      if (!board_->touchBlocker->isEnabled()) return frame;
    }
    return -1;
  }
};

// No booster and no video booster: the first step already opens the board.
// The first level starts sooner: 0.6 + 0.1 s.
TEST_F(EditorLevelStart, NoSelectionOpensAtTheFirstStep) {
  const struct {
    int level;
    int frames;
  } cases[] = {{1, 42}, {kLevel, kFirstStepFrames}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    ASSERT_NE(buildRows(3, c.level), nullptr);
    EXPECT_EQ(framesUntilOpen(200), c.frames);
    TearDown();
  }
}

// All four chosen: items 6, 5, 4, 3 are used in that order, one step after each
// pause, and the board opens 2.0833 + 1.5 + 2.6667 + 2.2167 s and four steps of 0.1 s later.
TEST_F(EditorLevelStart, AllFourInOrder) {
  LayerLevelStart::isSelect = {true, true, true, true};
  std::array<int, 4> owned{};
  for (int item = 3; item <= 6; ++item) owned[static_cast<std::size_t>(item - 3)] = ItemStore::getCount(item);
  const auto used = [&owned](int item) {
    return owned[static_cast<std::size_t>(item - 3)] - ItemStore::getCount(item);
  };
  ASSERT_NE(buildRows(4), nullptr);
  tick(kFirstStepFrames);
  EXPECT_EQ(used(6), 1);
  EXPECT_EQ(used(5), 0);
  EXPECT_EQ(childrenNamed("LayerBubbleAdd3Boosters"), 1);
  tick(131);  // 2.0833 + 0.1 s
  EXPECT_EQ(used(5), 1);
  EXPECT_EQ(used(4), 0);
  tick(96);  // 1.5 + 0.1 s
  EXPECT_EQ(used(4), 1);
  EXPECT_EQ(used(3), 0);
  tick(166);  // 2.6667 + 0.1 s
  EXPECT_EQ(used(3), 1);
  EXPECT_EQ(childrenNamed("LayerBubbleLightning"), 1);
  const int open = framesUntilOpen(400);
  // 2.2167 + 0.1 s after the lightning.
  EXPECT_NEAR(open, 139, 1);
}

// A video booster of 4 gives the extra shots one step later without using an item,
// and they reach this board's counter; a value outside 3..6 only delays the end by one step.
TEST_F(EditorLevelStart, VideoBoosters) {
  const struct {
    int video;
    int openFrames;
    int shotsAdded;
  } cases[] = {{4, kFirstStepFrames + 6 + 166, 3}, {9, kFirstStepFrames + 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.video);
    SetUp();
    LayerLevelStart::videoFinalBooster = c.video;
    const int owned = ItemStore::getCount(4);
    ASSERT_NE(buildRows(3), nullptr);
    const int open = framesUntilOpen(600);
    EXPECT_NEAR(open, c.openFrames, 1);
    tick(240);
    EXPECT_EQ(ItemStore::getCount(4), owned);
    EXPECT_EQ(board_->shotsCounter->shotsLeft, kShots + c.shotsAdded);
    EXPECT_EQ(LayerLevelStart::videoFinalBooster, -1);
    TearDown();
  }
}

// Fewer plain bubbles than strikes: only the first strike finds one and takes
// it; the others do nothing and the board still opens.
TEST_F(EditorLevelStart, LightningWithFewerBubblesThanStrikes) {
  std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
  text += cell(3, kRows - 1, 1);
  ASSERT_NE(build(text), nullptr);
  tick(kFirstStepFrames);
  board_->playLightningBooster(3);
  EXPECT_TRUE(board_->touchBlocker->isEnabled());
  tick(120);
  EXPECT_TRUE(at(3, 0).isEmpty());
  EXPECT_EQ(childrenNamed("LayerBubbleLightning"), 0) << "the effect goes after the last strike";
}

// The win popup shows once however often it is asked for.
TEST_F(EditorLevelStart, WinPopupOnce) {
  ASSERT_NE(buildRows(1), nullptr);
  board_->showLevelWin();
  board_->showLevelWin();
  int popups = 0;
  for (engine::Node* child : board_->getChildren()) popups += dynamic_cast<LayerLevelWin*>(child) != nullptr ? 1 : 0;
  EXPECT_EQ(popups, 1);
}

}  // namespace
