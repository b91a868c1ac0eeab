// The editor board's removal effects: what takes the hit instead of the bubble,
// the gift, the score by the mark (an empty cell scores nothing), the shots the
// tokens and kinds give and take, and the continue offer's kind once a turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/system/audio.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;

class EditorEffects : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    ItemStarMeter::score = 0;
    LayerLevelHud::coinsCount = 0;
    LayerEditorBoard::lastFewerShotsSoundTime = 0;
    ASSERT_NE(build(twoRowLevel(kColumns, kRows)), nullptr);
    board_->clearAllMarks();
    board_->shotsCounter->shotsLeft = 5;
  }
  // Marks the bubble and hands it to the removal with the delay.
  void remove(Bubble& bubble, BubbleMarkTypes type, float delay, int column, int row) {
    bubble.markType = type;
    bubble.markDelay = 0;
    bubble.column = column;
    bubble.row = row;
    board_->removeBubbleWithEffect(&bubble, delay);
  }
};

// What stays in its cell, what leaves it, and what each scores after its delay (30 frames).
TEST_F(EditorEffects, CoversGiftsAndScores) {
  const struct {
    const char* name;
    std::function<void(Bubble&)> prepare;
    BubbleMarkTypes mark;
    int dropCount;
    bool stays;
    int score;
    const char* sound;
  } cases[] = {
      {"tied", [](Bubble& b) { b.ropeState = 2; }, MarkGroup, 0, true, 0, "bd_pla_standard"},
      {"chained", [](Bubble& b) { b.chain = true; }, MarkArea, 0, true, 0, "bd_tho_arrow"},
      {"group member", [](Bubble&) {}, MarkGroup, 2, false, 30, "bd_exa_canadian"},
      {"reached by an area", [](Bubble&) {}, MarkArea, 2, false, 70, "bd_exa_canadian"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Bubble& b = at(2, 0);
    c.prepare(b);
    board_->dropCount = c.dropCount;
    remove(b, c.mark, 0.5f, 2, 0);
    markSounds();
    tick(31);
    EXPECT_EQ(board_->getBubbleAt(PlateIdx{2, 0}) == &b, c.stays);
    EXPECT_EQ(ItemStarMeter::score, c.score);
    EXPECT_EQ(played(c.sound), 1);
    if (c.stays) {
      EXPECT_EQ(b.markDelay, kUnmarked);
    }
    TearDown();
  }
}

TEST_F(EditorEffects, TiedBubbleBecomesRoped) {
  Bubble& b = at(1, 0);
  b.ropeState = 2;
  remove(b, MarkGroup, 0.2f, 1, 0);
  tick(15);
  EXPECT_EQ(b.ropeState, 1);
  EXPECT_EQ(board_->getBubbleAt(PlateIdx{1, 0}), &b);
}

// An empty cell reached by an area: its neighbours react and the pop sound plays, but it scores nothing.
TEST_F(EditorEffects, EmptyCellScoresNothing) {
  Bubble& hole = at(0, 2);
  ASSERT_TRUE(hole.isEmpty());
  board_->dropCount = 3;
  remove(hole, MarkArea, 0, 0, 2);
  markSounds();
  tick(2);
  EXPECT_EQ(ItemStarMeter::score, 0);
  EXPECT_EQ(played("bd_exa_canadian"), 1);
}

TEST_F(EditorEffects, GiftOpensAtOnce) {
  Bubble* gift = place(BubbleTypes::Gift, 3, 0);
  LayerEditorBoard::rands = {30};
  remove(*gift, MarkArea, 1.0f, 3, 0);
  // No frame has passed: the booster of the draw's band (25..49) is in the cell.
  EXPECT_EQ(at(3, 0).kind, static_cast<int>(BubbleTypes::Booster7));
  EXPECT_EQ(ItemStarMeter::score, 0);
}

// Where the editor's kind table differs from the play board's: the fragile kind
// pops plainly, the leaf takes the fragile row's sound, the worm and the live
// counter go silently, and a kind above 44 pops plainly.
TEST_F(EditorEffects, KindTableOfTheEditor) {
  const struct {
    BubbleTypes kind;
    const char* sound;  // null: none of the table's sounds
  } cases[] = {
      {BubbleTypes::Fragile, "bd_exa_canadian"},
      {BubbleTypes::Leaf, "bd_ins_single_threaded"},
      {BubbleTypes::Worm, nullptr},
      {BubbleTypes::LiveCounter, nullptr},
      {BubbleTypes::FairyBunch, "bd_exa_canadian"},
  };
  const char* tableSounds[] = {"bd_exa_canadian", "bd_ins_single_threaded", "bd_bit_command", "bd_pol_journalist",
                               "bd_doo_ski"};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SetUp();
    Bubble* b = place(c.kind, 3, 0);
    ASSERT_NE(b, nullptr);
    markSounds();
    remove(*b, MarkArea, 0, 3, 0);
    tick(2);
    for (const char* sound : tableSounds)
      EXPECT_EQ(played(sound), c.sound != nullptr && std::string(sound) == c.sound ? 1 : 0) << sound;
    TearDown();
  }
}

// The shots the tokens and the flip kind give or take; never below 0.
TEST_F(EditorEffects, ShotTokens) {
  enum Token { MinusTwo, PlusTwo, FlipMinus, FlipPlus };
  const struct {
    const char* name;
    int shots;
    Token token;
    int after;
  } cases[] = {
      {"minus two at one shot", 1, MinusTwo, 0}, {"minus two", 5, MinusTwo, 3}, {"plus two", 5, PlusTwo, 7},
      {"flip minus at none", 0, FlipMinus, 0},   {"flip plus", 2, FlipPlus, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    board_->shotsCounter->shotsLeft = c.shots;
    Bubble* b = &at(4, 0);
    if (c.token == MinusTwo) b->minusTwo = true;
    if (c.token == PlusTwo) b->plusTwo = true;
    if (c.token == FlipMinus || c.token == FlipPlus) {
      b = place(BubbleTypes::Flip, 4, 0);
      dynamic_cast<FlipBubble*>(b)->direction = c.token == FlipPlus ? 1 : -1;
    }
    remove(*b, MarkArea, 0, 4, 0);
    tick(2);
    // The count moves at once; the labels follow as the tokens arrive.
    EXPECT_EQ(board_->shotsCounter->shotsLeft, c.after);
    tick(120);
    EXPECT_EQ(board_->shotsCounter->shotsLeft, c.after);
    TearDown();
  }
}

TEST_F(EditorEffects, MinusTwoSoundOncePerTwoSeconds) {
  at(4, 0).minusTwo = true;
  at(5, 0).minusTwo = true;
  markSounds();
  remove(at(4, 0), MarkArea, 0, 4, 0);
  remove(at(5, 0), MarkArea, 0, 5, 0);
  tick(2);
  EXPECT_EQ(played("bd_sci_associative"), 1);
  EXPECT_EQ(board_->shotsCounter->shotsLeft, 1);
}

// Two armed continue-offer bubbles in one turn: only the first plays and sets the offer.
TEST_F(EditorEffects, ContinueOfferKindOnce) {
  place(BubbleTypes::PopAssist, 3, 0);
  place(BubbleTypes::PopAssist, 5, 0);
  markSounds();
  remove(at(3, 0), MarkArea, 0, 3, 0);
  remove(at(5, 0), MarkArea, 0, 5, 0);
  tick(2);
  EXPECT_TRUE(board_->continueOfferPending);
  EXPECT_EQ(played("bd_mir_garden"), 1);
}

}  // namespace
