#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

using C = BubbleColors;

class ShooterColours : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The layer builds the first level's board; these tests set the colours themselves.
    layer_ = engine::createAutoreleased<LayerGameplay>();
    layer_->boardColours.clear();
    LevelStore::orderColors.clear();
    LayerGameplay::rands.clear();
  }
  void TearDown() override {
    LevelStore::orderColors.clear();
    LayerGameplay::rands.clear();
    EngineFixture::TearDown();
  }
  // The board's next draws, in the order given.
  static void setDraws(std::vector<int> draws) {
    std::reverse(draws.begin(), draws.end());
    LayerGameplay::rands = std::move(draws);
  }

  engine::RefPtr<LayerGameplay> layer_;
};

TEST_F(ShooterColours, RandomBoardColourCountsInAscendingColourOrder) {
  struct Case {
    std::vector<C> board;
    int draw;
    C expected;
  };
  const Case cases[] = {
      {{C::Cyan, C::Green, C::Blue}, 0, C::Green},
      {{C::Cyan, C::Green, C::Blue}, 4, C::Blue},
      {{C::Cyan, C::Green, C::Blue}, 8, C::Cyan},
      {{C::Yellow}, 123, C::Yellow},
  };
  for (const Case& c : cases) {
    layer_->boardColours = {c.board.begin(), c.board.end()};
    setDraws({c.draw, 77});
    EXPECT_EQ(layer_->randomLevelColour(), c.expected) << c.draw;
    EXPECT_EQ(LayerGameplay::rands.size(), 1u) << "one draw";
  }
}

TEST_F(ShooterColours, EmptyBoardGivesRedWithoutADraw) {
  setDraws({5});
  EXPECT_EQ(layer_->randomLevelColour(), C::Red);
  EXPECT_EQ(LayerGameplay::rands.size(), 1u);
}

TEST_F(ShooterColours, FixedQueueComesFirstAndTheRandomColourIsDrawnAnyway) {
  layer_->boardColours = {C::Green, C::Blue};
  LevelStore::orderColors = {C::Purple, C::Red};
  setDraws({1, 0, 1, 99});
  EXPECT_EQ(layer_->pickNextShooterColour(), C::Purple);
  EXPECT_EQ(LayerGameplay::rands.size(), 3u);
  EXPECT_EQ(layer_->pickNextShooterColour(), C::Red);
  EXPECT_EQ(LayerGameplay::rands.size(), 2u);
  // The queue used up, the board answers; the share of help takes a draw of its
  // own, and 99 is above the first level's threshold, so no help.
  EXPECT_EQ(layer_->pickNextShooterColour(), C::Blue);
  EXPECT_TRUE(LayerGameplay::rands.empty());
  EXPECT_TRUE(LevelStore::orderColors.empty());
}

}  // namespace
