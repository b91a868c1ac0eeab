// The board rules that the play board and the level editor's board share: cells
// and neighbours over a read-only view of a grid, the kind-42 ray cells, the
// shot rays' reach, the dominant colour, and the aim path with its bounces.
// Where the two boards differ, a rule value says which way a function goes;
// each board passes its one constant. Cell centres stay each board's own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"
#include "game/board/armed_ball.h"
#include "game/board/board_cell.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"

// A read-only look at a board's grid: its size, its first row in play and its bubbles.
struct GridView {
  const std::vector<BubbleRow>& grid;
  int columnCount = 0;
  int rowCount = 0;
  int startLine = 0;

  // Inside the grid, at or below the start line, and not the outer slot of an odd row.
  bool isValidCell(PlateIdx cell) const {
    if (cell.column < 0 || cell.row < startLine || cell.row >= rowCount) return false;
    return cell.column < ((cell.row & 1) != 0 ? columnCount - 1 : columnCount);
  }
  // The stored bubble of a slot inside the grid rectangle, whatever the parity and the start line; else null.
  Bubble* bubbleAt(PlateIdx cell) const {
    if (cell.column < 0 || cell.row < 0 || cell.column >= columnCount || cell.row >= rowCount) return nullptr;
    if (static_cast<std::size_t>(cell.row) >= grid.size()) return nullptr;
    const BubbleRow& row = grid[static_cast<std::size_t>(cell.row)];
    if (static_cast<std::size_t>(cell.column) >= row.size()) return nullptr;
    return row[static_cast<std::size_t>(cell.column)].get();
  }
};

// Cells in plain rows under a top edge: rows a pitch apart, cells a width wide
// from the left edge, odd rows half a cell in.
struct PlainCellGrid {
  float top = 0;
  float pitch = 0;
  float width = 0;
  float edge = 0;
  PlateIdx cellAt(const engine::Vec2& point) const {
    if (pitch <= 0 || width <= 0) return kNoCell;
    const auto row = static_cast<std::int32_t>((top - point.y) / pitch);
    // One division for the column: odd rows start half a cell in.
    const float x = (row & 1) != 0 ? point.x - edge - width * 0.5f : point.x - edge;
    return {static_cast<std::int32_t>(x / width), row};
  }
  bool operator==(const PlainCellGrid&) const = default;
};

// Where a board draws its cells: centres on its layer and the cell under a point.
class CellGeometry {
 public:
  CellGeometry() = default;
  CellGeometry(const CellGeometry&) = default;
  CellGeometry& operator=(const CellGeometry&) = default;
  virtual ~CellGeometry() = default;
  virtual engine::Vec2 cellCentre(PlateIdx cell) const = 0;
  virtual PlateIdx cellUnder(const engine::Vec2& point) const = 0;
  // The plain grid cellUnder follows, when it follows one: searches that map
  // many points map them through it directly.
  virtual const PlainCellGrid* plainGrid() const { return nullptr; }
};

// --- Cells ----------------------------------------------------------------------

// Up to six cells held in place, for searches that look at neighbours many times.
struct NeighbourRing {
  std::array<PlateIdx, 6> cells;
  int count = 0;
  const PlateIdx* begin() const { return cells.data(); }
  const PlateIdx* end() const { return cells.data() + count; }
};
// The six slots around a cell in their fixed order, cells or not: left, right,
// the two above, the two below.
inline std::array<PlateIdx, 6> neighbourSlots(PlateIdx cell) {
  const std::int32_t c = cell.column;
  const std::int32_t r = cell.row;
  // Odd rows touch columns c and c + 1 above and below, even rows c - 1 and c.
  const std::int32_t left = (r & 1) != 0 ? c : c - 1;
  return {{{c - 1, r}, {c + 1, r}, {left, r - 1}, {left + 1, r - 1}, {left, r + 1}, {left + 1, r + 1}}};
}
// The valid neighbours in the same order.
inline NeighbourRing neighbourRing(const GridView& view, PlateIdx cell) {
  NeighbourRing ring;
  for (const PlateIdx& candidate : neighbourSlots(cell))
    if (view.isValidCell(candidate)) ring.cells[static_cast<std::size_t>(ring.count++)] = candidate;
  return ring;
}
std::vector<PlateIdx> neighbourCells(const GridView& view, PlateIdx cell);
// Every bubble of the grid unmarked.
void clearGridMarks(const GridView& view);
// The colour most of the cells show, the lowest on a tie; empty cells, colour 0
// and the crown colour do not count, colours 10 and 11 do. None when nothing counted.
BubbleColors mostFrequentColour(const GridView& view, const std::vector<PlateIdx>& cells);
// A rotor two cells or less away along its bar's axis covers the bubble's cell (as the bubble knows it).
bool isInRotorArm(const GridView& view, const Bubble* bubble);
// The hold spreads from each held seed cell: every neighbour still loose
// (connectState -1) is reached; an empty one becomes 0 and passes nothing on,
// any other becomes 1 and spreads on. A marked bubble stays loose and passes
// nothing on unless marked bubbles pass the hold (the play board). Without
// linked bubbles the order of the spread does not change what it reaches.
void spreadHold(const GridView& view, const std::vector<PlateIdx>& seeds, bool markedPassHold);
// As spreadHold from one cell, depth first in neighbour order, with one more rule: an empty
// cell becomes 1 when a linked bubble next to it already holds. With linked
// bubbles the order counts, so this walk keeps the order of a recursive one.
void spreadHoldThroughLinks(const GridView& view, PlateIdx from, bool markedPassHold);
// A depth-first walk that keeps the order of a recursive one: each frame scans
// its cell's neighbours in order and descends at once where visit says so.
// Every cell is entered at most once when visit marks it before descending.
template <typename Visit>
void walkDepthFirst(const GridView& view, PlateIdx start, Visit visit) {
  struct Frame {
    NeighbourRing neighbours;
    int next = 0;
  };
  // Kept between walks, so a walk takes no allocation; no walk starts another inside it.
  thread_local std::vector<Frame> stack;
  stack.clear();
  stack.push_back({neighbourRing(view, start), 0});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next >= frame.neighbours.count) {
      stack.pop_back();
      continue;
    }
    const PlateIdx cell = frame.neighbours.cells[static_cast<std::size_t>(frame.next++)];
    if (visit(cell)) stack.push_back({neighbourRing(view, cell), 0});
  }
}
// A rotating shield at the angle (-1: none) lets a contact with the landing cell
// through only from the two sides it points to; any other angle from every side.
bool shieldAllows(int angle, PlateIdx landing, PlateIdx neighbour);

