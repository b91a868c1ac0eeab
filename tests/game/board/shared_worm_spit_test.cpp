// The worms' spit both boards share, case by case on a play layer and an editor
// board built from one picture, with the answers where the boards' rule values
// differ: the play board lets a worm in an odd row's outer slot spit, is heard,
// and moves the bubbles itself; the editor board leaves the move to its row layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_store.h"
#include "tests/game/board/both_boards_fixture.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

using quillow::test::Board;
using quillow::test::boardName;
using quillow::test::kBothBoards;

constexpr int kColumns = 12;
constexpr float kNear = 0.01f;

class SharedWormSpit : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    quillow::test::resetLevelLayout();
    LayerGameplay::rands.clear();
  }
  void TearDown() override {
    if (play_) play_->removeFromParent();
    play_ = nullptr;
    LayerGameplay::instance = nullptr;
    LayerGameplay::rands.clear();
    quillow::test::resetLevelLayout();
    EditorBoardFixture::TearDown();
  }

  // The picture's rows (as boardTexts reads them) and four empty rows below: the
  // editor board first, then the play layer on the same scene.
  void buildBoth(const std::vector<std::string>& picture) {
    std::vector<std::string> rows = picture;
    rows.insert(rows.end(), 4, "");
    const quillow::test::BoardTexts texts = quillow::test::boardTexts(rows);
    // The play layer starts on the level that was current before the editor's own.
    const int sampleLevel = LevelStore::getCurrentLevel();
    ASSERT_NE(build(texts.editor), nullptr);
    board_->updateGoals();
    LevelStore::setCurrentLevel(sampleLevel);
    play_ = quillow::test::addPlayLayer(*scene_, "MODE 0\n" + texts.play);
    tick(1);
    markSounds();
  }
  Bubble* at(Board board, PlateIdx cell) const {
    return board == Board::Play ? play_->bubbleAt(cell) : board_->getBubbleAt(cell);
  }
  engine::Vec2 centre(Board board, PlateIdx cell) const {
    return board == Board::Play ? play_->cellToPosition(cell) : board_->cellToPosition(cell);
  }
  template <typename B>
  B* put(Board board, PlateIdx cell, B* bubble) {
    if (board == Board::Play) {
      play_->bubbleLayer->addChild(bubble);
      play_->setBubbleAt(cell, bubble, true);
    } else {
      board_->boardNode->addChild(bubble);
      board_->setBubbleAt(cell, bubble, true);
    }
    return bubble;
  }
  WormBubble* putWorm(Board board, PlateIdx cell, bool facesRight, int spits) {
    WormBubble* worm = put(board, cell, WormBubble::create());
    worm->variant = facesRight;
    worm->spitCounter = spits;
    return worm;
  }
  // The turn's spit, on the rows the boards counted when they were built.
  bool spit(Board board) { return board == Board::Play ? play_->spitWormBubbles(0) : board_->letWormsSpit(); }
  std::vector<Bubble*> row(Board board, int r) const {
    std::vector<Bubble*> bubbles;
    for (int c = 0; c < kColumns; ++c) bubbles.push_back(at(board, {c, r}));
    return bubbles;
  }

  engine::RefPtr<LayerGameplay> play_;
};

const std::vector<std::string> kPicture = {"123123123123", "231231231231", "312312312312"};

