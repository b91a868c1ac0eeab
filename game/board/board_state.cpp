// The board grid: its size, cells, neighbours, cell geometry, the grid store and
// the empty rows at the bottom.
#include "game/board/board_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

// The row step is taken in double precision and truncated, as the board always has.
constexpr double kRowPitchFactor = 1.732050807569 * 0.5;
// The board's own value of pi for the rotating board, kept for identical centres.
constexpr float kRotationPi = 3.1415925f;
// Distance from the top of the screen to the upper edge of the first row in play, before any
// scroll. Both directions of the cell mapping subtract it, so they stay inverse to each other.
constexpr float kTopMargin = 75.0f;
// The park board hangs lower by up to this many rows while few rows are filled.
constexpr int kParkDropRows = 5;
// The rotating board's top edge lies where nothing reaches.
constexpr engine::Vec2 kRotatingTopLine{360, 5500};
constexpr float kTopLineX = 360;
constexpr float kTopLineXPerStartRow = 30;
constexpr float kTopLineBelowBubbleTop = 3;

// Testing the low bit also works for negative rows, where row % 2 would give -1. Odd rows sit half
// a cell to the right of even ones.
bool isOdd(std::int32_t row) { return (row & 1) != 0; }

// The empty bubble of a slot the level leaves open (or whose cell code makes no bubble).
Bubble* makeEmptyBubble(int column, int row) { return Bubble::createFromCodes(0, 0, column, row); }

}  // namespace

// The halves go through unsigned 32-bit values before becoming signed again, so a negative column
// or row comes back as it was packed.
PlateIdx PlateIdx::unpack(std::uint64_t word) {
  return PlateIdx{static_cast<std::int32_t>(static_cast<std::uint32_t>(word & 0xffffffffu)),
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 32))};
}

// Row in the high half, column in the low half: column 3, row 2 gives 0x0000000200000003. The
// column is made unsigned first, because a negative one would otherwise be sign-extended over the
// row's bits.
std::uint64_t PlateIdx::pack() const {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(column);
}

bool PlateIdx::operator==(const PlateIdx& other) const { return column == other.column && row == other.row; }

PlateIdx PlateIdx::operator+(const PlateIdx& other) const { return PlateIdx{column + other.column, row + other.row}; }

// --- Set-up -------------------------------------------------------------------

bool BoardState::setGridSize(int columns, int rows, bool tallScreen) {
  // Checked before the first member is written, so a refused size leaves the previous board
  // intact.
  if (!isUsableGridSize(columns, rows)) {
    ENGINE_LOG_WARN("board: a grid of %d columns and %d rows makes no board", columns, rows);
    return false;
  }
  columnCount = columns;
  rowCount = rows;
  levelMode = LevelStore::mode;
  startLine = LevelStore::startLine;
  visibleRowLimit = (tallScreen ? kTallVisibleRows : kVisibleRows) -
                    (columns == kNarrowBoardColumns ? kNarrowBoardRowsLess : 0) + startLine;
  // boardSize must be set before this call, since the cell size is derived from it here. A width
  // of 720 and 10 columns give (720 - 4) / 10 = 71.6 points per cell, and a bubble scale of 71.6 /
  // 120, about 0.597.
  cellWidth = (boardSize.width - 2 * kEdgeMargin) / static_cast<float>(columnCount);
  bubbleScale = cellWidth / kBubblePictureWidth;
  // Every slot starts as null and the grid's references to the former bubbles are released.
  // layLevelBubbles relies on the nulls to tell a free slot from one already laid.
  grid.assign(static_cast<std::size_t>(rowCount), BubbleRow(static_cast<std::size_t>(columnCount)));
  rotationPivot = kNoCell;
  pivotBubble = nullptr;
  rotationAngle = 0;
  rotationSpin = 0;
  return true;
}

