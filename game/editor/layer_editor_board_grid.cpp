// The editor board's grid: its geometry (rows laid from the bottom of the scroll
// view), cell operations, random draws and picks, and the board counts.
#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/board/group_search.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/home/item_level_quest.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {

// Half the square root of three is the row distance of a hexagonal packing, as a share of the cell
// width. rowStep cuts the product to a whole number: a cellSize of 60 gives 51, not 51.96.
constexpr double kRowStepFactor = 1.732050807569 * 0.5;
constexpr float kEdge = 2;
constexpr float kTopLineX = 360;
constexpr float kTopLineXPerStartRow = 30;
constexpr float kTopLineBelowEdge = 3;
constexpr float kBubbleHalfPicture = 60;
// Differs from the -1 that clearMarksWithDelay writes for an unmarked bubble. Both are negative,
// so neither looks like a search mark, which is zero or more.
constexpr float kReserved = -2;
constexpr int kPickAttempts = 2000;
// Half the picks that prefer the visible rows look there; the rest look anywhere.
constexpr int kPreferredAttempts = 1000;

// Visits the highest row index first, which is the lowest row on screen, and skips empty slots.
template <typename Visit>
void forEachFromBottom(const std::vector<BubbleRow>& grid, Visit visit) {
  for (auto row = grid.rbegin(); row != grid.rend(); ++row)
    for (const engine::RefPtr<Bubble>& bubble : *row)
      if (bubble) visit(*bubble);
}

// Kind 36 neighbours of a cell inside the grid rectangle: left, right, upper left,
// upper right, lower left, lower right.
LinkedBubble::Links linkedNeighbours(const LayerEditorBoard& board, PlateIdx cell) {
  const int c = cell.column;
  const int r = cell.row;
  // Odd rows sit half a cell to the right, so the diagonal columns depend on the row's parity. The
  // upper neighbours of column 3 are columns 2 and 3 when its row is 4, but columns 3 and 4 when
  // its row is 5.
  const int o = r & 1;
  const PlateIdx around[6] = {{c - 1, r},     {c + 1, r},         {c + o - 1, r - 1},
                              {c + o, r - 1}, {c + o - 1, r + 1}, {c + o, r + 1}};
  LinkedBubble::Links flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = isKind(board.getBubbleAt(around[i]), BubbleTypes::Linked);
  return flags;
}

}  // namespace

// The editor's cone-blaster marker for the shared searches.
struct LayerEditorBoard::EditorCones {
  LayerEditorBoard& board;
  void operator()(PlateIdx cell, int seconds) const { board.markVolcanoCone(cell, seconds); }
};

