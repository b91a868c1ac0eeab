// The shot-reach sweep against a plain step-by-step sweep kept here as the
// reference: on every sample level and on seeded boards (flat, scrolled, tall
// and turning), the boards' sweeps must reach the same cells, mark the same
// bubbles and list the same targets in the same order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/board_marks.h"
#include "game/board/board_state.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "game/core/game_flags.h"
#include "game/level/level_store.h"
#include "tests/support/board_fixture.h"

namespace {

// --- The reference: every ray stepped from the cannon, every step mapped ----------

constexpr int kRays = 650;
// Caps each ray. A step rises at most 20 units, so a steep ray can climb 2000, but a flat one
// halved twice rises 5 a step and ends after 500.
constexpr int kSteps = 100;

struct Step {
  float x;
  float y;
};

// Works out one step per ray, 0.2 degrees apart, from 25 degrees above the horizontal on the right
// to nearly the same on the left. Ray 325 has angle 0 and goes almost straight up.
std::array<Step, kRays> referenceSteps(bool halveBothWays) {
  std::array<Step, kRays> steps{};
  for (int ray = 0; ray < kRays; ++ray) {
    const float angle = -65.0f + 0.2f * static_cast<float>(ray);
    const float t = std::tan((angle - 90.0f) / 360.0f * 2.0f * 3.1415925f);
    float stepX = 20.0f / t;
    float stepY = 20.0f;
    // Halving both parts keeps the direction and makes the step finer: ray 0 starts at about 42.9
    // by 20 and ends at 10.7 by 5. Without halveBothWays a leftward step, being negative, is never
    // halved, so the last ray stays at about -42.5 by 20.
    while ((halveBothWays ? std::fabs(stepX) : stepX) > 20.0f) {
      stepX *= 0.5f;
      stepY *= 0.5f;
    }
    steps[static_cast<std::size_t>(ray)] = {stepX, stepY};
  }
  return steps;
}

// Delay 0 stands for reached. The cell is written too, because the second pass of the sweep looks
// round a hit by its column and row.
void markReached(Bubble* bubble, PlateIdx cell) {
  bubble->markDelay = 0;
  bubble->column = cell.column;
  bubble->row = cell.row;
}

// Works in two passes: the rays mark free cells and collect the coloured bubbles they hit, then
// only hits with a reached free cell beside them are kept. The second pass waits for all rays,
// since a later ray may reach the free cell next to an earlier hit.
std::vector<Bubble*> referenceSweep(const ReachTargetsRule& rule, const GridView& view, const CellGeometry& geometry,
                                    const ReachTargetsSweep& sweep,
                                    const std::function<bool(const Bubble*)>& shieldedByRotor) {
  clearGridMarks(view);
  const std::array<Step, kRays> steps = referenceSteps(rule.halveBothWays);
  std::vector<Bubble*> hits;
  for (const Step& start : steps) {
    float offsetX = 0;
    float offsetY = 0;
    float stepX = start.x;
    for (int step = 0; step < kSteps; ++step) {
      offsetX += stepX;
      offsetY += start.y;
      const engine::Vec2 point{sweep.cannon.x + offsetX, sweep.cannon.y + offsetY};
      if (point.x >= sweep.width - 15 || point.x <= 15) {
        // The wall turns the ray by flipping its sideways step. The point is skipped but the climb
        // goes on: at width 720 and step 10.7, a point at x 710 is passed over and the next is at
        // 699.3.
        stepX = -stepX;
        continue;
      }
      const PlateIdx cell = geometry.cellUnder(point);
      // Tested before the height limits, so a point outside the grid uses up a step but does not
      // end the ray.
      if (!view.isValidCell(cell)) continue;
      if (point.y >= sweep.firstRowY || point.y >= sweep.topLimit) break;
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (bubble->isEmpty()) {
        if (bubble->markDelay == kUnmarked) markReached(bubble, cell);
        continue;
      }
      // With listEachBubbleOnce a bubble already marked or shielded by a rotor is not listed;
      // without it each ray that hits adds the bubble again and the shield is not asked. Either
      // way the ray ends here.
      const bool listed = !rule.listEachBubbleOnce || (bubble->markDelay == kUnmarked && !shieldedByRotor(bubble));
      if (bubble->isRemovableByEffect() && bubble->color() != BubbleColors::None && listed) {
        markReached(bubble, cell);
        hits.push_back(bubble);
      }
      break;
    }
  }
  std::vector<Bubble*> reachable;
  for (Bubble* hit : hits)
    for (const PlateIdx& around : neighbourRing(view, PlateIdx{hit->column, hit->row})) {
      const Bubble* neighbour = view.bubbleAt(around);
      if (neighbour != nullptr && neighbour->isEmpty() && neighbour->markDelay == 0) {
        reachable.push_back(hit);
        break;
      }
    }
  return reachable;
}

// The cells as positionToCell maps them, one point at a time.
class PointByPointCells final : public CellGeometry {
 public:
  explicit PointByPointCells(const BoardState& board) : board_(board) {}
  engine::Vec2 cellCentre(PlateIdx cell) const override { return board_.cellToPosition(cell); }
  PlateIdx cellUnder(const engine::Vec2& point) const override { return board_.positionToCell(point); }