// Expects a grid fresh from setGridSize. The bubbles get their cell and scale here but no
// position; placeBubbles sets that once the scroll and the pivot are known. The two record-based
// layouts do not count towards the total, so they return 0.
int BoardState::layLevelBubbles(int levelSet, engine::Node* parent) {
  int total = 0;
  std::size_t dropped = 0;
  // A cell outside the grid, or one laid twice, is left out: the grid never
  // holds a cell it has no slot for, nor a node in two places.
  const auto lay = [&](PlateIdx cell, Bubble* bubble) {
    // A code or record that makes no bubble is not counted as dropped; its slot stays null and
    // fillEmptySlots fills it afterwards.
    if (bubble == nullptr) return false;
    // When two records name the same cell, the first one laid keeps it. The test looks at the slot
    // bounds alone, so the last slot of an odd row is accepted as well.
    if (cell.column < 0 || cell.row < 0 || cell.column >= columnCount || cell.row >= rowCount ||
        bubbleAt(cell) != nullptr) {
      ++dropped;
      return false;
    }
    bubble->column = cell.column;
    bubble->row = cell.row;
    // Stored before it is added to the parent, so the grid already holds a reference; with a null
    // parent that reference is what the board keeps the bubble by.
    storeBubble(cell, bubble);
    if (parent != nullptr) parent->addChild(bubble);
    attachOuterLooks(bubble);
    return true;
  };
  if (levelSet == kLevelSetKeyword) {
    for (int i = 0; i < rowCount && i < static_cast<int>(LevelStore::bubbles.size()); ++i) {
      const std::vector<int>& codes = LevelStore::bubbles[static_cast<std::size_t>(i)];
      const std::vector<int>* extras = i < static_cast<int>(LevelStore::bubbleExtras.size())
                                           ? &LevelStore::bubbleExtras[static_cast<std::size_t>(i)]
                                           : nullptr;
      // A row longer than the first one has no slots for its last cells.
      if (static_cast<int>(codes.size()) > columnCount) dropped += codes.size() - static_cast<std::size_t>(columnCount);
      for (int j = 0; j < columnCount && j < static_cast<int>(codes.size()); ++j) {
        const int code = codes[static_cast<std::size_t>(j)];
        const int extra =
            extras != nullptr && j < static_cast<int>(extras->size()) ? (*extras)[static_cast<std::size_t>(j)] : 0;
        Bubble* bubble = Bubble::createFromCodes(code, extra, j, i);
        // The short circuit matters: lay returns true for non-null bubbles only, so isEmpty is not
        // reached with a null pointer.
        if (lay(PlateIdx{j, i}, bubble) && !bubble->isEmpty()) ++total;
      }
    }
  } else if (levelSet == kLevelSetJson || levelSet == kLevelSetXml) {
    for (const BubbleConfigData& record : LevelStore::bubbleCoinfigDatas)
      lay(PlateIdx{record.col, record.row}, Bubble::createFromConfig(record));
  } else {
    for (const BubbleData& record : LevelStore::bubbleDatas) {
      // These records count rows from the bottom of the level, while the grid counts from the top.
      // With cy 12, record row 0 becomes grid row 11 and record row 11 becomes row 0.
      const int row = LevelStore::cy - 1 - record.row;
      lay(PlateIdx{record.col, row}, Bubble::createFromCodesExt(record.code, record.subCode, record.code2,
                                                                record.topCode, record.param, record.col, row));
    }
  }
  if (dropped > 0) ENGINE_LOG_WARN("board: %zu level cells outside the grid or doubled left out", dropped);
  // Finds the pivot that cellToPosition and positionToCell turn around, so it has to run before
  // the bubbles of a rotating board are placed. If several cells hold the kind, the last in row
  // order wins; if none does, the pivot stays kNoCell.
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble != nullptr && bubble->kind == static_cast<int>(BubbleTypes::MechanicVillain)) {
        rotationPivot = PlateIdx{column, row};
        pivotBubble = bubble;
        rotationAngle = 0;
        rotationSpin = 0;
      }
    }
  fillEmptySlots(parent);
  return total;
}

