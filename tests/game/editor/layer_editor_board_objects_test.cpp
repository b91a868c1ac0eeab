// The editor board's objects in the turn end: the worms' spit (and a spent worm's
// colour from this board), a colour car with one level colour, counters running
// out together, and one turn end for each shot.
#include <gtest/gtest.h>

#include <string>

#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/level/level_store.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;

class EditorObjects : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    LayerGameplay::instance = nullptr;
    ASSERT_NE(build(twoRowLevel(kColumns, kRows)), nullptr);
    board_->clearAllMarks();
    board_->updateGoals();
    markSounds();
  }
  template <typename Kind>
  Kind* placeAs(BubbleTypes kind, int column, int row) {
    return dynamic_cast<Kind*>(place(kind, column, row));
  }
};

// A worm facing right spits into the first gap on its side, pushing the bubbles
// between; with no gap before the row's end it does not, and a spent worm without
// a target turns into a normal bubble of this board's next colour (no play board runs).
TEST_F(EditorObjects, WormsSpitTowardsTheGap) {
  const struct {
    const char* name;
    int wormColumn;
    int charges;
    bool gap;
    bool spits;
    bool turnsNormal;
  } cases[] = {
      {"gap on its side", 2, 3, true, true, false},
      {"at the row's end", 6, 3, false, false, false},
      {"spent, no target", 6, 0, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto* worm = placeAs<WormBubble>(BubbleTypes::Worm, c.wormColumn, 1);
    ASSERT_NE(worm, nullptr);
    worm->variant = true;
    worm->spitCounter = c.charges;
    if (c.gap) place(BubbleTypes::Empty, 5, 1);
    Bubble* next = &at(c.wormColumn + 1 < kColumns - 1 ? c.wormColumn + 1 : 0, 1);
    LevelStore::orderColors = {BubbleColors::Purple};
    EXPECT_EQ(board_->letWormsSpit(), c.spits);
    if (c.spits) {
      EXPECT_EQ(&at(4, 1), next) << "the bubble next to the worm moved one cell on";
      EXPECT_FALSE(at(3, 1).isVisible()) << "the spat bubble shows once the spit has flown";
      EXPECT_EQ(at(3, 1).kind, static_cast<int>(BubbleTypes::Normal));
      EXPECT_EQ(worm->spitCounter, 2);
      tick(45);
      EXPECT_TRUE(at(3, 1).isVisible());
    }
    EXPECT_EQ(worm->kind, static_cast<int>(c.turnsNormal ? BubbleTypes::Normal : BubbleTypes::Worm));
    if (c.turnsNormal) {
      EXPECT_EQ(worm->colour, BubbleColors::Purple) << "the editor's own next colour";
    }
    LevelStore::orderColors.clear();
    TearDown();
  }
}

// A colour car on a board of one colour keeps it after its eleven draws.
TEST_F(EditorObjects, ColourCarWithOneColour) {
  auto* car = placeAs<ColourCarBubble>(BubbleTypes::ColourCar, 3, 1);
  ASSERT_NE(car, nullptr);
  car->assignColour(BubbleColors::Red);
  board_->levelColours = {BubbleColors::Red};
  board_->advanceTurnObjects();
  EXPECT_EQ(car->color(), BubbleColors::Red);
  EXPECT_EQ(played("bd_dev_lake"), 1);
}

// Two counters running out in one turn: one sound, one drop pass, and both cells empty.
TEST_F(EditorObjects, TwoCountersOneSound) {
  for (const int column : {2, 4}) {
    auto* counter = placeAs<CounterBubble>(BubbleTypes::Counter, column, 1);
    ASSERT_NE(counter, nullptr);
    counter->armed = true;
    counter->count = 1;
  }
  const int drops = board_->dropCount;
  board_->advanceTurnObjects();
  EXPECT_EQ(played("bd_bur_sequential"), 1);
  EXPECT_EQ(board_->dropCount, drops + 1);
  EXPECT_TRUE(at(2, 1).isEmpty());
  EXPECT_TRUE(at(4, 1).isEmpty());
}

// Each automatic shot ends in one turn end, its removals and drops included.
TEST_F(EditorObjects, OneTurnEndPerShot) {
  std::string text = "M 0\nS 8/7\nL 0/20\nST 1/2/3\n";
  const int colours[] = {1, 1, 3, 3, 2, 2, 4, 4};
  for (int column = 0; column < 8; ++column) text += cell(column, kRows - 1, colours[column]);
  ASSERT_NE(build(text), nullptr);
  // The level start opens the board first.
  tick(120);
  int shots = 0;
  for (int attempt = 0; attempt < 3 && !board_->levelCompleted; ++attempt) {
    const int before = board_->shotsCounter->shotsLeft;
    LayerEditorBoard::rands.assign(20, 0);
    board_->autoAimAndShoot();
    tick(360);
    shots += before - board_->shotsCounter->shotsLeft;
    EXPECT_EQ(board_->turnEndCount, shots);
  }
  EXPECT_GE(shots, 1);
}

}  // namespace
