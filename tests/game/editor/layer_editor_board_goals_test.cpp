// The editor board's goal count by mode, the cone blaster's lower half, and the
// level end: once per level, the shots left as points and coins, the score file,
// the win popup after the wait. The bonus flights themselves are the play board's
// shared rule and are tested there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/board/level_end_rules.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;
constexpr int kWinPopupSlot = 380;

class EditorGoals : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    ItemStarMeter::score = 0;
    LayerLevelHud::coinsCount = 0;
    LayerGameplay::bottomLeftBubble = -1;
    // The piggy bank runs but is bought: the level end goes to the win popup.
    setDoubleSetting("piggy_endtime", static_cast<double>(getNowSecs()) + 1000);
    setIntSetting("piggy_buy", 1);
  }
  // Rows from the top as strings of colour codes, '.' for an empty cell, in the mode.
  LayerEditorBoard* board(int mode, const std::vector<std::string>& rows, int level = kLevel) {
    std::string text = "M " + std::to_string(mode) + "\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) +
                       "\nL 0/20\nST 1/2/3\n";
    for (std::size_t row = 0; row < rows.size(); ++row)
      for (std::size_t column = 0; column < rows[row].size(); ++column)
        if (rows[row][column] != '.')
          text += cell(static_cast<int>(column), kRows - 1 - static_cast<int>(row), rows[row][column] - '0');
    return build(text, level);
  }
  void empty(int column, int row) {
    Bubble* hole = EmptyBubble::create();
    board_->boardNode->addChild(hole);
    board_->setBubbleAt(PlateIdx{column, row}, hole, true);
  }
  int popups() const {
    int n = 0;
    for (engine::Node* child : board_->getChildren()) n += dynamic_cast<LayerLevelWin*>(child) != nullptr ? 1 : 0;
    return n;
  }
  std::string scoreFile(int level) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    return files->getStringFromFile(files->getWritablePath() + levelScoreFileName(level));
  }
  // Ticks until the win popup shows; the frames it took, or -1.
  int framesToPopup(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      tick();
      if (board_->getChildByName(getNameById(kWinPopupSlot)) != nullptr) return frame;
    }
    return -1;
  }
};

// The goal and when it is met, for each mode.
TEST_F(EditorGoals, GoalByMode) {
  const struct {
    int mode;
    std::vector<std::string> rows;
    int shots;
    bool met;
  } cases[] = {
      {0, {"11"}, 5, false},
      {0, {"........"}, 5, true},
      // Every other mode counts the solid normal bubbles the same way.
      {7, {"1"}, 5, false},
      {7, {"........"}, 5, true},
      // The kind-10 mode: none on the board, or no shot left.
      {5, {"11"}, 5, true},
      {5, {"11"}, 0, true},
      // The gem mode: no gem left, whatever the bubbles.
      {2, {"11"}, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " shots " + std::to_string(c.shots));
    ASSERT_NE(board(c.mode, c.rows), nullptr);
    board_->levelCompleted = false;
    board_->shotsCounter->shotsLeft = c.shots;
    board_->updateGoals();
    EXPECT_EQ(board_->levelCompleted, c.met);
  }
}

TEST_F(EditorGoals, CountsAndHudLabel) {
  ASSERT_NE(board(0, {"1122", "3"}), nullptr);
  board_->shotsCounter->shotsLeft = 5;
  board_->hud->targetCount = -1;
  board_->updateGoals();
  EXPECT_EQ(board_->goalCount, 5);
  EXPECT_EQ(board_->gemGoalCount, 0);
  EXPECT_EQ(board_->hud->targetCount, 5);
  EXPECT_EQ(board_->levelColours.size(), 3u);
  EXPECT_EQ(board_->kindPresent[static_cast<std::size_t>(BubbleTypes::Normal)], 1);

  // The gem mode leaves the HUD's goal label alone during play: the count that
  // meets the goal does not touch it; the level end half a second later shows
  // the gems left.
  ASSERT_NE(board(2, {"1122", "3", "1"}), nullptr);
  board_->levelCompleted = false;
  board_->hud->targetCount = 77;
  board_->updateGoals();
  ASSERT_TRUE(board_->levelCompleted);
  EXPECT_EQ(board_->hud->targetCount, 77);
  tick(29);
  EXPECT_EQ(board_->hud->targetCount, 77);
  tick(2);
  EXPECT_EQ(board_->hud->targetCount, 0);
}