// Which worm spits: the first empty cell on its side before the row's end or
// another worm is its target; a spent worm does not spit. The bubbles between it
// and the target move one cell away from it and a new normal bubble takes the cell next to it.
TEST_F(SharedWormSpit, AWormSpitsTowardsTheFirstGapOnItsSide) {
  struct Case {
    const char* name;
    PlateIdx worm;
    bool facesRight;
    int spits;
    PlateIdx gap;
    PlateIdx otherWorm;
    bool playSpits;
    bool editorSpits;
  };
  const Case cases[] = {
      {"a gap on its right", {0, 2}, true, 3, {6, 2}, kNoCell, true, true},
      {"a gap on its left", {8, 2}, false, 3, {3, 2}, kNoCell, true, true},
      {"no gap before the row's end", {0, 2}, true, 3, kNoCell, kNoCell, false, false},
      {"the gap behind it", {6, 2}, true, 3, {3, 2}, kNoCell, false, false},
      {"another worm before the gap", {0, 2}, true, 3, {6, 2}, {3, 2}, false, false},
      {"spent, a gap on its side", {0, 2}, true, 0, {6, 2}, kNoCell, false, false},
      {"in an odd row's outer slot", {11, 1}, false, 3, {8, 1}, kNoCell, true, false},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth(kPicture);
      WormBubble* worm = putWorm(board, c.worm, c.facesRight, c.spits);
      if (c.gap != kNoCell) put(board, c.gap, createBubbleOfKind(BubbleTypes::Empty));
      // It faces away from the first worm, so that it spits into nothing.
      if (c.otherWorm != kNoCell) putWorm(board, c.otherWorm, !c.facesRight, 3);
      const std::vector<Bubble*> before = row(board, c.worm.row);
      const bool spits = board == Board::Play ? c.playSpits : c.editorSpits;
      EXPECT_EQ(spit(board), spits);
      const std::vector<Bubble*> after = row(board, c.worm.row);
      if (!spits) {
        EXPECT_EQ(after, before) << "nothing moves";
        continue;
      }
      const int step = c.facesRight ? 1 : -1;
      const auto slot = [](int column) { return static_cast<std::size_t>(column); };
      for (int x = c.worm.column + step; x != c.gap.column; x += step)
        EXPECT_EQ(after[slot(x + step)], before[slot(x)]) << "the bubble of column " << x << " moved on";
      Bubble* spat = after[slot(c.worm.column + step)];
      EXPECT_EQ(spat->kind, static_cast<int>(BubbleTypes::Normal));
      EXPECT_EQ(spat->column, c.worm.column + step);
      EXPECT_EQ(after[slot(c.worm.column)], worm);
    }
}

// One spit as each board shows it: the play board plays the sound, moves the
// pushed bubbles and flies the spat one to their cells after the turn's delay and
// tells the worm then; the editor board only changes the slots, shows the spat
// bubble once its flight is over, and tells the worm at once.
TEST_F(SharedWormSpit, EachBoardShowsTheSpitItsOwnWay) {
  struct Case {
    Board board;
    int sounds;
    int spitsLeftAtOnce;
    bool shownAfterAFrame;
    bool atTheirCellsLater;
  };
  const Case cases[] = {{Board::Play, 1, 3, true, true}, {Board::Editor, 0, 2, false, false}};
  constexpr PlateIdx kWorm{0, 2};
  constexpr PlateIdx kSpat{1, 2};
  constexpr PlateIdx kPushed{3, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(boardName(c.board));
    buildBoth(kPicture);
    WormBubble* worm = putWorm(c.board, kWorm, true, 3);
    put(c.board, PlateIdx{3, 2}, createBubbleOfKind(BubbleTypes::Empty));
    Bubble* pushed = at(c.board, PlateIdx{2, 2});
    const engine::Vec2 pushedFrom = pushed->getPosition();
    ASSERT_TRUE(spit(c.board));
    Bubble* spat = at(c.board, kSpat);
    ASSERT_EQ(at(c.board, kPushed), pushed);
    EXPECT_EQ(played("bd_mat_address_of"), c.sounds);
    EXPECT_EQ(worm->spitCounter, c.spitsLeftAtOnce);
    EXPECT_FALSE(spat->isVisible());
    EXPECT_EQ(spat->getPosition(), worm->getPosition()) << "it starts at the worm";
    tick(1);
    EXPECT_EQ(spat->isVisible(), c.shownAfterAFrame);
    EXPECT_EQ(worm->spitCounter, 2) << "the worm has spent one spit";
    tick(40);
    EXPECT_EQ(spat->isVisible(), c.shownAfterAFrame) << "the editor's still flies";
    tick(5);
    EXPECT_TRUE(spat->isVisible()) << "its flight of 0.73 s is over";
    tick(10);
    EXPECT_EQ(spat->getPosition().distance(centre(c.board, kSpat)) < kNear, c.atTheirCellsLater);
    EXPECT_EQ(pushed->getPosition().distance(centre(c.board, kPushed)) < kNear, c.atTheirCellsLater);
    if (!c.atTheirCellsLater) {
      EXPECT_EQ(spat->getPosition(), worm->getPosition()) << "the row layout moves it";
      EXPECT_EQ(pushed->getPosition(), pushedFrom);
    }
  }
}

}  // namespace