// Both flags are only as fresh as the last updateGoals. After a rotor or cone blaster is put on
// the board, that count has to run before a search can take it into account.
GroupBoard<LayerEditorBoard::EditorCones> LayerEditorBoard::groupBoard(const EditorCones& cones) const {
  return GroupBoard<EditorCones>{gridView(), kindPresent[static_cast<std::size_t>(BubbleTypes::Rotor)] != 0,
                                 kindPresent[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0, cones};
}

// The shared rule decides which cone blasters the member draws in and reports back through
// EditorCones, which turns each report into a markVolcanoCone call on this board. A null member is
// ignored.
void LayerEditorBoard::triggerAdjacentSpecial44(Bubble* member) {
  if (member == nullptr) return;
  drawInConeBlasters(gridView(), kEditorGroupRule.coneTailForwards, *member, EditorCones{*this});
}

// --- Geometry -------------------------------------------------------------------------

int LayerEditorBoard::rowStep() const { return static_cast<int>(static_cast<double>(cellSize) * kRowStepFactor); }

// Row 0 is the top row and y grows upwards from the last row. With cellSize 60, a row step of 51
// and 10 rows, cell (2, 7) lies in an odd row: x is 120 + 60 + 2 = 182 and y is 30 + 2 * 51 = 132.
engine::Vec2 LayerEditorBoard::cellToPosition(PlateIdx cell) const {
  const float x = (cell.row & 1) != 0 ? cellSize * static_cast<float>(cell.column) + cellSize + kEdge
                                      : cellSize * static_cast<float>(cell.column) + cellSize / 2 + kEdge;
  const float y = cellSize / 2 + static_cast<float>((rowCount - 1 - cell.row) * rowStep());
  return {x, y};
}

// Inverse of cellToPosition, and the two must change together. With the same sizes, point (182,
// 132) gives row 9 - 77 / 51 = 7.49, cut to 7, and column (180 - 30) / 60 = 2.5, cut to 2. The
// casts cut towards zero, so the half-cell gap left of an odd row still gives column 0. The result
// is not clamped, and a point far outside yields a cell outside the grid.
PlateIdx LayerEditorBoard::positionToCell(const engine::Vec2& point) const {
  const int step = rowStep();
  // Both values are divisors below, so a board without a cell size yet has no cell to offer.
  if (step <= 0 || cellSize <= 0) return kNoCell;
  const auto row =
      static_cast<std::int32_t>(static_cast<float>(rowCount - 1) -
                                (point.y - cellSize / 2 - static_cast<float>(step / 2)) / static_cast<float>(step));
  float x = point.x - kEdge;
  if ((row & 1) != 0) x -= cellSize / 2;
  return {static_cast<std::int32_t>(x / cellSize), row};
}

std::vector<PlateIdx> LayerEditorBoard::getNeighbours(PlateIdx cell) const { return neighbourCells(gridView(), cell); }

// Places a bubble in the grid and on its spot, but does not add it to a parent node; that is the
// caller's part. Null and cells outside the grid are ignored. With removeOld the previous bubble
// leaves the scene, so the new bubble must not be the one already in the slot. Without it only the
// slot is overwritten and the old node stays where it is.
void LayerEditorBoard::setBubbleAt(PlateIdx cell, Bubble* bubble, bool removeOld) {
  if (bubble == nullptr || cell.column < 0 || cell.column >= columnCount || cell.row < 0 || cell.row >= rowCount)
    return;
  engine::RefPtr<Bubble>& slot = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
  if (removeOld && slot) {
    // The link effect hangs on linkNode, not on the bubble, so removing the bubble alone would
    // leave the effect on screen.
    if (auto* linked = dynamic_cast<LinkedBubble*>(slot.get()); linked != nullptr && linked->effectNode) {
      linked->effectNode->removeFromParent();
      linked->effectNode = nullptr;
    }
    slot->removeFromParent();
  }
  bubble->setPosition(cellToPosition(cell));
  bubble->refresh();
  bubble->setScale(bubbleScale);
  bubble->column = cell.column;
  bubble->row = cell.row;
  slot = bubble;
}

// Centre of row startLine plus half the scaled picture. With bubbleScale 0.5, cellSize 60, a row
// step of 51, 10 rows and startLine 0 this is 30 + 30 + 459 = 519.
float LayerEditorBoard::topEdge() const {
  return bubbleScale * kBubbleHalfPicture + cellSize / 2 + static_cast<float>((rowCount - 1 - startLine) * rowStep());
}

engine::Vec2 LayerEditorBoard::getTopLinePosition() const {
  return {static_cast<float>(startLine) * kTopLineXPerStartRow + kTopLineX, topEdge() - kTopLineBelowEdge};
}

// --- Random draws -----------------------------------------------------------------------

int LayerEditorBoard::randomInt() {
  // Preset values are used up from the back of the list before the generator gets a turn, so every
  // extra draw shifts the results of all later ones.
  if (!rands.empty()) {
    const int value = rands.back();
    rands.pop_back();
    // A preset value is a draw like any other: never negative.
    return value < 0 ? -(value + 1) : value;
  }
  // The mask keeps 31 bits, so the result is never negative and callers can use it with % as an
  // index.
  return static_cast<int>(generator_() & 0x7fffffffu);
}

BubbleColors LayerEditorBoard::pickLevelColour() {
  // Also keeps the modulo below from dividing by zero. No draw is used up in this case.
  if (levelColours.empty()) return BubbleColors::Red;
  const auto n = static_cast<std::size_t>(randomInt()) % levelColours.size();
  return *std::next(levelColours.begin(), static_cast<std::ptrdiff_t>(n));
}

// Tries random cells first and reserves the bubble it finds, so several picks in a row give
// different bubbles. The reservation stays until the marks are cleared. Returns null when the
// fallback scan finds nothing either.
Bubble* LayerEditorBoard::pickRandomNormalBubble(bool preferVisibleRows) {
  filledRowCount = countFilledRows();
  if (columnCount < 1) return nullptr;
  const int filled = std::max(filledRowCount, 1);
  for (int attempt = 0; attempt < kPickAttempts; ++attempt) {
    // Two draws are taken in each attempt, column first, even when the cell turns out to be
    // unusable. Changing the number or the order changes what a preset list produces.
    const int a = randomInt();
    const int b = randomInt();
    const int column = a % columnCount;
    int row = b % filled;
    // Limits the row to the lowest visible ones. With 12 filled rows, 8 visible and b = 21, the
    // row is 21 % 8 + 12 - 8 = 9, and the possible rows are 4 to 11.
    if (preferVisibleRows && attempt <= kPreferredAttempts && visibleRowCount < filledRowCount)
      row = b % std::max(visibleRowCount, 1) + filledRowCount - visibleRowCount;
    Bubble* bubble = getBubbleAt(PlateIdx{column, row});
    // A bubble an earlier pick reserved is not taken again.
    if (bubble == nullptr || bubble->markDelay == kReserved || !bubble->isRemovableByEffect() ||
        !bubble->isSolidNormal())
      continue;
    bubble->column = column;
    bubble->row = row;
    bubble->markDelay = kReserved;
    return bubble;
  }
  // Fallback when chance found nothing: the first unreserved bubble of the normal kind, lowest row
  // first. It is not reserved here, so a repeated call can return the same bubble.
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (isKind(bubble, BubbleTypes::Normal) && bubble->markDelay != kReserved) return bubble;
    }
  return nullptr;
}