// --- Kind-42 rays ---------------------------------------------------------------------

// Ray directions in degrees on the grid (rows grow downwards).
inline constexpr int kRayRight = 0;
inline constexpr int kRayLeft = 180;
inline constexpr int kRayUpLeft = 240;
inline constexpr int kRayUpRight = 300;
// The next cell in a ray direction; an unknown direction stays on its cell.
PlateIdx rayStep(PlateIdx cell, int direction);
// Every empty cell in play loses its ray direction; every kind-42 bubble in the
// rows above lowestRowCount that is on walks its direction through up to 20
// empty cells, counting them as its ray and giving its direction to each one
// that another empty cell follows. Each bubble then refreshes its look.
void markRayCells(const GridView& view, int lowestRowCount);

// --- Reach --------------------------------------------------------------------------------

// Where the reach rays run: from the cannon, between the side walls of a screen
// this wide, up to the top line. Points below belowGrid map to no cell.
struct ReachSweep {
  engine::Vec2 cannon;
  float width = 0;
  float topLine = 0;
  float belowGrid = -1.0e9f;
};
// The horizontal step of each of the 650 reach rays (-65 degrees to 65 in steps
// of 0.2) for a vertical step of 10, worked out once.
inline constexpr int kReachRayCount = 650;
const std::array<float, kReachRayCount>& reachRayStepsX();

// 650 straight rays from the cannon, mirrored at the side walls, of up to 300
// steps: every empty, faded or kind-41 cell they cross gets reachState 1, and so
// does the first other bubble each ray meets (which learns its cell); everything
// else -1. A template over the board's cell geometry, so that its look-up at
// every step is a direct call.
template <typename Cells>
void computeReachability(const GridView& view, const Cells& geometry, const ReachSweep& sweep) {
  constexpr int kReached = 1;
  constexpr int kNotReached = -1;
  constexpr int kSteps = 300;
  constexpr float kStepHeight = 10.0f;
  constexpr float kWallMargin = 15.0f;
  for (const BubbleRow& row : view.grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) bubble->reachState = kNotReached;
  for (const float dx : reachRayStepsX()) {
    float side = 1.0f;
    float offset = 0;
    float height = 0;
    for (int step = 0; step < kSteps; ++step) {
      offset += dx * side;
      height += kStepHeight;
      const engine::Vec2 point{sweep.cannon.x + offset, sweep.cannon.y + height};
      // The step that touches a side wall is lost; the ray goes on mirrored.
      if (point.x >= sweep.width - kWallMargin || point.x <= kWallMargin) {
        side = -side;
        continue;
      }
      if (point.y < sweep.belowGrid) continue;
      const PlateIdx cell = geometry.cellUnder(point);
      if (!view.isValidCell(cell)) continue;
      if (point.y >= sweep.topLine) break;
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (bubble->kind == static_cast<int>(BubbleTypes::Empty) || bubble->phantomState == kPhantomFaded ||
          bubble->kind == static_cast<int>(BubbleTypes::ColourToken)) {
        bubble->reachState = kReached;
        continue;
      }
      if (bubble->reachState == kNotReached) {
        bubble->reachState = kReached;
        bubble->column = cell.column;
        bubble->row = cell.row;
      }
      break;
    }
  }
}

