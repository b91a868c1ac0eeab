/*
 * Checks what a play board consists of once it is built: spare empty rows, the park mode's extras,
 * the shooter bubbles, linked outlines and the bubble a boss throws. The first fixture works on a
 * bare board state, while the second writes a level asset, selects that level and lets the layer
 * build itself from it. Expected looks and draws are steered through static state in the layer and
 * the level store, which outlives a test and so has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "game/play/node_shots_counter.h"
#include "game/core/settings.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/board_fixture.h"

namespace {

using quillow::test::BoardFixture;
using quillow::test::checkBoardInvariant;

class EmptyRows : public BoardFixture {};

// Each of the last two rows that holds a bubble asks for one new row. In the second case both "0 1
// 1" and "1 0 0" hold some, giving 2; in the third both are empty, giving 0 although the top row
// is full.
TEST_F(EmptyRows, OneNewRowPerFilledRowOfTheLastTwo) {
  struct Case {
    std::string level;
    int added;
  };
  const Case cases[] = {
      // One stone in the last row, the row above it empty.
      {"1 1 1 1 1 1\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n", 1},
      {"1 1 1 1 1 1\n0 1 1 0 0 0\n1 0 0 0 0 0\n", 2},
      {"1 1 1 1 1 1\n0 0 0 0 0 0\n0 0 0 0 0 0\n", 0},
      // Only the odd row's outer slot holds a bubble: every slot counts.
      {"1 1 1 1 1 1\n0 0 0 0 0 2\n0 0 0 0 0 0\n", 1},
  };
  for (const Case& c : cases) {
    buildBoard(c.level);
    // Applies to the first case alone: the fourth also expects one row, but its text contains a
    // '2'. The stone goes into the last row because the level text itself has nothing there.
    if (c.added == 1 && c.level.find('2') == std::string::npos) put(3, board_.rowCount - 1, StoneBubble::create());
    const int rows = board_.rowCount;
    // The count is taken once, before the loop. Every append changes which two rows are last, so
    // asking again inside the loop would answer for a different board.
    const int added = board_.emptyRowsNeeded();
    for (int i = 0; i < added; ++i) board_.appendEmptyRow(layer_.get());
    EXPECT_EQ(board_.rowCount - rows, c.added) << c.level;
    EXPECT_EQ(checkBoardInvariant(board_, layer_.get()), "") << c.level;
    // The last row has to consist of real empty bubbles standing at their cell positions, not of
    // missing entries. In the case that appends nothing, the level's own empty last row goes
    // through the same check.
    for (int column = 0; column < board_.columnCount; ++column) {
      const PlateIdx cell{column, board_.rowCount - 1};
      EXPECT_TRUE(board_.bubbleAt(cell)->isEmpty());
      EXPECT_EQ(board_.bubbleAt(cell)->getPosition(), board_.cellToPosition(cell));
    }
  }
  BoardState none;
  EXPECT_EQ(none.emptyRowsNeeded(), 1) << "a board without rows gets its first";
}

class BoardBuild : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    setIntSetting("a_test_bubble", 0);
    scene_ = runScene();
  }
  // The layer and scene references go first, while the engine set up by the base class still
  // exists. The statics cleared next would otherwise carry one test's boss cells, palette or draws
  // into the next.
  void TearDown() override {
    layer_ = nullptr;
    scene_ = nullptr;
    LevelStore::defeatData = DefeatData{};
    LevelStore::randomColors.clear();
    LayerGameplay::rands.clear();
    quillow::test::resetLevelLayout();
    AssetFixture::TearDown();
  }
  // Builds the layer for a level given as plain text. The decoder also encodes, being its own
  // inverse, so the asset ends up in stored form; it must be written before the layer is created,
  // since creation reads it. Returns null if creation fails; otherwise the pointer is borrowed,
  // with layer_ holding the reference.
  LayerGameplay* start(int level, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);
    writeAsset("holiday/topic_" + std::to_string(level) + ".data", std::string(bytes.begin(), bytes.end()));
    LevelStore::setCurrentLevel(level);
    layer_ = engine::createAutoreleased<LayerGameplay>();
    if (layer_) scene_->addChild(layer_.get());
    return layer_.get();
  }
  // A seed whose first draw gives d mod 100.
  static unsigned int seedFor(int d) {
    // Tries seeds in turn until the first draw fits. The search leaves the generator one draw past
    // that seed, so the caller has to seed again with the result. A remainder that never turns up
    // fails the test and gives 0.
    for (unsigned int seed = 1; seed < 100000; ++seed) {
      engine::Random::seed(seed);
      if (engine::Random::next() % 100 == d) return seed;
    }
    ADD_FAILURE() << "no seed for " << d;
    return 0;
  }

  engine::RefPtr<engine::Scene> scene_;
  engine::RefPtr<LayerGameplay> layer_;
};

TEST_F(BoardBuild, ParkModeAddsSixEmptyRowsAndTheParkTibbo) {
  std::string text = "MODE 1\n";
  for (int r = 0; r < 9; ++r) text += "1 1 2 2 3 3 1 1 2 2 3 3\n";
  ASSERT_NE(start(2, text), nullptr);
  EXPECT_GE(layer_->rowCount, 15);
  EXPECT_EQ(layer_->rowCount, 9 + 2 + 6) << "two filled rows at the bottom, then six";
  EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
  ASSERT_TRUE(layer_->parkTibboNode);
  // Rows 0 to 8 are filled, which makes row 9 the first free one; column 5 is the left one of the
  // two middle columns among 0 to 11.
  EXPECT_EQ(layer_->parkTibboNode->getPosition(), (engine::Vec2{360, 450}));
  // The tibbo aims at the highest free row it can reach, just under the bubbles, in the middle.
  EXPECT_EQ(layer_->parkTarget, (PlateIdx{5, 9}));
  // The marks used as the path's distance field are cleared again.
  for (const BubbleRow& row : layer_->grid)
    for (const auto& bubble : row) EXPECT_EQ(bubble->markDelay, -1.0f);
  // The park board hangs lower by up to five rows while few are filled.
  EXPECT_LT(layer_->cellToPosition(PlateIdx{0, 0}).y,
            1280 - 75 - layer_->cellWidth / 2 - 0.5f * static_cast<float>(layer_->rowPitch()));
}

TEST_F(BoardBuild, OtherModesHaveNoParkTibbo) {
  ASSERT_NE(start(2, "MODE 0\n1 1 2 2 3 3 1 1 2 2 3 3\n"), nullptr);
  EXPECT_FALSE(layer_->parkTibboNode);
  // The count stays at the single row of the text: the extra rows of the park mode are not added
  // here.
  EXPECT_EQ(layer_->rowCount, 1);
}

TEST_F(BoardBuild, ShooterBubblesWaitInvisibleOnTheirSlots) {
  LevelStore::bottomBubbleCounts = 0;
  // Level 2's first bubble guide nudges the shooter bubbles' scale; it was seen already.
  setIntSetting("bubble_guide", 1);
  ASSERT_NE(start(2, "MODE 0\n1 1 2 2 3 3 1 1 2 2 3 3\n"), nullptr);
  ASSERT_EQ(LayerGameplay::bottomBubblePoses.size(), 3u);
  ASSERT_EQ(layer_->shooterBubbles.size(), 2u);
  // The bubbles already stand at their poses with scale 0, so it is the scale and not the visible
  // flag or the position that hides them.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(layer_->shooterBubbles[i]->getScaleX(), 0.0f) << i;
    EXPECT_EQ(layer_->shooterBubbles[i]->getPosition(), LayerGameplay::bottomBubblePoses[i]) << i;
  }
  ASSERT_TRUE(layer_->shooterRingTimeline);
  EXPECT_EQ(layer_->shooterRingTimeline->getCurrentFrame(), 52);
  ASSERT_TRUE(layer_->shooterQueueOrnament);
  EXPECT_EQ(layer_->shooterQueueOrnament->getParent(), layer_->shooterBubbles[0].get());
  // The level start pops the current one in (1/3 s after its wait); this level
  // gives no shots, so the next one is not shown.
  ASSERT_LT(layer_->shotsCounter->shotsLeft, 2);
  // At 60 frames a second the 1/3 s pop takes 20 frames, and 21 leaves one to spare after the 91
  // frames of waiting.
  tick(91 + 21);
  EXPECT_FLOAT_EQ(layer_->shooterBubbles[0]->getScaleX(), layer_->bubbleScale);
  EXPECT_FLOAT_EQ(layer_->shooterBubbles[1]->getScaleX(), 0.0f);
}

// Which pieces of a linked bubble's outline show.
std::vector<bool> shownPieces(const LinkedBubble& linked) {
  // The order is fixed, ring pieces before centre pieces, so two bubbles can be compared entry by
  // entry. A piece that was never made counts as hidden.
  std::vector<bool> shown;
  for (const auto& piece : linked.ringPiecesA) shown.push_back(piece && piece->isVisible());
  for (const auto& piece : linked.centrePieces) shown.push_back(piece && piece->isVisible());
  return shown;
}

// The expected outline comes from a second bubble that is told its links directly, so the test
// needs no list of which pieces belong to which link. In the last case (4, 0) lies up-right and
// (4, 1) right of the bubble, which sets the second and fourth flags.
TEST_F(BoardBuild, LinkedBubblesJoinTheirLinkedNeighbours) {
  ASSERT_NE(start(2, "MODE 0\n1 1 2 2 3 3 1 1 2 2 3 3\n0 0 0 0 0 0 0 0 0 0 0 0\n"), nullptr);
  // On the odd row 1, cell (3, 1) touches (3, 0) up-left and (4, 0) up-right.
  struct Case {
    std::vector<PlateIdx> others;
    LinkedBubble::Links links;  // left, right, up-left, up-right, down-left, down-right
  };
  const Case cases[] = {
      {{}, {false, false, false, false, false, false}},
      {{{3, 0}}, {false, false, true, false, false, false}},
      {{{4, 0}, {4, 1}}, {false, true, false, true, false, false}},
  };
  engine::RefPtr<LinkedBubble> lone = LinkedBubble::create();
  lone->updateLinks({});
  for (const Case& c : cases) {
    // Both rows are refilled for each case, plain bubbles above and empty ones below; linked
    // bubbles left from the case before would still count as neighbours.
    for (int column = 0; column < 12; ++column) {
      Bubble* plain = Bubble::createFromCodes(1, 0, column, 0);
      layer_->bubbleLayer->addChild(plain);
      layer_->setBubbleAt(PlateIdx{column, 0}, plain, true);
      Bubble* empty = Bubble::createFromCodes(0, 0, column, 1);
      layer_->bubbleLayer->addChild(empty);
      layer_->setBubbleAt(PlateIdx{column, 1}, empty, true);
    }
    LinkedBubble* linked = LinkedBubble::create();
    layer_->bubbleLayer->addChild(linked);
    layer_->setBubbleAt(PlateIdx{3, 1}, linked, true);
    for (const PlateIdx& cell : c.others) {
      LinkedBubble* other = LinkedBubble::create();
      layer_->bubbleLayer->addChild(other);
      layer_->setBubbleAt(cell, other, true);
    }
    // The refresh comes after all the linked bubbles are in place, because the outline depends on
    // the finished neighbourhood.
    layer_->refreshAllBubbles();
    engine::RefPtr<LinkedBubble> reference = LinkedBubble::create();
    reference->updateLinks(c.links);
    EXPECT_EQ(shownPieces(*linked), shownPieces(*reference)) << c.others.size();
    // Guards against a comparison that proves nothing: if links changed no piece, the bubble and
    // its reference would match even with the links ignored.
    if (!c.others.empty()) {
      EXPECT_NE(shownPieces(*linked), shownPieces(*lone)) << "the links show";
    }
    // The effect node is optional. If there is one it must hang on the under layer; if not, both
    // sides are null and the check passes.
    EXPECT_EQ(linked->effectNode ? linked->effectNode->getParent() : nullptr,
              linked->effectNode ? layer_->underLayer.get() : nullptr);
  }
}

TEST_F(BoardBuild, BossThrowTakesTheWeightedCellOrANormalBubble) {
  ASSERT_NE(start(2, "MODE 4\n1 1 2 2 3 3 1 1 2 2 3 3\n"), nullptr);
  BubbleConfigData first;
  first.type = static_cast<int>(BubbleTypes::Bomb);
  BubbleConfigData second;
  second.type = static_cast<int>(BubbleTypes::Stone);
  BubbleConfigData rejected;
  rejected.type = static_cast<int>(BubbleTypes::ConeBlasterTail);
  struct Case {
    std::vector<BubbleConfigData> cells;
    int d;
    int kind;
  };
  // The weights 30 and 50 split the draw from 0 to 99 into ranges: 0 to 29 takes the first cell,
  // 30 to 79 the second, and 80 upwards neither. In the last case 50 lands on the second cell,
  // whose type is not accepted, so a normal bubble comes instead.
  const Case cases[] = {
      {{first, second}, 29, static_cast<int>(BubbleTypes::Bomb)},
      {{first, second}, 79, static_cast<int>(BubbleTypes::Stone)},
      {{first, second}, 80, static_cast<int>(BubbleTypes::Normal)},
      {{first, rejected}, 50, static_cast<int>(BubbleTypes::Normal)},
  };
  LevelStore::randomColors = {BubbleColors::Purple, BubbleColors::Cyan};
  for (const Case& c : cases) {
    LevelStore::defeatData.throwBubbles = c.cells;
    LevelStore::defeatData.throwWeights = {30, 50};
    // With two colours in the palette, 3 leaves 1 modulo 2, the index of Cyan. The pool is set
    // again for every case because the fallback uses its entry up.
    LayerGameplay::rands = {3};  // the palette draw of the fallback: Cyan
    // The weighted draw comes from the engine's generator, not from the pool above, so the two can
    // be steered apart.
    engine::Random::seed(seedFor(c.d));
    engine::RefPtr<Bubble> bubble = layer_->makeBossThrowBubble();
    ASSERT_TRUE(bubble) << c.d;
    EXPECT_EQ(bubble->kind, c.kind) << c.d;
    if (c.kind == static_cast<int>(BubbleTypes::Normal)) {
      EXPECT_EQ(bubble->color(), BubbleColors::Cyan) << c.d;
    }
  }
  // Without a palette the fallback is red.
  LevelStore::randomColors.clear();
  // The weights stay as they were and the generator is not seeded again: with no cells to choose
  // from, the result must not depend on either.
  LevelStore::defeatData.throwBubbles.clear();
  engine::RefPtr<Bubble> plain = layer_->makeBossThrowBubble();
  EXPECT_EQ(plain->color(), BubbleColors::Red);
}

}  // namespace