 private:
  const BoardState& board_;
};

// What a sweep leaves: the targets' cells in order, then every bubble's mark and cell.
std::string outcomeOf(const BoardState& board, const std::vector<Bubble*>& targets) {
  std::ostringstream out;
  out << "targets";
  for (const Bubble* target : targets) out << " " << target->column << "/" << target->row;
  out << "\n";
  for (int row = 0; row < board.rowCount; ++row) {
    for (int column = 0; column < board.columnCount; ++column) {
      // A marked bubble also prints the cell stored in it, so a sweep that marks the right bubble
      // under a wrong cell is caught.
      const Bubble* bubble = board.bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr)
        out << " -";
      else if (bubble->markDelay == kUnmarked)
        out << " .";
      else
        out << " " << bubble->markDelay << "@" << bubble->column << "/" << bubble->row;
    }
    out << "\n";
  }
  return out.str();
}

ReachTargetsSweep playSweepOf(const BoardState& board) {
  return {board.cannonPosition, board.boardSize.width, board.cellToPosition(PlateIdx{0, 0}).y,
          isTallScreen() ? 1440.0f : 1280.0f};
}

class ReachSweep : public quillow::test::BoardFixture {
 protected:
  // The play board's sweep (twice: traced, then over the kept rays) and the
  // editor rule's sweep over the board's screen cells, each against the reference.
  void expectSameAsReference(const std::string& what) {
    const auto shielded = [this](const Bubble* bubble) { return board_.isShieldedByRotor(bubble); };
    const PointByPointCells reference(board_);
    // Turned into text before the board's own sweep runs, since both write their marks into the
    // same bubbles.
    const std::string expected = outcomeOf(
        board_, referenceSweep(kPlayReachTargets, board_.gridView(), reference, playSweepOf(board_), shielded));
    ASSERT_EQ(outcomeOf(board_, board_.findReachableBubbles()), expected) << what << ": traced anew";
    ASSERT_EQ(outcomeOf(board_, board_.findReachableBubbles()), expected) << what << ": over the kept rays";
    const std::string editorExpected = outcomeOf(
        board_, referenceSweep(kEditorReachTargets, board_.gridView(), reference, playSweepOf(board_), shielded));
    const BoardState::ScreenCells cells(board_);
    ASSERT_EQ(outcomeOf(board_, findReachableTargets(kEditorReachTargets, board_.gridView(), cells, playSweepOf(board_),
                                                     shielded)),
              editorExpected)
        << what << ": the editor's rule";
  }

  // The board of a sample level as the play scene lays it.
  bool buildSampleBoard(int levelSet, int columns, int rows) {
    board_ = BoardState{};
    layer_->removeAllChildren();
    board_.boardSize = engine::Size{kDesignWidth, kDesignHeight};
    if (!board_.setGridSize(columns, rows, false)) return false;
    board_.layLevelBubbles(levelSet, layer_.get());
    board_.lowestRowCount = board_.countRowsToLowestBubble();
    board_.placeBubbles();
    return true;
  }
};

