/*
 * Checks three updates that act on special bubbles: the beams of toggle emitters, the countdowns
 * that fall by one with each shot, and the crowns that take the shooter's colour. Beams are tested
 * on a bare board through a static function, the other two on a play layer. The last group then
 * reaches the same updates through a landed shot, a swap, an armed ball and the end of a turn. The
 * static functions and fixtures set row counts, kind counts and the armed ball by hand, since the
 * updates read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/node_shots_counter.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/board_fixture.h"
#include "tests/support/play_board_fixture.h"
#include "tests/game/board/play_layer_fixture.h"

// Cells print as (column, row) in failures.
inline void PrintTo(const PlateIdx& cell, std::ostream* out) { *out << "(" << cell.column << ", " << cell.row << ")"; }

namespace {

using C = BubbleColors;
using quillow::test::BoardFixture;

// A board of `rows` rows of `columns` empty cells, with the cells given as codes.
std::string boardText(int rows, int columns, const std::vector<std::pair<PlateIdx, int>>& codes = {}) {
  // Each cell starts as 0, the code of an empty cell.
  std::vector<std::vector<int>> cells(static_cast<std::size_t>(rows),
                                      std::vector<int>(static_cast<std::size_t>(columns)));
  // A later entry for the same cell overwrites an earlier one. Cells must lie inside the given
  // rows and columns, as nothing checks them here.
  for (const auto& [cell, code] : codes)
    cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = code;
  std::string text;
  for (const std::vector<int>& row : cells) {
    // The space goes before each code but the first, so rows have no trailing blank.
    for (std::size_t c = 0; c < row.size(); ++c) text += (c > 0 ? " " : "") + std::to_string(row[c]);
    text += "\n";
  }
  return text;
}

// --- Beams ---------------------------------------------------------------------------

class Beams : public BoardFixture {
 protected:
  // Puts an emitter on the board and then updates by hand what updateBeams() relies on: the number
  // of rows down to the lowest bubble, and the kind count without which it returns at once.
  ToggleBubble* emitterAt(PlateIdx cell, int angle, bool on) {
    ToggleBubble* emitter = put(cell.column, cell.row, ToggleBubble::create());
    emitter->angle = angle;
    emitter->on = on;
    emitter->beamLength = 7;  // a stale length the walk must replace
    board_.lowestRowCount = board_.countRowsToLowestBubble();
    board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Toggle)] = 1;
    return emitter;
  }
  // Every marked empty cell of the board with its mark.
  std::vector<std::pair<PlateIdx, int>> marks() const {
    // Goes row by row from the top, so a beam that climbs is listed from its far end. A mark of -1
    // means that no beam passes.
    std::vector<std::pair<PlateIdx, int>> found;
    for (int row = 0; row < board_.rowCount; ++row)
      for (int column = 0; column < board_.columnCount; ++column)
        if (auto* empty = dynamic_cast<EmptyBubble*>(board_.bubbleAt(PlateIdx{column, row}));
            empty != nullptr && empty->beamMark != -1)
          found.emplace_back(PlateIdx{column, row}, empty->beamMark);
    return found;
  }
};

TEST_F(Beams, WalkCountsTheEmptyCellsAheadAndMarksThoseWithMoreBeamAfterThem) {
  struct Case {
    const char* what;
    int columns;
    int rows;
    int startLine;
    std::vector<std::pair<PlateIdx, int>> codes;  // bubbles on the empty board
    PlateIdx emitter;
    int angle;
    bool on;
    int length;
    std::vector<std::pair<PlateIdx, int>> marks;
  };
  // The length counts the empty cells ahead, and the last of them gets no mark because no beam
  // follows it. In the first case (1, 0) to (3, 0) are free, which gives length 3 and marks on
  // columns 1 and 2. Going up and left from an even row lowers the column by one, from an odd row
  // it keeps it: (3, 2) leads to (2, 1) and then (2, 0). Going up and right, an even row keeps the
  // column and an odd row raises it.
  const std::vector<Case> cases = {
      {"right, three empty cells then a bubble",
       12,
       4,
       0,
       {{{4, 0}, 1}, {{0, 3}, 1}},
       {0, 0},
       0,
       true,
       3,
       {{{1, 0}, 0}, {{2, 0}, 0}}},
      {"left up to a bubble", 12, 4, 0, {{{2, 0}, 1}, {{0, 3}, 1}}, {5, 0}, 180, true, 2, {{{4, 0}, 180}}},
      {"up and left from an even row", 12, 4, 0, {{{0, 3}, 1}}, {3, 2}, 240, true, 2, {{{2, 1}, 240}}},
      {"up and left from an odd row", 12, 4, 0, {{{0, 3}, 1}}, {3, 1}, 240, true, 1, {}},
      {"up and right from an even row", 12, 4, 0, {{{0, 3}, 1}}, {3, 2}, 300, true, 2, {{{3, 1}, 300}}},
      {"up and right from an odd row", 12, 4, 0, {{{0, 3}, 1}}, {3, 3}, 300, true, 3, {{{4, 1}, 300}, {{4, 2}, 300}}},
      {"off", 12, 4, 0, {{{0, 3}, 1}}, {0, 0}, 0, false, 0, {}},
      {"an angle none of the four", 12, 4, 0, {{{0, 3}, 1}}, {0, 0}, 90, true, 0, {}},
      {"the wall one cell ahead", 12, 4, 0, {{{0, 3}, 1}}, {10, 0}, 0, true, 1, {}},
      {"an odd row's last slot is no cell", 12, 4, 0, {{{0, 3}, 1}}, {9, 1}, 0, true, 1, {}},
      {"no cell above the start line", 12, 4, 1, {{{0, 3}, 1}}, {3, 3}, 300, true, 2, {{{4, 2}, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last argument is the start line. With 1, the beam from (3, 3) passes (4, 2) and (4, 1)
    // and stops before row 0, so its length is 2 instead of 3.
    buildBoard(boardText(c.rows, c.columns, c.codes), 0, c.startLine);
    ToggleBubble* emitter = emitterAt(c.emitter, c.angle, c.on);
    LayerGameplay::updateBeams(board_);
    // The emitter began with length 7, so the expected 0 for an emitter that is off, or at an
    // unknown angle, shows that the length is written in those cases too.
    EXPECT_EQ(emitter->beamLength, c.length);
    EXPECT_EQ(marks(), c.marks);
    EXPECT_EQ(quillow::test::checkBoardInvariant(board_, layer_.get()), "");
  }
}

TEST_F(Beams, TwentyFiveEmptyCellsGiveTwentySegmentsAllMarkedSinceMoreBeamFollows) {
  // The emitter in column 0 and the bubble in column 26 leave columns 1 to 25 empty.
  buildBoard(boardText(2, 27, {{{26, 0}, 1}, {{0, 1}, 1}}));
  ToggleBubble* emitter = emitterAt({0, 0}, 0, true);
  LayerGameplay::updateBeams(board_);
  EXPECT_EQ(emitter->beamLength, ToggleBubble::kBeamSegmentCount);
  const std::vector<std::pair<PlateIdx, int>> found = marks();
  // The length is capped at 20, but column 21 is empty as well, so the last segment's cell at
  // column 20 is marked too. Without the cap the last cell would stay unmarked.
  ASSERT_EQ(found.size(), 20u);
  EXPECT_EQ(found.front().first, (PlateIdx{1, 0}));
  EXPECT_EQ(found.back().first, (PlateIdx{20, 0}));
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const auto& mark) { return mark.second == 0; }));
}

TEST_F(Beams, BeamFollowsTheCellsAsTheyFillAndEmptyAndShowsItsSegments) {
  buildBoard(boardText(3, 12, {{{0, 2}, 1}}));
  ToggleBubble* emitter = emitterAt({0, 0}, 0, true);
  LayerGameplay::updateBeams(board_);
  // Twelve columns less the emitter's own leave 11 free cells up to the wall.
  EXPECT_EQ(emitter->beamLength, 11);
  put(5, 0, NormalBubble::create(C::Red));
  LayerGameplay::updateBeams(board_);
  // The bubble in column 5 leaves columns 1 to 4, of which the first three carry marks.
  EXPECT_EQ(emitter->beamLength, 4);
  EXPECT_EQ(marks().size(), 3u) << "the marks beyond the new bubble are gone";
  // All segment nodes exist whatever the length. A shorter beam hides the rest, so they can come
  // back when the cell empties again.
  for (int i = 0; i < ToggleBubble::kBeamSegmentCount; ++i) {
    engine::Node* segment = emitter->beamSegments[static_cast<std::size_t>(i)].get();
    ASSERT_NE(segment, nullptr) << i;
    EXPECT_EQ(segment->isVisible(), i < 4) << i;
  }
  put(5, 0, EmptyBubble::create());
  LayerGameplay::updateBeams(board_);
  EXPECT_EQ(emitter->beamLength, 11);
}

TEST_F(Beams, NothingHappensWithoutAnEmitterOnTheBoard) {
  buildBoard(boardText(3, 12, {{{0, 2}, 1}}));
  ToggleBubble* emitter = emitterAt({0, 0}, 0, true);
  // This cell lies off the beam's row, so its mark can change only through the general clearing at
  // the start of an update.
  auto& stale = static_cast<EmptyBubble&>(at(6, 1));
  stale.beamMark = 300;
  // With a count of 0 for toggles the update stops before it touches anything, even though an
  // emitter stands on the board. The stale length 7 and the mark 300 both survive.
  board_.kindsOnBoard.fill(0);
  LayerGameplay::updateBeams(board_);
  EXPECT_EQ(emitter->beamLength, 7);
  EXPECT_EQ(stale.beamMark, 300);
  board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Toggle)] = 1;
  LayerGameplay::updateBeams(board_);
  EXPECT_EQ(stale.beamMark, -1) << "every empty cell loses its old mark";
}

// --- The play layer's updates ---------------------------------------------------------

class KindUpdates : public quillow::test::PlayBoardFixture {
 protected:
  // The armed ball is static and shared between tests. It is cleared before and after each one,
  // because crowns behave differently while a ball is armed.
  void SetUp() override {
    PlayBoardFixture::SetUp();
    LayerCannonSpecialBall::boosterIndex = LayerCannonSpecialBall::kNoBall;
  }
  void TearDown() override {
    LayerCannonSpecialBall::boosterIndex = LayerCannonSpecialBall::kNoBall;
    PlayBoardFixture::TearDown();
  }
  CountdownBubble* countdownAt(int column, int row, int count) {
    CountdownBubble* countdown = place(column, row, CountdownBubble::create());
    // Replaces the count that create() gave, so each test picks how many shots are left.
    countdown->count = count;
    return countdown;
  }
};

TEST_F(KindUpdates, CountdownFromTwoIsReplacedOnTheThirdShot) {
  LayerGameplay& play = buildPlayBoard(boardText(3, 12, {{{0, 2}, 1}}));
  // The replacement takes its colour from this set, so it must not be empty when a countdown runs
  // out.
  play.boardColours = {C::Yellow, C::Blue};
  // Held here: the countdown is freed once it leaves the screen.
  const engine::RefPtr<CountdownBubble> countdown(countdownAt(3, 1, 2));
  const engine::Vec2 where = countdown->getPosition();
  // The calls take the count from 2 to 1 and from 1 to 0 and answer false. The third finds the 0,
  // replaces the bubble and answers true.
  EXPECT_FALSE(play.tickCountdownBubbles());
  EXPECT_EQ(countdown->count, 1);
  EXPECT_FALSE(play.tickCountdownBubbles()) << "down to 0, it still shows its 0";
  EXPECT_EQ(countdown->count, 0);
  EXPECT_EQ(&cell(3, 1), countdown.get());

  // Draw 1 picks the second of the two board colours, expected to be Blue.
  setDraws({1});
  EXPECT_TRUE(play.tickCountdownBubbles());
  NormalBubble* normal = cell(3, 1).asNormalBubble();
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->colour, C::Blue);
  EXPECT_EQ(normal->getPosition(), where);
  EXPECT_EQ(normal->getParent(), layer_.get());
  // The new bubble owns the cell at once, but stays hidden while the old number is still turning
  // on the same spot.
  EXPECT_FALSE(normal->isVisible());
  EXPECT_EQ(countdown->getParent(), layer_.get()) << "the countdown stays on the screen until its number has turned";
  // The change takes half a second: hidden after 28 frames, shown after 30, when the countdown has
  // also left the layer.
  tick(28);
  EXPECT_FALSE(normal->isVisible());
  tick(2);
  EXPECT_TRUE(normal->isVisible());
  EXPECT_EQ(countdown->getParent(), nullptr);
  EXPECT_EQ(quillow::test::checkBoardInvariant(play, layer_.get()), "");
}

TEST_F(KindUpdates, CountdownsUsedUpTogetherAnswerOnceAndABrokenCountGoesOnce) {
  LayerGameplay& play = buildPlayBoard(boardText(3, 12, {{{0, 2}, 1}}));
  play.boardColours = {C::Red};
  countdownAt(1, 0, 0);
  // A count below 0 is treated like 0 and not counted down further, so the bubble goes at the next
  // shot.
  countdownAt(4, 1, -3);
  CountdownBubble* counting = countdownAt(6, 1, 4);
  // One true stands for both replacements, and the countdown from 4 still falls to 3 in the same
  // call.
  EXPECT_TRUE(play.tickCountdownBubbles());
  EXPECT_EQ(cell(1, 0).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(cell(4, 1).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(counting->count, 3);
  // The address is kept to show that the next call leaves the new bubble in place.
  Bubble* replacement = &cell(4, 1);
  EXPECT_FALSE(play.tickCountdownBubbles());
  EXPECT_EQ(&cell(4, 1), replacement) << "replaced once, not every shot";
  // Lets both used-up countdowns leave the layer before the board is compared with it.
  tick(30);
  EXPECT_EQ(quillow::test::checkBoardInvariant(play, layer_.get()), "");
}

TEST_F(KindUpdates, CountdownsCountOnlyWithinTheVisibleRowsAboveTheLowest) {
  LayerGameplay& play = buildPlayBoard(boardText(16, 12, {{{0, 15}, 1}}));
  play.lowestRowCount = 16;
  // The first row that still counts: the lowest visibleRowLimit of the 16 rows are in play. The
  // row just above it must keep its 3.
  const int top = 16 - play.visibleRowLimit;
  CountdownBubble* inPlay = countdownAt(2, top, 3);
  CountdownBubble* above = countdownAt(2, top - 1, 3);
  play.tickCountdownBubbles();
  EXPECT_EQ(inPlay->count, 2);
  EXPECT_EQ(above->count, 3);
}

class Crowns : public KindUpdates {
 protected:
  static constexpr int kCrownCode = 59;
  // Blue shooter bubble first, then a red one.
  void setShooter(C current, C next) {
    // Index 0 is the bubble to be shot and index 1 the one after it. Crowns follow index 0.
    for (C colour : {current, next}) {
      NormalBubble* bubble = NormalBubble::create(colour);
      play_->addChild(bubble);
      play_->shooterBubbles.emplace_back(bubble);
    }
  }
  // The cell must hold a normal bubble, since the result is dereferenced without a check.
  NormalBubble& normalAt(int column, int row) { return *cell(column, row).asNormalBubble(); }
  // Counts the flash effects on the overlay, which tells a crown that changed colour from one that
  // was merely visited.
  static int flashesOn(const Bubble& bubble) {
    int count = 0;
    for (engine::Node* child : bubble.overlayNode->getChildren())
      if (child->getName() == "root" && child->getChildByName("crown_flash") != nullptr) ++count;
    return count;
  }
};

TEST_F(Crowns, CrownsTakeTheShooterColourOrTheCrownColourWhileABallIsArmed) {
  // Crowns in rows 1 and 3 of six rows; a plain red bubble beside them.
  LayerGameplay& play =
      buildPlayBoard(boardText(6, 12, {{{2, 1}, kCrownCode}, {{4, 3}, kCrownCode}, {{5, 3}, 1}, {{0, 5}, 1}}));
  // Set after the board is built, so the crowns still have their own colour at first.
  setShooter(C::Blue, C::Red);
  ASSERT_EQ(normalAt(2, 1).colour, C::Crown);
  // Three rows up from the lowest reach row 3, not row 1.
  play.updateCrownColours(3);
  EXPECT_EQ(normalAt(4, 3).colour, C::Blue);
  EXPECT_EQ(flashesOn(normalAt(4, 3)), 1);
  EXPECT_EQ(normalAt(2, 1).colour, C::Crown) << "outside the rows";
  EXPECT_EQ(normalAt(5, 3).colour, C::Red) << "no crown";

  // Six rows cover the whole board. The crown in row 1 turns blue for the first time, while the
  // one in row 3 is blue already and gets no second flash.
  play.updateCrownColours(6);
  EXPECT_EQ(normalAt(2, 1).colour, C::Blue);
  EXPECT_EQ(flashesOn(normalAt(4, 3)), 1) << "a crown already in the colour keeps still";

  // Any armed ball gives the crowns back their own colour, although the shooter bubble has not
  // changed.
  LayerCannonSpecialBall::boosterIndex = 4;
  play.updateCrownColours(6);
  EXPECT_EQ(normalAt(2, 1).colour, C::Crown);
  EXPECT_EQ(normalAt(4, 3).colour, C::Crown);

  LayerCannonSpecialBall::boosterIndex = LayerCannonSpecialBall::kNoBall;
  // Puts the red bubble first. The crowns change again, so a crown is still known as one after it
  // has taken another colour, while the plain red bubble beside them is left alone throughout.
  std::swap(play.shooterBubbles[0], play.shooterBubbles[1]);
  play.updateCrownColours(6);
  EXPECT_EQ(normalAt(2, 1).colour, C::Red);
  EXPECT_EQ(normalAt(4, 3).colour, C::Red);
  EXPECT_EQ(normalAt(5, 3).colour, C::Red);
}

TEST_F(Crowns, TibboFigureOfACrownTakesTheColourWithItsBubble) {
  LevelStore::setCurrentLevel(11);
  // Set before the board is built, as the figure's skin depends on the bubble set as well as on
  // the colour.
  Bubble::bubbleSet = 1;
  LayerGameplay& play = buildPlayBoard(boardText(3, 12, {{{3, 1}, kCrownCode}, {{0, 2}, 1}}));
  NormalBubble& crowned = normalAt(3, 1);
  crowned.setAttachment(BubbleAttachment::Gem, true);
  // The attachment alone does not build the figure here; refresh() is called before the figure is
  // checked.
  crowned.refresh();
  ASSERT_TRUE(crowned.tibboFigure);
  setShooter(C::Pink, C::Red);
  play.updateCrownColours(3);
  EXPECT_EQ(crowned.colour, C::Pink);
  ASSERT_TRUE(crowned.tibboFigure);
  ASSERT_NE(crowned.tibboFigure->getSkinSkeleton(), nullptr);
  // The atlas is read from the figure itself, so a change of the bubble's colour that forgot the
  // figure would fail here.
  EXPECT_EQ(crowned.tibboFigure->getSkinSkeleton()->getAtlasFile(), "att_online/att_cold/Bubble62.atlas");
}

TEST_F(Crowns, NoShooterColourLeavesTheCrowns) {
  LayerGameplay& play = buildPlayBoard(boardText(3, 12, {{{3, 1}, kCrownCode}, {{0, 2}, 1}}));
  // The list of shooter bubbles is empty at this point, and the update must cope with that.
  play.updateCrownColours(3);
  EXPECT_EQ(normalAt(3, 1).colour, C::Crown) << "no shooter bubble";
  // The cannon's placeholder while a shot flies.
  EmptyBubble* placeholder = EmptyBubble::create();
  play.addChild(placeholder);
  play.shooterBubbles.emplace_back(placeholder);
  play.updateCrownColours(3);
  EXPECT_EQ(normalAt(3, 1).colour, C::Crown) << "an empty placeholder";
}

// --- Where the board calls them -----------------------------------------------------------

class KindUpdatesInPlay : public quillow::test::PlayLayerFixture {};

TEST_F(KindUpdatesInPlay, EveryShotThatLandsCountsOnTheCountdowns) {
  // A countdown beside two reds; a blue shot lands apart and matches nothing.
  LayerGameplay& play = build(quillow::test::boardText({"26 1 1 2"}));
  auto* countdown = dynamic_cast<CountdownBubble*>(&at(0, 0));
  ASSERT_NE(countdown, nullptr);
  ASSERT_EQ(countdown->count, 5);
  Bubble* shot = NormalBubble::create(C::Blue);
  play.bubbleLayer->addChild(shot);
  shot->setPosition(play.cellToPosition({6, 0}));
  // The landing cell and the aim flag are normally left by aiming. They are filled in by hand
  // because the shot is landed directly.
  play.landingCell = {6, 0};
  play.aimLeftBoard = false;
  // Hidden as if it had just been fired.
  play.shooterBubbles[0]->setVisible(false);
  play.landShotBubble(shot);
  // One landing costs one count. tickCountdownBubbles() is not called here, so the step comes from
  // landShotBubble().
  EXPECT_EQ(countdown->count, 4);
}

TEST_F(KindUpdatesInPlay, CrownsFollowTheSwapAndTheArmedBall) {
  // The crowns stand in columns 0 and 2. The red bubble in column 1 must keep its colour.
  LayerGameplay& play = build(quillow::test::boardText({"59 1 59 2"}));
  auto colourOf = [&](int column) { return at(column, 0).asNormalBubble()->colour; };
  play.shotsCounter->shotsLeft = 10;
  auto* current = play.shooterBubbles[0]->asNormalBubble();
  auto* next = play.shooterBubbles[1]->asNormalBubble();
  ASSERT_TRUE(current && next);
  // Two fixed colours that differ from each other and from red, so the result of the swap is
  // clear.
  current->colour = C::Green;
  next->colour = C::Purple;
  ASSERT_TRUE(play.swapShooterBubbles({0, 0}));
  // Purple was waiting in second place and comes first through the swap.
  EXPECT_EQ(colourOf(0), C::Purple);
  EXPECT_EQ(colourOf(2), C::Purple);
  EXPECT_EQ(colourOf(1), C::Red);

  play.useBooster(4, false);
  EXPECT_EQ(colourOf(0), C::Crown);
  play.cancelSpecialBall();
  // Two seconds for the shooter bubble to return after the ball is cancelled.
  tick(120);
  EXPECT_EQ(colourOf(0), play.shooterBubbles[0]->color()) << "the shooter shows again and the crowns follow";
  EXPECT_NE(colourOf(0), C::Crown);
}

TEST_F(KindUpdatesInPlay, TheTurnEndMeasuresTheBeamsAgain) {
  // The second row holds ten empty cells and a bubble in column 10. The emitter takes column 0,
  // which leaves columns 1 to 9 for a beam of length 9.
  LayerGameplay& play = build(quillow::test::boardText({"1 1 2 2 3 3 4 4 5 5 1 1", "0 0 0 0 0 0 0 0 0 0 3"}));
  ToggleBubble* emitter = ToggleBubble::create();
  emitter->on = true;
  emitter->angle = 0;
  play.bubbleLayer->addChild(emitter);
  play.setBubbleAt({0, 1}, emitter, true);
  // No beam update is called by hand, so the new length and the mark must come from the end of the
  // turn.
  play.runTurnEnd();
  EXPECT_EQ(emitter->beamLength, 9);
  EXPECT_EQ(dynamic_cast<EmptyBubble&>(at(1, 1)).beamMark, 0);
}

}  // namespace