void BoardState::fillEmptySlots(engine::Node* parent) {
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      if (bubbleAt(PlateIdx{column, row}) != nullptr) continue;
      Bubble* empty = makeEmptyBubble(column, row);
      storeBubble(PlateIdx{column, row}, empty);
      if (parent != nullptr && empty != nullptr) parent->addChild(empty);
    }
}

// Does no bounds check: callers pass cells they have already checked or that come from loops over
// the grid.
void BoardState::storeBubble(PlateIdx cell, Bubble* bubble) {
  if (bubble != nullptr) bubble->setScale(bubbleScale);
  grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = bubble;
}

// The new bubble is not added to a node here, so showing it is up to the caller. A null bubble is
// ignored, which means this method cannot clear a slot.
void BoardState::setBubbleAt(PlateIdx cell, Bubble* bubble, bool removeOld) {
  if (cell.column < 0 || cell.row < 0 || cell.column >= columnCount || cell.row >= rowCount || bubble == nullptr)
    return;
  // A reference into the grid, valid as long as no row is added or the grid resized before the
  // assignment at the end.
  engine::RefPtr<Bubble>& slot = grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
  if (removeOld && slot) {
    // Three kinds keep a node of their own on a board layer; it goes with the bubble.
    engine::RefPtr<engine::Node>* own = nullptr;
    switch (static_cast<BubbleTypes>(slot->kind)) {
      case BubbleTypes::Smoke:
        // The cast checks the class as well as the kind number, so a bubble that carries the kind
        // without being of the class is passed over.
        if (auto* smoke = dynamic_cast<SmokeBubble*>(slot.get())) {
          if (smoke->cloud) smoke->cloud->removeFromParent();
          smoke->cloud = nullptr;
        }
        break;
      case BubbleTypes::Linked:
        if (auto* linked = dynamic_cast<LinkedBubble*>(slot.get())) own = &linked->effectNode;
        break;
      case BubbleTypes::Cracking:
        if (auto* cracking = dynamic_cast<CrackingBubble*>(slot.get())) own = &cracking->crackNode;
        break;
      default: break;
    }
    if (own != nullptr && *own) {
      (*own)->removeFromParent();
      *own = nullptr;
    }
    slot->removeFromParent();
  }
  bubble->setPosition(cellToPosition(cell));
  bubble->setScale(bubbleScale);
  bubble->refresh();
  bubble->column = cell.column;
  bubble->row = cell.row;
  // The slot's reference has kept the old bubble alive through the clean-up above; it is released
  // here.
  slot = bubble;
}

// Each of the last two rows is judged by itself. Both filled gives 2, and just one of them filled
// gives 1, whichever it is. Null slots and empty bubbles do not count as filling a row.
int BoardState::emptyRowsNeeded() const {
  if (rowCount <= 0) return 1;
  const auto holdsBubble = [this](int row) {
    for (const engine::RefPtr<Bubble>& bubble : grid[static_cast<std::size_t>(row)])
      if (bubble && bubble->kind != static_cast<int>(BubbleTypes::Empty)) return true;
    return false;
  };
  return (holdsBubble(rowCount - 1) ? 1 : 0) + (rowCount >= 2 && holdsBubble(rowCount - 2) ? 1 : 0);
}

// rowCount serves as the index of the new row until the row is in the grid. The positions can be
// worked out that early because cellToPosition depends on the scroll, not on the number of rows.
void BoardState::appendEmptyRow(engine::Node* parent) {
  BubbleRow row(static_cast<std::size_t>(columnCount));
  for (int column = 0; column < columnCount; ++column) {
    Bubble* empty = makeEmptyBubble(column, rowCount);
    if (empty == nullptr) continue;
    if (parent != nullptr) parent->addChild(empty);
    empty->setScale(bubbleScale);
    empty->setPosition(cellToPosition(PlateIdx{column, rowCount}));
    row[static_cast<std::size_t>(column)] = empty;
  }
  // The row and the count must change together, since loops over the grid index it by rowCount.
  grid.push_back(std::move(row));
  ++rowCount;
}