// A big cone blaster gives the free cells below it the tail kind at every count;
// a tail without its cone blaster becomes an empty cell at the next count.
TEST_F(EditorGoals, ConeBlasterLowerHalf) {
  ASSERT_NE(board(0, {"1111", "", "1"}), nullptr);
  board_->levelCompleted = true;
  ConeBlasterBubble* cone = ConeBlasterBubble::create();
  cone->variant = 3;
  board_->boardNode->addChild(cone);
  board_->setBubbleAt(PlateIdx{2, 0}, cone, true);
  board_->updateGoals();
  // Row 0 is even: the cells below are (1, 1) and (2, 1).
  EXPECT_EQ(at(1, 1).kind, static_cast<int>(BubbleTypes::ConeBlasterTail));
  EXPECT_EQ(at(2, 1).kind, static_cast<int>(BubbleTypes::ConeBlasterTail));
  // The rows are counted from the bottom: the tails count as present from the next count on.
  board_->updateGoals();
  EXPECT_EQ(board_->kindPresent[static_cast<std::size_t>(BubbleTypes::ConeBlasterTail)], 1);
  empty(2, 0);
  board_->updateGoals();
  EXPECT_EQ(at(1, 1).kind, static_cast<int>(BubbleTypes::Empty));
  EXPECT_EQ(at(2, 1).kind, static_cast<int>(BubbleTypes::Empty));
  EXPECT_EQ(board_->kindPresent[static_cast<std::size_t>(BubbleTypes::ConeBlasterTail)], 0);
}

// The last goal bubble goes with no shot left: no bonus, the win popup 0.5 s
// after the goal was met, the score file written; a second count starts nothing.
TEST_F(EditorGoals, LevelEndWithNoShotLeft) {
  ASSERT_NE(board(0, {"1"}), nullptr);
  board_->shotsCounter->shotsLeft = 0;
  ItemStarMeter::score = 4321;
  empty(0, 0);
  board_->updateGoals();
  board_->updateGoals();
  ASSERT_TRUE(board_->levelCompleted);
  board_->updateGoals();
  EXPECT_TRUE(board_->levelCompleted);
  EXPECT_EQ(framesToPopup(120), 30);
  EXPECT_EQ(LayerGameplay::bottomLeftBubble, 0);
  EXPECT_EQ(scoreFile(kLevel), "STARS 100/200/4321");
  EXPECT_FALSE(board_->touchBlocker->isEnabled());
  EXPECT_EQ(ItemStarMeter::score, 4321);
  tick(300);
  EXPECT_EQ(popups(), 1);
}

// A score file that cannot be written is logged; the level end goes on to the win popup.
TEST_F(EditorGoals, UnwritableScoreFileKeepsTheWin) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(engine::FileUtils::getInstance()->getWritablePath()) / levelScoreFileName(kLevel);
  fs::remove_all(file);
  // The temporary file's name is taken by a folder.
  fs::create_directories(fs::path(file.string() + ".tmp"));
  ASSERT_NE(board(0, {"1"}), nullptr);
  board_->shotsCounter->shotsLeft = 0;
  empty(0, 0);
  testing_support::LogCapture log;
  board_->updateGoals();
  EXPECT_EQ(framesToPopup(120), 30);
  EXPECT_TRUE(log.contains("could not be written")) << log.all();
  EXPECT_FALSE(fs::exists(file));
  fs::remove_all(fs::path(file.string() + ".tmp"));
}

// Each shot left is 500 points and 20 level coins; the popup follows
// shots x 0.1 + 1.1666666 s after the launch, and the counter ends at 0.
TEST_F(EditorGoals, LevelEndPaysEveryShotLeft) {
  ASSERT_NE(board(0, {"1"}), nullptr);
  board_->shotsCounter->shotsLeft = 3;
  LayerEditorBoard::rands.assign(4000, 0);
  empty(0, 0);
  board_->updateGoals();
  // 0.5 s to the level end, then 3 x 0.1 + 1.1666666 s: 30 + 88 frames.
  EXPECT_EQ(framesToPopup(400), 118);
  tick(200);
  EXPECT_EQ(ItemStarMeter::score, 3 * 500);
  EXPECT_EQ(LayerLevelHud::coinsCount, 3 * 20);
  EXPECT_EQ(board_->shotsCounter->shotsLeft, 0);
  EXPECT_EQ(LayerGameplay::bottomLeftBubble, 3);
  EXPECT_EQ(popups(), 1);
  board_->showLevelWin();
  EXPECT_EQ(popups(), 1);
}

}  // namespace