BubbleColors LayerEditorBoard::getMostFrequentColour(const std::vector<PlateIdx>& cells) const {
  return mostFrequentColour(gridView(), cells);
}

// --- Board state ---------------------------------------------------------------------------

int LayerEditorBoard::countFilledRows() const {
  // The scan starts at the lowest row, so the first cell that holds its row decides: a hit in row
  // 6 returns 7. Colour tokens do not hold a row, and a board without any hit gives 0.
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      const Bubble* bubble = getBubbleAt(cell);
      if (bubble == nullptr || isKind(bubble, BubbleTypes::ColourToken)) continue;
      if (bubble->kind != static_cast<int>(BubbleTypes::Empty)) return row + 1;
      // An empty cell hanging from a linked bubble holds the row too.
      for (const PlateIdx& neighbour : neighbourRing(gridView(), cell))
        if (isKind(getBubbleAt(neighbour), BubbleTypes::Linked)) return row + 1;
    }
  return 0;
}

// Uses the marks as a visited list: every unmarked solid bubble starts a search, whose marks keep
// the other members from being counted again. Marks are cleared before and after, so this must not
// run while the marks of another search or pick are still needed.
int LayerEditorBoard::countColourGroups() {
  clearAllMarks();
  int groups = 0;
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = getBubbleAt(cell);
      if (bubble == nullptr || !bubble->isSolidNormal() || bubble->markDelay >= 0) continue;
      // A minimum of 1 lets a lone bubble count as a group.
      if (findColourGroup(cell, bubble->color(), 1, 0, false) > 0) ++groups;
    }
  clearAllMarks();
  return groups;
}

void LayerEditorBoard::clearAllMarks() { clearGridMarks(gridView()); }

void LayerEditorBoard::clearMarksWithDelay(int delay) {
  forEachFromBottom(grid, [delay](Bubble& bubble) {
    // An exact comparison works because the wanted delay is a whole number; a mark of 1.5 matches
    // neither 1 nor 2.
    if (bubble.markDelay != static_cast<float>(delay)) return;
    bubble.markDelay = -1;
    bubble.markType = MarkNone;
  });
}