// Positions depend on lowestRowCount and rotationAngle, so this has to be called again after
// either changes.
void BoardState::placeBubbles() const {
  const bool rotating = levelMode == kModeRotating;
  for (int row = 0; row < rowCount; ++row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      bubble->setPosition(cellToPosition(PlateIdx{column, row}));
      if (rotating && bubble->kind != static_cast<int>(BubbleTypes::MechanicVillain))
        bubble->setRotation(-rotationAngle);
    }
}

// The spin is the turn still to come, in degrees: what a frame adds to the angle it takes from the
// spin, so their sum stays constant and the motion slows down smoothly. A spin of 90 with dt 1/60
// turns the board by 4.5 and leaves 85.5. At 1 degree or less the board rests and the remainder is
// not applied. A dt above 1/3 s would carry the step past the spin and reverse its sign.
bool BoardState::advanceRotation(float dt) {
  if (levelMode != kModeRotating || std::fabs(rotationSpin) <= 1.0f) return false;
  const float step = rotationSpin * 3.0f * dt;
  rotationAngle += step;
  rotationSpin -= step;
  return true;
}

// --- Cells --------------------------------------------------------------------

int BoardState::rowPitch() const { return static_cast<int>(static_cast<double>(cellWidth) * kRowPitchFactor); }

std::vector<PlateIdx> BoardState::getNeighbours(PlateIdx cell) const { return neighbourCells(gridView(), cell); }

// Keeps the order of getNeighbours but skips null slots, so an index in the result does not tell
// the direction of the neighbour.
std::vector<Bubble*> BoardState::getNeighbourBubbles(PlateIdx cell) const {
  std::vector<Bubble*> bubbles;
  for (const PlateIdx& neighbour : getNeighbours(cell))
    if (Bubble* bubble = bubbleAt(neighbour)) bubbles.push_back(bubble);
  return bubbles;
}

// --- Geometry -------------------------------------------------------------------

engine::Vec2 BoardState::cellToPositionRaw(PlateIdx cell) const {
  const float d = cellWidth;
  const int h = rowPitch();
  float shift = 0;
  // Moves the board up by the rows that do not fit: 13 rows with a limit of 11 and a pitch of 62
  // give +124. The park board is instead lowered by its unused rows, at most five: 3 rows filled
  // under the same limit give -310. A board exactly at the limit is not shifted in either mode.
  if (lowestRowCount > visibleRowLimit)
    shift = static_cast<float>((lowestRowCount - visibleRowLimit) * h);
  else if (levelMode == kModePark)
    shift = -static_cast<float>(std::min(visibleRowLimit - lowestRowCount, kParkDropRows) * h);
  // With 71.6-point cells, column 0 is centred at x 37.8 in an even row and at 73.6 in an odd one.
  const float x = isOdd(cell.row) ? d * static_cast<float>(cell.column) + d + kEdgeMargin
                                  : d * static_cast<float>(cell.column) + d * 0.5f + kEdgeMargin;
  // y grows upwards. On a 1280-point screen with 71.6-point cells and no shift, the start line's
  // row is centred at 1280 - 75 - 35.8 = 1169.2 and the next row 62 lower. Rows above the start
  // line get larger values.
  const float y = boardSize.height - kTopMargin - d * 0.5f - static_cast<float>((cell.row - startLine) * h) + shift;
  return {x, y};
}

// The same three cases as the shift in cellToPositionRaw, with the start line's rows folded in.
// The two must change together, or points would map to other cells than the ones drawn under them.
int BoardState::scrollOffset() const {
  const int h = rowPitch();
  if (lowestRowCount > visibleRowLimit) return (lowestRowCount + startLine - visibleRowLimit) * h;
  if (levelMode == kModePark) return startLine * h - std::min(visibleRowLimit - lowestRowCount, kParkDropRows) * h;
  return startLine * h;
}