// --- The aim path ----------------------------------------------------------------------------

// How a board's aim path differs from the other board's.
struct AimPathRule {
  // The step is stepLength high; steps wider than maxStepWidth either way are halved.
  float stepLength;
  float maxStepWidth;
  // Where a plain shot that hits a bubble settles: the last free cell it crossed,
  // or the nearest free neighbour of the hit bubble that the reach sweep flagged.
  enum class Snap { LastFreeCell, NearestReachableNeighbour } snap;
  // At the top line: the cell there only when a shot may end in it, or whatever cell it is.
  enum class TopLineCell { FreeCellOnly, AnyCell } topLineCell;
  // What the path passes through: kinds 15 and 16 (stopped by ice, a bee cell or an
  // alien; 16 is recorded), or kinds 16 and 41 (both recorded).
  enum class PassThrough { FragileAndLeaf, LeafAndColourToken } passThrough;
  // Which cells the path crosses freely: a cell a shot may end in unless a rotor's
  // arm shields it (rotors on the board), or an empty cell outside every rotor's
  // arm and a faded bubble (an empty cell in an arm is a hit).
  enum class Rotor { ShieldsHitBubble, EmptyArmCellIsHit } rotor;
  // A blue ball's wall contact ends the path in the last free cell, or in the wall's own cell.
  enum class BlueBallWall { KeepsLastFreeCell, EndsInWallCell } blueBallWall;
  // A led path meeting an empty cell without a ray direction goes on the same way
  // (ending once it finds no empty cell), or rests there, its centre twice at the end.
  enum class RayEnd { GoesOnThroughUnmarked, RestsOnUnmarked } rayEnd;
};

inline constexpr AimPathRule kPlayAimPath{5.0f,
                                          10.0f,
                                          AimPathRule::Snap::LastFreeCell,
                                          AimPathRule::TopLineCell::FreeCellOnly,
                                          AimPathRule::PassThrough::FragileAndLeaf,
                                          AimPathRule::Rotor::ShieldsHitBubble,
                                          AimPathRule::BlueBallWall::KeepsLastFreeCell,
                                          AimPathRule::RayEnd::GoesOnThroughUnmarked};
inline constexpr AimPathRule kEditorAimPath{3.0f,
                                            5.0f,
                                            AimPathRule::Snap::NearestReachableNeighbour,
                                            AimPathRule::TopLineCell::AnyCell,
                                            AimPathRule::PassThrough::LeafAndColourToken,
                                            AimPathRule::Rotor::EmptyArmCellIsHit,
                                            AimPathRule::BlueBallWall::EndsInWallCell,
                                            AimPathRule::RayEnd::RestsOnUnmarked};

// What a trace reads of the board it runs on.
struct AimBoard {
  const GridView& view;
  const CellGeometry& geometry;
  engine::Vec2 start;       // the cannon
  float width = 720;        // the side walls stand 15 points inside
  float topLine = 0;        // the path ends at or above this height
  bool hasTopWall = false;  // the rotating board: a wall at topWall turns the path back instead
  float topWall = 0;
  float cellWidth = 0;
  bool bouncersPresent = false;           // kind 24 on the board
  bool raysPresent = false;               // kind 42 on the board
  bool rotorsPresent = false;             // kind 38 on the board
  bool shooterIsNormal = true;            // the current shooter bubble is a plain normal bubble
  ArmedBall armedBall = ArmedBall::None;  // the special ball the cannon has armed
};

// The aim state a trace fills: the board's own fields.
struct AimPath {
  std::vector<engine::Vec2>& points;
  // The points up to the first pass-through cell.
  std::vector<engine::Vec2>& pointsToPassThrough;
  engine::Vec2& endPoint;
  PlateIdx& endCell;
  PlateIdx& passThroughCell;
  bool& leavesBottom;

  // Appends to the path, and to its cut copy while no pass-through cell was met.
  void addPoint(engine::Vec2 point) const;
};

// The whole trace of an aim vector (relative to the cannon, y > 0): walls,
// bouncers, rays, pass-through cells, the stop, the snap, the bottom exit.
void traceAimPath(const AimPathRule& rule, const AimBoard& board, engine::Vec2 aim, const AimPath& path);
// The reflection off a bouncer's plate met at point (the hit bubble, or the
// farthest bouncer next to it within 0.75 cells); true when the path ends there.
bool computeWallBounce(const AimBoard& board, const AimPath& path, Bubble* hit, PlateIdx cell, engine::Vec2& aim,
                       float& ySign, float& xSign, engine::Vec2 point, int& lastTurn, int& missCount,
                       engine::Vec2 lastBounce);
// A path entering an empty cell with a ray direction is led along the rays; true when it was (the path ends).
bool followRayPath(const AimPathRule& rule, const AimBoard& board, const AimPath& path, Bubble* bubble, PlateIdx cell);