// Lighter than updateGoals: it touches no counts and cannot end the level. The second colour is
// taken from each bubble that asNormalBubble accepts, without the check of its kind made there.
void LayerEditorBoard::rebuildLevelColours() {
  levelColours.clear();
  const auto add = [this](BubbleColors colour) {
    const auto value = static_cast<int>(colour);
    if (value >= 1 && value <= kLastPaintColour) levelColours.insert(colour);
  };
  forEachFromBottom(grid, [&add](Bubble& bubble) {
    add(bubble.color());
    if (const NormalBubble* normal = bubble.asNormalBubble()) add(normal->secondColour);
  });
}

// Brings the pictures in line with the grid after a change. Because updateGoals runs first, this
// call can also start the level end.
void LayerEditorBoard::updateLinkedBubbles() {
  updateGoals();
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      if (auto* linked = dynamic_cast<LinkedBubble*>(bubble)) {
        // The flags are worked out from the grid for each linked bubble, so a neighbour that came
        // or went shows up here.
        linked->updateLinks(linkedNeighbours(*this, PlateIdx{column, row}));
        linked->attachEffectTo(linkNode.get());
      } else {
        bubble->refresh();
      }
    }
  repositionAllBubbles();
}

// Needed whenever rowCount or startLine changes, since heights are counted from the last row: one
// more row at the bottom lifts every bubble by one row step.
void LayerEditorBoard::repositionAllBubbles() {
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column)
      if (Bubble* bubble = getBubbleAt(PlateIdx{column, row}))
        bubble->setPosition(cellToPosition(PlateIdx{column, row}));
  if (topLineSprite) topLineSprite->setPosition(getTopLinePosition());
}

// On several matches the lowest row wins, and within it the leftmost column.
Bubble* LayerEditorBoard::findFirstBubbleOfKind(BubbleTypes kind) const {
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column)
      if (Bubble* bubble = getBubbleAt(PlateIdx{column, row}); isKind(bubble, kind)) return bubble;
  return nullptr;
}

int LayerEditorBoard::getCurrentShooterKind() const {
  return shooterBubbles.empty() || !shooterBubbles[0] ? -1 : shooterBubbles[0]->kind;
}

BubbleColors LayerEditorBoard::getCurrentShooterColour() const {
  return shooterBubbles.empty() || !shooterBubbles[0] ? BubbleColors::None : shooterBubbles[0]->color();
}

void LayerEditorBoard::setBoardTouchable(bool touchable) {
  if (!touchBlocker) return;
  // The blocker swallows touches while enabled, hence the negation.
  touchBlocker->setEnabled(!touchable);
}

// Index -1 disarms the special ball; the shot count and the booster bar are then brought back to
// their normal display.
void LayerEditorBoard::cancelSpecialBall() {
  if (specialBallLayer) specialBallLayer->armSpecialBall(-1);
  if (shotsCounter) shotsCounter->showCount(true);
  if (hud) hud->refreshBoosterBar();
}

// Returns true only if there was a net to take off, so a caller can tell a freed bubble from an
// untouched one.
bool LayerEditorBoard::clearNetFlag(Bubble* bubble) {
  if (bubble == nullptr || !bubble->hasAttachment(BubbleAttachment::Net)) return false;
  bubble->setAttachment(BubbleAttachment::Net, false);
  bubble->refresh();
  return true;
}

void LayerEditorBoard::addLevelQuestCount(int count) {
  // While the quest would not show itself, the count is dropped, not kept for later.
  if (ItemLevelQuest::shouldAutoShow()) ItemLevelQuest::pendingCount += count;
}

// --- Group search -------------------------------------------------------------------------------

int LayerEditorBoard::findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int startDepth,
                                      bool cloudFlag) {
  // groupBoard takes the marker by reference, so it is a named local that lasts through the whole
  // search.
  const EditorCones cones{*this};
  return ::findColourGroup(groupBoard(cones), kEditorGroupRule, start, colour, minimum, startDepth, cloudFlag);
}

// Same search, but cells are matched against a sample bubble instead of a colour.
int LayerEditorBoard::findColourGroup(PlateIdx start, const Bubble& like, int minimum, int startDepth, bool cloudFlag) {
  const EditorCones cones{*this};
  return ::findGroupMatching(groupBoard(cones), kEditorGroupRule, start, &like, minimum, startDepth, cloudFlag);
}