// Uses rowCount, so the empty rows at the bottom still lie above this edge.
float BoardState::lowestGridEdge() const {
  return static_cast<float>(scrollOffset()) + boardSize.height - kTopMargin -
         static_cast<float>(rowCount) * static_cast<float>(rowPitch());
}

// The first value is the upper edge of row 0, scroll included, and each row takes one pitch below
// it. A centre lies half a cell under its row's upper edge, 35.8 of 62 points with 10 columns, and
// so falls inside its own row.
BoardState::CellMapping BoardState::cellMapping() const {
  return {static_cast<float>(scrollOffset()) + boardSize.height - kTopMargin, static_cast<float>(rowPitch()), cellWidth,
          kEdgeMargin};
}

PlateIdx BoardState::positionToCellRaw(const engine::Vec2& point) const { return cellMapping().cellAt(point); }

// Turns the plain centre around the pivot's centre by rotationAngle, counter-clockwise for
// positive angles: a cell 100 points right of the pivot lies 100 above it at 90 degrees. The pivot
// has distance 0 and stays where it is.
engine::Vec2 BoardState::cellToPosition(PlateIdx cell) const {
  if (levelMode != kModeRotating) return cellToPositionRaw(cell);
  const engine::Vec2 p = cellToPositionRaw(cell);
  const engine::Vec2 centre = cellToPositionRaw(rotationPivot);
  const float dx = p.x - centre.x;
  const float dy = p.y - centre.y;
  const float a = std::atan2(dy, dx) + (rotationAngle / 360.0f) * 2.0f * kRotationPi;
  const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  return {centre.x + static_cast<float>(distance * std::cos(a)), centre.y + static_cast<float>(distance * std::sin(a))};
}

// Turns the point back by the opposite angle and looks it up in the unturned grid, so the cell
// lookup knows nothing of the rotation. The pi used must be the one in cellToPosition for the two
// to cancel out.
PlateIdx BoardState::positionToCell(const engine::Vec2& point) const {
  if (levelMode != kModeRotating) return positionToCellRaw(point);
  const engine::Vec2 centre = cellToPositionRaw(rotationPivot);
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  const float a = std::atan2(dy, dx) + (rotationAngle / -360.0f) * 2.0f * kRotationPi;
  const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  return positionToCellRaw(
      {centre.x + static_cast<float>(distance * std::cos(a)), centre.y + static_cast<float>(distance * std::sin(a))});
}

// Takes a snapshot of the mapping, the mode, the pivot and the turn, while cellCentre still reads
// the live board. A scroll or turn during its lifetime would make the two directions disagree, and
// the board must outlive it.
BoardState::ScreenCells::ScreenCells(const BoardState& board)
    : board_(board), mapping_(board.cellMapping()), turned_(board.levelMode == kModeRotating) {
  if (!turned_) return;
  pivot_ = board.cellToPositionRaw(board.rotationPivot);
  // The same turn positionToCell adds to each point's angle.
  const float turn = (board.rotationAngle / -360.0f) * 2.0f * kRotationPi;
  turnCos_ = std::cos(static_cast<double>(turn));
  turnSin_ = std::sin(static_cast<double>(turn));
  // positionToCell rounds the angle sum to a float (half a unit in its last
  // place at the largest sum) and its arc tangent, cosine and sine add a few
  // units of 1e-7 more; the margin covers four times that.
  const float largestSum = std::fabs(turn) + 4.0f;
  // The 4 in the largest sum bounds the arc tangent, which stays within pi. For a quarter turn the
  // sum is about 5.57, where neighbouring floats lie about 4.8e-7 apart, giving a slack of about
  // 1e-5 per point of distance.
  const double angleUlp = static_cast<double>(std::nextafter(largestSum, 2 * largestSum) - largestSum);
  slackPerDistance_ = 4.0 * (angleUlp + 2.0e-6);
  // A mapping without a size leaves both factors at 0; turnedCellUnder tests for the same
  // condition and does not use them then.
  if (mapping_.pitch > 0 && mapping_.width > 0) {
    perPitch_ = 1.0 / mapping_.pitch;
    perWidth_ = 1.0 / mapping_.width;
  }
}

