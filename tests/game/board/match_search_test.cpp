/*
 * Checks how the board finds groups of bubbles and marks them for removal, and how marks become
 * waiting times. A search starts at a cell and spreads in waves, writing a delay and a type into
 * each bubble it reaches; if it finds fewer than the number asked for, it takes its own marks back
 * and returns 0. Marks otherwise stay on the bubbles, so tests rebuild the board or clear the
 * marks between searches. The first fixtures search a bare board, while LayerMatch goes through
 * the play layer, which also pops groups and recolours fish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "tests/support/board_fixture.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::BoardFixture;

// Twelve columns of empty cells.
std::string emptyBoard(int rows) {
  std::string text;
  for (int r = 0; r < rows; ++r) {
    // The space goes before every column but the first, so a row is twelve zeros with single
    // spaces and no leading one.
    for (int c = 0; c < 12; ++c) text += c > 0 ? " 0" : "0";
    text += "\n";
  }
  return text;
}

TEST(RemovalMarks, GroupWavesCountStepsAreaMarksCountSeconds) {
  struct Case {
    std::int32_t type;
    float seconds;
  };
  // A mark of 3 with a wave step of 0.1 s.
  const Case cases[] = {{MarkNone, 0.3f},         {MarkGroup, 0.3f},     {MarkArea, 3},
                        {MarkKind7Area, 3},       {MarkPropArea, 3},     {MarkRainbowArea, 3},
                        {MarkSpecialBallArea, 3}, {MarkCauldronArea, 3}, {MarkIceBallShotArea, 3},
                        {MarkBroomArea, 3}};
  // Group marks count waves, so 3 becomes 3 x 0.1 = 0.3 s. Area marks already hold seconds and
  // ignore the wave step.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(markRemovalDelay(c.type, 3, 0.1f), c.seconds) << c.type;
}

TEST(RemovalMarks, EachBoardTimesItsOwnAreaMarksInSeconds) {
  struct Case {
    std::int32_t type;
    float play;
    float editor;
  };
  // A mark of 3 with a wave step of 0.1 s: the editor counts waves for the types its markers never put.
  const Case cases[] = {{MarkGroup, 0.3f, 0.3f},     {MarkArea, 3, 3},
                        {MarkKind7Area, 3, 3},       {MarkPropArea, 3, 3},
                        {MarkSpecialBallArea, 3, 3}, {MarkRainbowArea, 3, 0.3f},
                        {MarkCauldronArea, 3, 0.3f}, {MarkIceBallShotArea, 3, 0.3f},
                        {MarkBroomArea, 3, 0.3f},    {99, 0.3f, 0.3f}};
  for (const Case& c : cases) {
    // The last argument lists the types whose marks are seconds. A type outside the list, such as
    // 99, falls back to counting waves.
    EXPECT_FLOAT_EQ(markRemovalDelay(c.type, 3, 0.1f, kPlayAreaMarks), c.play) << c.type;
    EXPECT_FLOAT_EQ(markRemovalDelay(c.type, 3, 0.1f, kEditorAreaMarks), c.editor) << c.type;
  }
}

// Gives each test six empty rows to put bubbles on, and marks(), which turns the whole marking
// into one string to compare.
class MatchSearch : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    buildBoard(emptyBoard(6));
  }
  NormalBubble* normal(int column, int row, C colour) { return put(column, row, NormalBubble::create(colour)); }
  // Every marked cell as "(c, r)=delay", in scan order.
  std::string marks() const {
    std::string out;
    for (int row = 0; row < board_.rowCount; ++row)
      for (int column = 0; column < board_.columnCount; ++column) {
        const Bubble* bubble = board_.bubbleAt(PlateIdx{column, row});
        // Unmarked bubbles are left out, so an empty string means no marks at all. The delay is
        // cut to a whole number: 0.5 shows as 0.
        if (bubble != nullptr && bubble->markDelay != kUnmarked)
          out += "(" + std::to_string(column) + ", " + std::to_string(row) +
                 ")=" + std::to_string(static_cast<int>(bubble->markDelay)) + " ";
      }
    return out;
  }
};

TEST_F(MatchSearch, GroupsAroundTheShot) {
  struct Case {
    const char* name;
    std::vector<PlateIdx> reds;
    PlateIdx start;
    C startColour;
    // The group's size with the start included, or 0 when it is smaller than the 3 asked for.
    int result;
    std::string marks;
  };
  // Row 1 sits half a cell right: (0, 1) touches (0, 0) and (1, 0) above it.
  const Case cases[] = {
      {"two beside the shot", {{0, 0}, {1, 0}}, {0, 1}, C::Red, 3, "(0, 0)=1 (1, 0)=1 (0, 1)=0 "},
      {"a line away from the shot", {{1, 0}, {2, 0}}, {0, 0}, C::Red, 3, "(0, 0)=0 (1, 0)=1 (2, 0)=2 "},
      {"one beside the shot", {{0, 0}}, {0, 1}, C::Red, 0, ""},
      {"a start of another colour still links", {{1, 0}, {2, 0}}, {0, 0}, C::Blue, 3, "(0, 0)=0 (1, 0)=1 (2, 0)=2 "},
  };
  for (const Case& c : cases) {
    // A fresh board for each case, so neither bubbles nor marks carry over.
    buildBoard(emptyBoard(6));
    for (const PlateIdx& cell : c.reds) normal(cell.column, cell.row, C::Red);
    normal(c.start.column, c.start.row, c.startColour);
    // The colour searched for is passed in and stays red even when the start is blue; the start
    // counts as wave 0 whatever its colour.
    EXPECT_EQ(board_.findColourGroup(c.start, C::Red, 3, 0, false), c.result) << c.name;
    EXPECT_EQ(marks(), c.marks) << c.name;
  }
}

TEST_F(MatchSearch, OnlyMatchingBubblesPassTheGroupOnAfterTheStart) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  // A green bubble marked 1 s by an area effect touches a red one: it links nothing in wave 1.
  normal(4, 0, C::Green)->markDelay = 1;
  normal(5, 0, C::Red);
  normal(2, 0, C::Green);
  // (0, 0) and (1, 0) make 2. The green bubble at (4, 0) holds the same delay as wave 1, but a
  // matching delay is not enough to spread from it, so the red one at (5, 0) stays out.
  EXPECT_EQ(board_.findColourGroup({0, 0}, C::Red, 1, 0, false), 2);
  EXPECT_EQ(at(5, 0).markDelay, kUnmarked);
  EXPECT_EQ(at(2, 0).markDelay, kUnmarked);
  // A bubble that joins carries the colour searched for in its tag.
  EXPECT_EQ(at(1, 0).getTag(), static_cast<int>(C::Red));
}

TEST_F(MatchSearch, CoversKeepBubblesOutAndCloudsFollowTheFlag) {
  struct Case {
    const char* name;
    BubbleAttachment attachment;
    // Passed to the search: true keeps clouded bubbles out, false lets them in.
    bool cloudFlag;
    bool joins;
  };
  const Case cases[] = {
      {"iced", BubbleAttachment::Ice, false, false},
      {"dirt", BubbleAttachment::Dirt, false, false},
      {"cloud, flag false", BubbleAttachment::Cloud, false, true},
      {"cloud, flag true", BubbleAttachment::Cloud, true, false},
  };
  for (const Case& c : cases) {
    buildBoard(emptyBoard(6));
    normal(0, 0, C::Red);
    normal(1, 0, C::Red)->setAttachment(c.attachment, true);
    // The minimum of 1 lets the start alone pass as a group, so a covered neighbour gives 1
    // instead of a failed search.
    EXPECT_EQ(board_.findColourGroup({0, 0}, C::Red, 1, 0, c.cloudFlag), c.joins ? 2 : 1) << c.name;
    EXPECT_EQ(at(1, 0).markDelay, c.joins ? 1.0f : kUnmarked) << c.name;
  }
}

TEST_F(MatchSearch, RotorShieldsTwoCellsAlongItsBar) {
  struct Case {
    int angle;
    bool rotorsFlagged;
    int result;
  };
  // Reds at (6, 2), (7, 2), (8, 2); the rotor at (4, 2) is two cells from (6, 2) and three from (7, 2).
  const Case cases[] = {{0, true, 2}, {180, true, 2}, {60, true, 3}, {120, true, 3}, {0, false, 3}};
  for (const Case& c : cases) {
    buildBoard(emptyBoard(6));
    put(4, 2, RotorBubble::create())->angle = c.angle;
    // The search asks this count whether to look for rotors at all; at 0 the rotor on the board
    // shields nothing, as the last case shows.
    board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] = c.rotorsFlagged ? 1 : 0;
    for (int column = 6; column <= 8; ++column) normal(column, 2, C::Red);
    // The search runs from (8, 2) to the left. With the bar lying along the row, at 0 or 180
    // degrees, (6, 2) is shielded and the group stops at 2; at 60 or 120 all three join.
    EXPECT_EQ(board_.findColourGroup({8, 2}, C::Red, 1, 0, false), c.result) << c.angle;
    // Three cells from the rotor is out of reach at any of these angles.
    EXPECT_EQ(board_.isShieldedByRotor(&at(7, 2)), false);
  }
}

TEST_F(MatchSearch, RotorAxesCoverTheDiagonals) {
  board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] = 1;
  // A rotor at (4, 2) on an even row. At 60 degrees its bar runs from upper left to
  // lower right: (3, 1), (3, 0) and (4, 3), (5, 4); at 120 the other diagonal.
  const std::vector<PlateIdx> upperLeftAxis{{3, 1}, {3, 0}, {4, 3}, {5, 4}};
  // Odd rows sit half a cell right, so going up and right from (4, 2) first keeps the column, (4,
  // 1), then adds one, (5, 0). Down and left gives (3, 3), then (3, 4).
  const std::vector<PlateIdx> upperRightAxis{{4, 1}, {5, 0}, {3, 3}, {3, 4}};
  struct Case {
    int angle;
    const std::vector<PlateIdx>& shielded;
    const std::vector<PlateIdx>& open;
  };
  // Half a turn gives the same bar, so 240 shields what 60 does and 300 what 120 does.
  const Case cases[] = {{60, upperLeftAxis, upperRightAxis},
                        {240, upperLeftAxis, upperRightAxis},
                        {120, upperRightAxis, upperLeftAxis},
                        {300, upperRightAxis, upperLeftAxis}};
  for (const Case& c : cases) {
    buildBoard(emptyBoard(6));
    board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] = 1;
    put(4, 2, RotorBubble::create())->angle = c.angle;
    for (const PlateIdx& cell : c.shielded)
      EXPECT_TRUE(board_.isShieldedByRotor(normal(cell.column, cell.row, C::Red)))
          << c.angle << ": " << cell.column << ", " << cell.row;
    for (const PlateIdx& cell : c.open)
      EXPECT_FALSE(board_.isShieldedByRotor(normal(cell.column, cell.row, C::Red)))
          << c.angle << ": " << cell.column << ", " << cell.row;
    // None of the four angles lays the bar along the row, so the cell right beside the rotor stays
    // open.
    EXPECT_FALSE(board_.isShieldedByRotor(normal(5, 2, C::Red))) << "a row neighbour at " << c.angle;
  }
  EXPECT_FALSE(board_.isShieldedByRotor(nullptr));
}

// Boss and parts share one colour and one row, so a red group coming from the left meets the part
// at (3, 1) first.
class MirrorBossSearch : public MatchSearch {
 protected:
  // The boss at (4, 1) with its parts left and right of it.
  void SetUp() override {
    // Builds the empty board first; the boss and its parts then go onto it.
    MatchSearch::SetUp();
    put(4, 1, MirrorBossBubble::create(C::Red));
    put(3, 1, MirrorBossPartBubble::create(C::Red));
    put(5, 1, MirrorBossPartBubble::create(C::Red));
    board_.placeBubbles();
  }
};

TEST_F(MirrorBossSearch, APartPassesTheWaveOnToItsBossAndItsParts) {
  normal(1, 1, C::Red);
  normal(2, 1, C::Red);
  // Five bubbles are marked but the result is 3: the left part joins as a normal member in wave 2,
  // while the boss and the far part get its delay without being counted.
  EXPECT_EQ(board_.findColourGroup({1, 1}, C::Red, 3, 0, false), 3);
  EXPECT_EQ(marks(), "(1, 1)=0 (2, 1)=1 (3, 1)=2 (4, 1)=2 (5, 1)=2 ");
  // Hit from the left part: the part lies left of the boss.
  EXPECT_EQ(at(4, 1).getTag(), -1);
}

TEST_F(MirrorBossSearch, AFailedSearchLeavesNoBossMarks) {
  normal(2, 1, C::Red);
  // The red bubble and the part make only 2. The part had already passed its mark to the boss, so
  // undoing has to reach the boss and the other part as well.
  EXPECT_EQ(board_.findColourGroup({2, 1}, C::Red, 3, 0, false), 0);
  EXPECT_EQ(marks(), "");
}

TEST_F(MirrorBossSearch, MarkMirrorBossNeedsAnUnmarkedBossBeside) {
  // Returns the boss it marked. Called from the right part, it leaves tag 1 on the boss, where a
  // hit from the left leaves -1.
  EXPECT_EQ(board_.markMirrorBoss(&at(5, 1), 4, MarkArea), &at(4, 1));
  EXPECT_EQ(at(4, 1).getTag(), 1);
  EXPECT_EQ(at(3, 1).markType, MarkArea);
  // The boss is already marked, so the second call returns null and the earlier delay of 4 stands
  // against the new 5.
  EXPECT_EQ(board_.markMirrorBoss(&at(5, 1), 5, MarkArea), nullptr);
  EXPECT_EQ(at(4, 1).markDelay, 4);
}

TEST_F(MatchSearch, AFadedPhantomStartNeverStaysMarked) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  normal(0, 1, C::Red)->phantomState = kPhantomFaded;
  // The faded start still counts, which makes 3 with the two reds, but its own mark is taken off
  // once the search is done.
  EXPECT_EQ(board_.findColourGroup({0, 1}, C::Red, 3, 0, false), 3);
  EXPECT_EQ(at(0, 1).markDelay, kUnmarked);
  EXPECT_EQ(at(0, 1).markType, MarkNone);
}

TEST_F(MatchSearch, FailedSearchUndoesItsMarksButKeepsEarlierOnes) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  // A mark from before the search, far from the group. Undoing must not wipe it along with the new
  // ones.
  normal(5, 3, C::Blue)->markDelay = 0.5f;
  EXPECT_EQ(board_.findColourGroup({0, 0}, C::Red, 3, 0, false), 0);
  EXPECT_EQ(at(0, 0).markType, MarkNone);
  EXPECT_EQ(marks(), "(5, 3)=0 ");
  // Compared directly, since the string above has lost the fraction.
  EXPECT_EQ(at(5, 3).markDelay, 0.5f);
}

TEST_F(MatchSearch, GroupMatchingComparesWithTheReferenceAndRewritesCells) {
  normal(0, 0, C::Red);
  Bubble* red = normal(1, 0, C::Red);
  normal(2, 0, C::Red)->phantomState = kPhantomFaded;
  normal(3, 0, C::Red);
  // Wrong on purpose: the search must set a bubble's coordinates from the cell it was found in.
  red->column = 9;
  red->row = 9;
  // Never put on the board; it only supplies what the cells are compared with.
  NormalBubble* reference = NormalBubble::create(C::Red);
  EXPECT_EQ(board_.findGroupMatching({0, 0}, reference, 2, 0, false), 2);
  EXPECT_EQ(red->column, 1);
  EXPECT_EQ(red->row, 0);
  // A faded phantom is not removable by effects: the group stops there.
  EXPECT_EQ(at(3, 0).markDelay, kUnmarked);
  // The first search succeeded and left its marks, which would show up in the check after the
  // second.
  board_.clearAllMarks();
  // The same two bubbles fall short of 3 this time, so the marks are undone.
  EXPECT_EQ(board_.findGroupMatching({0, 0}, reference, 3, 0, false), 0);
  EXPECT_EQ(marks(), "");
}

TEST_F(MatchSearch, CollectedGroupNeedsAMatchingStartAndKeepsItsMarks) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  normal(2, 0, C::Blue);
  // Unlike findColourGroup(), a start of another colour gives nothing here and leaves no mark.
  EXPECT_EQ(board_.collectColourGroup({2, 0}, C::Red).size(), 0u);
  EXPECT_EQ(marks(), "");
  // No minimum is passed, so two bubbles are enough. The start comes first in the list.
  const std::vector<Bubble*> group = board_.collectColourGroup({1, 0}, C::Red);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0], &at(1, 0));
  EXPECT_EQ(marks(), "(0, 0)=1 (1, 0)=0 ");
  // The marks stay after collecting until they are cleared explicitly.
  board_.clearAllMarks();
  EXPECT_EQ(marks(), "");
}

TEST_F(MatchSearch, ConeBlastersJoinAfterTheirNeighbour) {
  // Cone blasters only count once the board has them; their mark is a tenth of a wave plus a tenth.
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  normal(2, 0, C::Red);
  ConeBlasterBubble* cone = put(3, 0, ConeBlasterBubble::create());
  cone->variant = 1;
  // The board's count of cone blasters is still 0, so the one beside (2, 0) is passed over.
  EXPECT_EQ(board_.findColourGroup({0, 0}, C::Red, 3, 0, false), 3);
  EXPECT_EQ(cone->markDelay, kUnmarked);
  board_.clearAllMarks();
  board_.kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] = 1;
  // The result stays 3: the cone blaster is marked along with the group but does not count towards
  // it.
  EXPECT_EQ(board_.findColourGroup({0, 0}, C::Red, 3, 0, false), 3);
  // Its neighbour at (2, 0) is in wave 2, which gives 0.3 and not the 3 of a next wave.
  EXPECT_FLOAT_EQ(cone->markDelay, 2 * 0.1f + 0.1f);
}

}  // namespace

namespace {

// Runs the search on the play layer, where a group can also start from a changed cell or form when
// fish take the shot's colour.
class LayerMatch : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    buildPlayBoard(quillow::test::emptyBoardText(6));
    // The order matters: a prepared draw of 2 picks the third entry, green.
    play_->boardColours = {C::Red, C::Yellow, C::Green};
  }
  NormalBubble* normal(int column, int row, C colour) { return place(column, row, NormalBubble::create(colour)); }
  // The value the C library generator gives next after seeding it with seed.
  static int nextDrawAfterSeed(unsigned int seed) {
    // Seeds twice: once to look at the value, and again so that the next caller draws that same
    // value.
    engine::Random::seed(seed);
    const int value = engine::Random::next();
    engine::Random::seed(seed);
    return value;
  }
};

TEST_F(LayerMatch, ChangedCellsWithoutEntriesDoNothing) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  normal(2, 0, C::Red);
  // A group of three stands on the board, but only cells listed in changedCells are searched, and
  // the list is empty.
  EXPECT_FALSE(play_->popGroupsAtChangedCells());
  EXPECT_EQ(cell(1, 0).markDelay, kUnmarked);
  EXPECT_FALSE(cell(1, 0).isEmpty());
}

TEST_F(LayerMatch, ChangedCellsPopTheirGroupsOfThree) {
  normal(0, 0, C::Red);
  normal(1, 0, C::Red);
  normal(2, 0, C::Red);
  normal(6, 0, C::Blue);
  normal(7, 0, C::Blue);
  // The blue pair comes first and fails, which must not stop the red group behind it. (1, 0) is
  // the middle of that group, so it is found in both directions.
  play_->changedCells = {{6, 0}, {1, 0}};
  // True as soon as one entry pops a group; the list is used up either way.
  EXPECT_TRUE(play_->popGroupsAtChangedCells());
  EXPECT_TRUE(play_->changedCells.empty());
  for (int column = 0; column <= 2; ++column) EXPECT_TRUE(cell(column, 0).isEmpty()) << column;
  EXPECT_FALSE(cell(6, 0).isEmpty()) << "two blue bubbles are no group";
  EXPECT_EQ(cell(6, 0).markDelay, kUnmarked);
}

TEST_F(LayerMatch, ColourFishTakeTheShotColourAndJoinItsGroup) {
  // The shot landed at (0, 1) beside a red bubble and a green fish.
  normal(0, 1, C::Red);
  normal(1, 0, C::Red);
  ColourFishBubble* fish = place(0, 0, ColourFishBubble::create(C::Green));
  play_->landingCell = PlateIdx{0, 1};
  // The fish is still green, so the shot and the red bubble make 2 of the 3 needed. The
  // recolouring is for this case.
  ASSERT_EQ(play_->findColourGroup({0, 1}, C::Red, 3, 0, false), 0);
  // Find a seed whose first draw keeps the shot colour.
  unsigned int seed = 1;
  while (nextDrawAfterSeed(seed) % 100 > 89) ++seed;
  // Leaves the generator freshly seeded, so the first draw is the one just tested; remainders 0 to
  // 89 keep the shot colour, 90 in 100.
  nextDrawAfterSeed(seed);
  // With the fish turned red the group reaches 3, so the call reports success.
  EXPECT_TRUE(play_->recolourFishAround({0, 1}, C::Red));
  EXPECT_EQ(fish->color(), C::Red);
  // The second search starts afresh from wave 5.
  EXPECT_EQ(cell(0, 1).markDelay, 5);
  // The fish touches the shot, so it lies one wave after the 5 the search began with.
  EXPECT_EQ(fish->markDelay, 6);
}

TEST_F(LayerMatch, OneFishInTenTakesARandomLevelColour) {
  normal(0, 1, C::Red);
  ColourFishBubble* fish = place(0, 0, ColourFishBubble::create(C::Blue));
  play_->landingCell = PlateIdx{0, 1};
  unsigned int seed = 1;
  while (nextDrawAfterSeed(seed) % 100 <= 89) ++seed;
  // This seed's first draw leaves a remainder of 90 to 99, the branch with a random colour.
  nextDrawAfterSeed(seed);
  // The random colour is the board's third colour by the prepared draw.
  setDraws({2});
  // Green does not match the red shot, so no group forms and the repeated search leaves the fish
  // unmarked.
  EXPECT_FALSE(play_->recolourFishAround({0, 1}, C::Red));
  // Draw 2 picks boardColours[2]. The fish began blue, so green shows that it really changed.
  EXPECT_EQ(fish->color(), C::Green);
  EXPECT_EQ(fish->markDelay, kUnmarked);
}

}  // namespace