TEST_F(ReachSweep, EverySampleLevelAsTheReference) {
  struct SampleSet {
    int levelSet;
    void (*read)(int level);
    std::vector<int> levels;
  };
  const std::vector<int> keyword{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 30};
  const std::vector<int> compact{851, 852, 853, 854, 855, 856, 857, 858, 859, 860, 861, 862, 871, 872, 873};
  std::vector<int> json;
  for (int level = 1; level <= 19; ++level) json.push_back(level);
  const SampleSet sets[] = {
      {kLevelSetKeyword, LevelStore::readKeywordLevel, keyword},
      {kLevelSetCompact, LevelStore::readCompactLevel, compact},
      {kLevelSetCompactAlt, LevelStore::readCompactLevelAlt, {851}},
      {kLevelSetJson, LevelStore::readJsonLevel, json},
      {kLevelSetXml, LevelStore::readXmlLevel, {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008}},
  };
  int boards = 0;
  for (const SampleSet& set : sets)
    for (const int level : set.levels) {
      set.read(level);
      int columns = LevelStore::cx;
      int rows = LevelStore::cy;
      if (set.levelSet == kLevelSetKeyword) {
        // Keyword levels take their size from the bubble table, the width from its first row; an
        // empty table gives 0 columns without reading a first row that does not exist.
        rows = static_cast<int>(LevelStore::bubbles.size());
        columns = rows > 0 ? static_cast<int>(LevelStore::bubbles.front().size()) : 0;
      }
      if (!buildSampleBoard(set.levelSet, columns, rows)) continue;
      ++boards;
      const bool turning = board_.levelMode == BoardState::kModeRotating;
      for (const float cannonX : {360.0f, 180.0f, 555.5f})
        for (const float angle : turning ? std::vector<float>{0, 33.3f, -151, 1234.5f} : std::vector<float>{0}) {
          board_.cannonPosition.x = cannonX;
          board_.rotationAngle = angle;
          expectSameAsReference("level " + std::to_string(level) + " of set " + std::to_string(set.levelSet) +
                                ", cannon at " + std::to_string(cannonX) + ", turned " + std::to_string(angle));
        }
    }
  // Levels that build no board are skipped above, so without this check the test could pass having
  // compared nothing.
  EXPECT_GT(boards, 50) << "the sample levels build boards";
}

TEST_F(ReachSweep, SeededBoardsAsTheReference) {
  constexpr int kBoards = 3000;
  for (int seed = 0; seed < kBoards; ++seed) {
    // The seed fixes the draws, so adding or moving one changes what the seeds build. The
    // distribution's algorithm is up to the standard library, so the same seed can give another
    // board elsewhere.
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int columns = draw(0, 3) == 0 ? 11 : 12;
    const int rows = draw(6, 40);
    const int filledRows = draw(1, rows);
    const int emptyShare = draw(0, 80);
    std::string text;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const bool filled = row < filledRows && draw(0, 99) >= emptyShare;
        text += (column > 0 ? " " : "") + std::to_string(filled ? draw(1, 5) : 0);
      }
      text += "\n";
    }
    // The two choices overlap: seed 11 is the first both turning and tall, as 11 % 4 is 3 and 11 %
    // 5 is 1.
    const bool turning = seed % 4 == 3;
    const bool tall = seed % 5 == 1;
    setTallScreen(tall ? 1 : 0);
    board_ = BoardState{};
    layer_->removeAllChildren();
    buildBoard(text, turning ? BoardState::kModeRotating : 0, draw(0, 2) == 0 ? draw(0, 3) : 0, tall);
    // The last column is left out because odd rows can be one cell shorter. Two stones may fall on
    // the same cell, so six is an upper bound.
    for (int stones = draw(0, 6); stones > 0; --stones)
      put(draw(0, columns - 2), draw(0, filledRows - 1), StoneBubble::create());
    // Scrolled boards: more rows to the lowest bubble than the screen shows.
    if (draw(0, 2) == 0) board_.lowestRowCount = draw(0, rows);
    board_.cannonPosition = {static_cast<float>(draw(60, 660)) + 0.25f * static_cast<float>(draw(0, 3)),
                             static_cast<float>(draw(120, 200))};
    if (turning) {
      board_.rotationPivot = PlateIdx{draw(0, columns - 2), draw(0, rows - 1)};
      // About one turning board in ten gets a huge angle, up to some 111 turns either way; the
      // others stay within two turns, in tenths of a degree.
      board_.rotationAngle = draw(0, 9) == 0 ? static_cast<float>(draw(-40000, 40000)) + 0.37f
                                             : static_cast<float>(draw(-7200, 7200)) / 10.0f;
    }
    expectSameAsReference("seed " + std::to_string(seed));
    // An ASSERT in the helper leaves only the helper, so the loop asks for the failure itself. It
    // breaks rather than returns, so that the tall-screen flag is still put back.
    if (HasFatalFailure()) break;
  }
  setTallScreen(0);
}

}  // namespace