namespace {

// How far a value lies from the nearest whole number, for values well inside the int range.
double distanceToWhole(double value) {
  // The cast drops the fraction towards zero and the absolute value makes both signs alike: 3.98
  // and -3.98 each give 0.02.
  const double fraction = std::fabs(value - static_cast<double>(static_cast<long long>(value)));
  return std::min(fraction, 1.0 - fraction);
}

}  // namespace

PlateIdx BoardState::ScreenCells::turnedCellUnder(const engine::Vec2& point) const {
  // Far below a point's own rounding (a few 1e-4 of a point) and far above this
  // slack, nothing lies nearer an edge than the float steps of the mapping move it.
  constexpr double kBaseSlack = 4.0e-3;
  // Tested before the places are cast to 32-bit integers, because converting a value outside the
  // integer's range is undefined.
  constexpr double kLargestIndex = 1.0e6;
  if (mapping_.pitch <= 0 || mapping_.width <= 0) return board_.positionToCell(point);
  const float dx = point.x - pivot_.x;
  const float dy = point.y - pivot_.y;
  const double x = pivot_.x + (dx * turnCos_ - dy * turnSin_);
  const double y = pivot_.y + (dx * turnSin_ + dy * turnCos_);
  // The sum of the two offsets is never less than the true distance, so it can stand in for it
  // without a square root and at worst sends a few more points the slow way.
  const double slack = kBaseSlack + (std::fabs(dx) + std::fabs(dy)) * slackPerDistance_;
  // The distance to an edge is compared in points, not in rows. With a pitch of 62 and a slack of
  // 0.014, a place of 3.001 is 0.062 points from the edge and is decided here, while 3.0001 is
  // 0.006 away and goes to positionToCell.
  const double rowPlace = (static_cast<double>(mapping_.top) - y) * perPitch_;
  if (std::fabs(rowPlace) > kLargestIndex || distanceToWhole(rowPlace) * mapping_.pitch < slack)
    return board_.positionToCell(point);
  // The row has to be settled first, since its parity decides the half-cell offset of the column.
  // The cast truncates towards zero, so a place of -0.4 gives row 0, not -1.
  const auto row = static_cast<std::int32_t>(rowPlace);
  const double columnPlace = (x - mapping_.edge - ((row & 1) != 0 ? mapping_.width * 0.5 : 0.0)) * perWidth_;
  if (std::fabs(columnPlace) > kLargestIndex || distanceToWhole(columnPlace) * mapping_.width < slack)
    return board_.positionToCell(point);
  return {static_cast<std::int32_t>(columnPlace), row};
}

// Scans from the bottom and stops at the first match, so a lowest bubble in row 6 gives 7. Rows
// above the start line count too. The result is not stored in lowestRowCount; that is left to the
// caller.
int BoardState::countRowsToLowestBubble() const {
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble != nullptr && bubble->kind != static_cast<int>(BubbleTypes::Empty) &&
          bubble->kind != static_cast<int>(BubbleTypes::ColourToken))
        return row + 1;
    }
  return 0;
}

engine::Vec2 BoardState::topLinePosition() const {
  if (levelMode == kModeRotating) return kRotatingTopLine;
  // The scaled half picture equals half a cell, so this is the upper edge of the start line's row
  // less 3 points: 1169.2 + 35.8 - 3 = 1202 on an unscrolled 1280-point screen with 10 columns. It
  // moves with the scroll.
  const float y =
      cellToPosition(PlateIdx{0, startLine}).y + bubbleScale * (kBubblePictureWidth / 2) - kTopLineBelowBubbleTop;
  return {static_cast<float>(startLine) * kTopLineXPerStartRow + kTopLineX, y};
}
