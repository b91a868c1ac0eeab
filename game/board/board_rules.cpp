// The rules both boards share: neighbours, marks, the dominant colour, rotor
// arms, kind-42 rays, the reach sweep and the aim path with its bounces.
#include "game/board/board_rules.h"

#include <array>
#include <cmath>

#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"

namespace {

// The value computeReachability writes into reachState, kept here as a second constant; the snap
// would find no neighbour if the two differed.
constexpr int kReached = 1;
// Negative because 0 is a real direction (right); followRayPath takes a beamMark below 0 as no
// ray.
constexpr int kNoRayDirection = -1;

// The shot rays of the reach sweep: 650 angles from -65 degrees in steps of 0.2, 10 points high.
constexpr float kFirstRayAngle = -65.0f;
constexpr float kRayAngleStep = 0.2f;
// Must equal kStepHeight in computeReachability, which adds that height at each step while reading
// the sideways part from this table; changing one alone would change the angle of the rays.
constexpr float kReachStepHeight = 10.0f;
// The reach sweep has its own 15 for the same margin; keep them equal so that swept rays and aim
// paths turn at the same walls.
constexpr float kWallMargin = 15.0f;
// The boards' own values of 2 pi and pi, kept for identical paths.
constexpr float kTwoPi = 6.283185f;
constexpr float kPi = 3.1415925f;

// The aim path's bounds.
constexpr int kMaxSteps = 1200;
constexpr float kBottomEnd = -60.0f;
constexpr int kRayWalkMoves = 200;
constexpr float kFarAway = 10000.0f;
// A bounce bubble next to the path deflects it within this many cell widths.
constexpr float kDeflectorReach = 0.5f * 1.5f;
constexpr float kNudge = 5.0f;
constexpr engine::Vec2 kNoBouncePoint{-1, -1};
// Bounce codes with a way of their own.
constexpr int kCodeTurnBack = 23;
constexpr int kCodeDropDown = 34;
constexpr int kCodeSideways = 41;
constexpr int kCodeUpRight = 42;

bool isKindOf(const Bubble* bubble, BubbleTypes kind) { return isKind(bubble, kind); }

// A rotor's bar points along one of three axes; it covers two cells on each side along it.
struct RotorAxis {
  // The two values are 180 degrees apart: a bar turned half round covers the same cells.
  int angleA;
  int angleB;
};
constexpr RotorAxis kRowAxis{0, 180};
// The diagonals: 60 runs from upper left to lower right, 120 from upper right to lower left.
constexpr RotorAxis kFallingLeftAxis{60, 240};
constexpr RotorAxis kFallingRightAxis{120, 300};
constexpr int kFullTurn = 360;

bool rotorOnAxis(const Bubble* bubble, RotorAxis axis) {
  if (!isKindOf(bubble, BubbleTypes::Rotor)) return false;
  const auto* rotor = dynamic_cast<const RotorBubble*>(bubble);
  if (rotor == nullptr) return false;
  // Brings negative and multiple turns into 0 to 359 before comparing: -60 becomes 300 and lies on
  // the upper-right axis, 360 becomes 0 and lies on the row. The second modulo is for angles that
  // were not negative.
  const int angle = ((rotor->angle % kFullTurn) + kFullTurn) % kFullTurn;
  return angle == axis.angleA || angle == axis.angleB;
}

}  // namespace

// Filled on the first call and shared afterwards; the initialisation of a local static is
// thread-safe.
const std::array<float, kReachRayCount>& reachRayStepsX() {
  static const std::array<float, kReachRayCount> steps = [] {
    std::array<float, kReachRayCount> dx{};
    for (int ray = 0; ray < kReachRayCount; ++ray) {
      const float angle = kFirstRayAngle + kRayAngleStep * static_cast<float>(ray);
      // Ray 0 at -65 gives tan(-155) = 0.466, so 21.4 points to the right for every 10 up. Ray 325
      // runs practically straight up, and the last ray, 649, stands at 64.8 degrees and runs left.
      dx[static_cast<std::size_t>(ray)] = kReachStepHeight / std::tan((angle - 90.0f) / 360.0f * 2.0f * kPi);
    }
    return dx;
  }();
  return steps;
}

namespace {

EmptyBubble* emptyCellIn(const GridView& view, PlateIdx cell) {
  // The validity test comes first because bubbleAt also answers for the outer slot of odd rows and
  // for rows above the start line, where no ray may run.
  return view.isValidCell(cell) ? dynamic_cast<EmptyBubble*>(view.bubbleAt(cell)) : nullptr;
}

float toDegrees(float y, float x) { return std::atan2(y, x) * 360.0f / kTwoPi; }

float tanDegrees(float e) { return std::tan(e / 360.0f * 2.0f * kPi); }

// Moves an angle off the values where the reflection would run straight along
// a wall or back into the bubble.
float nudge(float e) {
  // The reflections divide by the tangent of this angle, which nears 0 around 0, 180 and 360, so
  // aim.x would grow without bound and the path would hardly climb or fall. Examples: 3 becomes 8,
  // 178 becomes 173, 182 becomes 187, 358 becomes 353. With 5 degrees kept, aim.x stays within
  // about 11.4 times aim.y.
  if (std::fabs(e) < kNudge) e += e >= 0 ? kNudge : -kNudge;
  if (e > 360.0f - kNudge) e -= kNudge;
  if (std::fabs(std::fabs(e) - 180.0f) < kNudge) e += e < 180.0f ? -kNudge : kNudge;
  return e;
}

bool between(float low, float value, float high) { return low < value && value < high; }

bool isNoCell(PlateIdx cell) { return cell == kNoCell; }

// The balls that act on the bubble they hit rather than on the free cell before it.
bool armedBallActsOnHit(ArmedBall ball) {
  return ball == ArmedBall::Water || ball == ArmedBall::Fire || ball == ArmedBall::Magic || ball == ArmedBall::Green;
}

// The blue ball does not bounce: true, with the point on the wall, at its first wall contact.
bool stopBlueBallAtWall(const AimPathRule& rule, const AimBoard& board, const AimPath& path, engine::Vec2& point) {
  if (board.armedBall != ArmedBall::Blue) return false;
  const float right = board.width - kWallMargin;
  if (point.x >= right) {
    point.x = right;
  } else if (point.x <= kWallMargin) {
    point.x = kWallMargin;
  } else {
    return false;
  }
  // Under KeepsLastFreeCell the wall contact is added to the points alone, and endCell stays the
  // last free cell the walk crossed.
  if (rule.blueBallWall == AimPathRule::BlueBallWall::EndsInWallCell) path.endPoint = point;
  path.addPoint(point);
  if (rule.blueBallWall == AimPathRule::BlueBallWall::EndsInWallCell) path.endCell = board.geometry.cellUnder(point);
  return true;
}

// The free neighbour of the hit cell, flagged by the reach sweep, nearest to the end point; the first of equals.
PlateIdx nearestReachableNeighbour(const AimBoard& board, PlateIdx hit, engine::Vec2 endPoint) {
  // Stays kNoCell when no neighbour qualifies, and the caller then keeps the last free cell of the
  // path.
  PlateIdx best = kNoCell;
  float bestDistance = kFarAway;
  for (const PlateIdx& neighbour : neighbourCells(board.view, hit)) {
    const Bubble* bubble = board.view.bubbleAt(neighbour);
    // Reads the flags left by the latest computeReachability on this grid; the trace does not run
    // the sweep itself, so a changed grid needs a new sweep first.
    if (bubble == nullptr || bubble->reachState != kReached) continue;
    if (!(bubble->phantomState == kPhantomFaded || isKindOf(bubble, BubbleTypes::ColourToken) || bubble->isEmpty()))
      continue;
    const float d = board.geometry.cellCentre(neighbour).distance(endPoint);
    if (d < bestDistance) {
      bestDistance = d;
      best = neighbour;
    }
  }
  return best;
}

}  // namespace

// --- Cells ---------------------------------------------------------------------------

std::vector<PlateIdx> neighbourCells(const GridView& view, PlateIdx cell) {
  const NeighbourRing ring = neighbourRing(view, cell);
  return {ring.begin(), ring.end()};
}

void clearGridMarks(const GridView& view) {
  // Goes through the stored rows rather than the valid cells, so bubbles above the start line and
  // in outer slots are unmarked too.
  for (const BubbleRow& row : view.grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        bubble->markDelay = kUnmarked;
        bubble->markType = MarkNone;
      }
}

BubbleColors mostFrequentColour(const GridView& view, const std::vector<PlateIdx>& cells) {
  // Every colour a bubble reports counts, the two-ring bomb's and the rainbow's too.
  std::array<int, static_cast<std::size_t>(BubbleColors::Rainbow) + 1> counts{};
  for (const PlateIdx& cell : cells) {
    const Bubble* bubble = view.bubbleAt(cell);
    if (bubble == nullptr || bubble->isEmpty()) continue;
    // Colour 0 and below are dropped, so counts[0] stays 0 and can serve as the starting best. The
    // upper bound keeps the index inside the array.
    const auto colour = static_cast<int>(bubble->color());
    if (colour <= 0 || colour == static_cast<int>(BubbleColors::Crown) || colour >= static_cast<int>(counts.size()))
      continue;
    ++counts[static_cast<std::size_t>(colour)];
  }
  int best = 0;
  // Strictly greater, so the lowest colour keeps a tie: three of colour 2 and three of colour 5
  // give 2. If nothing was counted, best stays 0 and the result is None.
  for (int colour = 1; colour < static_cast<int>(counts.size()); ++colour)
    if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) best = colour;
  return counts[static_cast<std::size_t>(best)] > 0 ? static_cast<BubbleColors>(best) : BubbleColors::None;
}

// A work list takes the place of recursion. Seeds are expanded without a look at their own state,
// so the caller sets them held beforehand, and every other bubble that may be reached must stand
// at -1.
void spreadHold(const GridView& view, const std::vector<PlateIdx>& seeds, bool markedPassHold) {
  constexpr int kLoose = -1;
  constexpr int kHeld = 1;
  constexpr int kReachedEmpty = 0;
  const int columns = view.columnCount;
  const int rows = view.rowCount;
  // The cells laid out flat, a slot that is no cell holding null as the
  // neighbour ring leaves it out, so that each step reads a neighbour by its place.
  thread_local std::vector<Bubble*> cells;
  // Both work lists keep their memory between calls on a thread; assign overwrites whatever the
  // last call left, including pointers to bubbles that may be gone.
  cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), nullptr);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      if (const PlateIdx cell{column, row}; view.isValidCell(cell))
        cells[static_cast<std::size_t>(row * columns + column)] = view.bubbleAt(cell);
  thread_local std::vector<PlateIdx> open;
  for (const PlateIdx& seed : seeds) {
    open.assign(1, seed);
    while (!open.empty()) {
      const PlateIdx cell = open.back();
      open.pop_back();
      for (const PlateIdx& next : neighbourSlots(cell)) {
        // neighbourSlots also returns slots off the grid. Without this test, column -1 of row 2
        // would index the last slot of row 1 in the flat list.
        if (next.column < 0 || next.column >= columns || next.row < 0 || next.row >= rows) continue;
        Bubble* reached = cells[static_cast<std::size_t>(next.row * columns + next.column)];
        // Any state but -1 means already settled, which ends the spread on cycles and lets later
        // seeds skip what earlier ones reached.
        if (reached == nullptr || reached->connectState != kLoose) continue;
        if (reached->isEmpty()) {
          reached->connectState = kReachedEmpty;
        } else if (markedPassHold || reached->markDelay == kUnmarked) {
          // Marked before it is pushed, so a bubble bordering several held ones enters the list
          // once.
          reached->connectState = kHeld;
          open.push_back(next);
        }
      }
    }
  }
}

void spreadHoldThroughLinks(const GridView& view, PlateIdx from, bool markedPassHold) {
  constexpr int kLoose = -1;
  constexpr int kHeld = 1;
  constexpr int kReachedEmpty = 0;
  // The start cell is not passed to the visitor first; its neighbours are, whatever its own state.
  // The visitor must not start another walkDepthFirst, because the walk's stack is shared on the
  // thread.
  walkDepthFirst(view, from, [&view, markedPassHold](PlateIdx cell) {
    Bubble* bubble = view.bubbleAt(cell);
    if (bubble == nullptr || bubble->connectState != kLoose) return false;
    if (!bubble->isEmpty()) {
      // A marked bubble keeps -1 here, so it still counts as loose after the walk.
      if (!markedPassHold && bubble->markDelay != kUnmarked) return false;
      bubble->connectState = kHeld;
      return true;
    }
    // An empty cell holds only through a held linked bubble, and passes nothing on.
    bubble->connectState = kReachedEmpty;
    for (const PlateIdx& next : neighbourRing(view, cell)) {
      const Bubble* neighbour = view.bubbleAt(next);
      if (neighbour != nullptr && neighbour->kind == static_cast<int>(BubbleTypes::Linked) &&
          neighbour->connectState == kHeld) {
        // The result depends on the moment of the visit: an empty cell reached before its linked
        // neighbour is held gets 0 and is not looked at again, while one reached afterwards gets
        // 1.
        bubble->connectState = kHeld;
        break;
      }
    }
    return false;
  });
}

bool shieldAllows(int angle, PlateIdx landing, PlateIdx neighbour) {
  if (angle < 0) return true;
  // Odd rows are shifted right by half a cell. For a landing cell at column 4, row 3 the upper
  // neighbours are columns 4 and 5; for column 4, row 2 they are 3 and 4.
  const int p = landing.row & 1;
  const int c = landing.column;
  const int r = landing.row;
  // Compares the row alone, so the neighbour has to be adjacent to the landing cell for the answer
  // to mean anything.
  const bool sideways = neighbour.row == r;
  const bool upLeft = neighbour == PlateIdx{c - 1 + p, r - 1};
  const bool upRight = neighbour == PlateIdx{c + p, r - 1};
  const bool downLeft = neighbour == PlateIdx{c - 1 + p, r + 1};
  const bool downRight = neighbour == PlateIdx{c + p, r + 1};
  // The angle is not wrapped as in rotorOnAxis: 360 takes the default and lets every side through,
  // while 0 lets through the row alone.
  switch (angle) {
    case 0:
    case 180: return sideways;
    case 60:
    case 240: return upLeft || downRight;
    case 120:
    case 300: return upRight || downLeft;
    default: return true;
  }
}

bool isInRotorArm(const GridView& view, const Bubble* bubble) {
  if (bubble == nullptr) return false;
  // The place comes from the bubble's own column and row, so these must match its slot in the
  // grid.
  const int c = bubble->column;
  const int r = bubble->row;
  // Odd rows sit half a cell to the right: their diagonal neighbours are one column further.
  const int cp = c + (r & 1);
  struct Probe {
    PlateIdx cell;
    RotorAxis axis;
  };
  // Each axis is probed one and two cells out on both sides. One diagonal step depends on the
  // row's parity, but two steps shift the column by exactly one: from column 4, row 2 up left come
  // (3, 1) and (3, 0); from column 4, row 3 come (4, 2) and (3, 1).
  const Probe probes[] = {
      {{c - 1, r}, kRowAxis},
      {{c - 2, r}, kRowAxis},
      {{c + 1, r}, kRowAxis},
      {{c + 2, r}, kRowAxis},
      {{cp - 1, r - 1}, kFallingLeftAxis},
      {{c - 1, r - 2}, kFallingLeftAxis},
      {{cp, r + 1}, kFallingLeftAxis},
      {{c + 1, r + 2}, kFallingLeftAxis},
      {{cp, r - 1}, kFallingRightAxis},
      {{c + 1, r - 2}, kFallingRightAxis},
      {{cp - 1, r + 1}, kFallingRightAxis},
      {{c - 1, r + 2}, kFallingRightAxis},
  };
  for (const Probe& probe : probes)
    if (rotorOnAxis(view.bubbleAt(probe.cell), probe.axis)) return true;
  return false;
}

// --- Kind-42 rays ------------------------------------------------------------------------

PlateIdx rayStep(PlateIdx cell, int direction) {
  // The parity belongs to the cell being left, so a diagonal ray must be stepped cell by cell: up
  // left from (4, 3) is (4, 2), then (3, 1).
  const int odd = cell.row & 1;
  switch (direction) {
    case kRayRight: return {cell.column + 1, cell.row};
    case kRayLeft: return {cell.column - 1, cell.row};
    case kRayUpLeft: return {cell.column - 1 + odd, cell.row - 1};
    case kRayUpRight: return {cell.column + odd, cell.row - 1};
    default: return cell;
  }
}

void markRayCells(const GridView& view, int lowestRowCount) {
  // Clearing is a pass of its own over all rows in play; done together with the emitters it would
  // wipe marks that rays from lower rows had already written further up.
  for (int row = view.rowCount - 1; row >= view.startLine; --row)
    for (int column = 0; column < view.columnCount; ++column)
      if (EmptyBubble* empty = emptyCellIn(view, PlateIdx{column, row})) empty->beamMark = kNoRayDirection;

  const int lowest = lowestRowCount < view.rowCount ? lowestRowCount : view.rowCount;
  for (int row = lowest - 1; row >= view.startLine; --row)
    for (int column = 0; column < view.columnCount; ++column) {
      const PlateIdx at{column, row};
      auto* emitter = view.isValidCell(at) ? dynamic_cast<ToggleBubble*>(view.bubbleAt(at)) : nullptr;
      if (emitter == nullptr) continue;
      // Reset for emitters that are off as well, so that refresh below works with a length of 0.
      emitter->beamLength = 0;
      if (emitter->on) {
        PlateIdx cell = at;
        for (int step = 0; step < ToggleBubble::kBeamSegmentCount; ++step) {
          cell = rayStep(cell, emitter->angle);
          EmptyBubble* lit = emptyCellIn(view, cell);
          if (lit == nullptr) break;
          // Counts the last cell too, though that one may get no direction: a ray over three empty
          // cells has length 3 and marks two of them. Where rays cross, the emitter scanned later,
          // going from the bottom row up and left to right, overwrites the mark.
          ++emitter->beamLength;
          // Only a cell with more ray after it passes a shot on; the ray's last cell holds it.
          if (emptyCellIn(view, rayStep(cell, emitter->angle)) != nullptr) lit->beamMark = emitter->angle;
        }
      }
      emitter->refresh();
    }
}

// --- Reach ------------------------------------------------------------------------------------

// --- The aim path --------------------------------------------------------------------------------

void AimPath::addPoint(engine::Vec2 point) const {
  points.push_back(point);
  // Once passThroughCell is set the cut copy stops growing, so traceAimPath must reset that cell
  // before it adds points.
  if (isNoCell(passThroughCell)) pointsToPassThrough.push_back(point);
}

// Called for each cell the path enters. It writes the remaining points from cell centre to cell
// centre, and a true result makes traceAimPath return at once.
bool followRayPath(const AimPathRule& rule, const AimBoard& board, const AimPath& path, Bubble* bubble, PlateIdx cell) {
  if (!board.raysPresent) return false;
  auto* start = dynamic_cast<EmptyBubble*>(bubble);
  if (start == nullptr || start->beamMark < 0) return false;
  const bool rests = rule.rayEnd == AimPathRule::RayEnd::RestsOnUnmarked;
  path.addPoint(board.geometry.cellCentre(cell));
  path.endCell = cell;
  int direction = start->beamMark;
  PlateIdx current = cell;
  // The bound also ends the resting case: with direction -1 rayStep returns the same cell, whose
  // mark equals the direction, so the loop runs idle until the moves are used up.
  for (int move = 0; move < kRayWalkMoves; ++move) {
    const PlateIdx next = rayStep(current, direction);
    EmptyBubble* empty = emptyCellIn(board.view, next);
    if (empty == nullptr) break;
    current = next;
    path.endCell = next;
    // A straight run adds no points; a point is written where the direction changes and at the
    // end.
    if (empty->beamMark == direction) continue;
    if (empty->beamMark < 0 && !rests) continue;
    // Two rays running against each other end the walk where they meet.
    if (empty->beamMark + direction == kRayLeft) break;
    path.addPoint(board.geometry.cellCentre(next));
    direction = empty->beamMark;
  }
  if (!(current == cell)) path.addPoint(board.geometry.cellCentre(current));
  return true;
}

// Does not move the path. It rewrites aim, xSign and ySign, from which traceAimPath computes its
// next step, while lastTurn and missCount carry over from step to step of one trace.
bool computeWallBounce(const AimBoard& board, const AimPath& path, Bubble* hit, PlateIdx cell, engine::Vec2& aim,
                       float& ySign, float& xSign, engine::Vec2 point, int& lastTurn, int& missCount,
                       engine::Vec2 lastBounce) {
  if (!board.bouncersPresent) return false;
  Bubble* deflector = isKindOf(hit, BubbleTypes::Bounce) ? hit : nullptr;
  if (deflector == nullptr) {
    // Starts below any distance, so the first bouncer in range is taken and a farther one within
    // the reach replaces it.
    float farthest = -1;
    for (const PlateIdx& neighbour : neighbourCells(board.view, cell)) {
      Bubble* candidate = board.view.bubbleAt(neighbour);
      if (!isKindOf(candidate, BubbleTypes::Bounce)) continue;
      const float d = board.geometry.cellCentre(neighbour).distance(point);
      if (d < board.cellWidth * kDeflectorReach && d > farthest) {
        farthest = d;
        deflector = candidate;
      }
    }
  }
  if (deflector == nullptr) {
    // Two steps in a row without a deflector near forget the last one's turn.
    if (missCount++ >= 1) lastTurn = -1;
    return false;
  }
  const engine::Vec2 centre = deflector->getPosition();
  // The side on which the path meets the deflector: 90 above, 180 left, 270 below. The loops shift
  // atan2's -180 to 180 so that -90 becomes 270 and 45 stays 45; exactly right comes out as 360,
  // not 0.
  float beta = toDegrees(point.y - centre.y, point.x - centre.x);
  do {
    beta += 360.0f;
  } while (beta < 0);
  while (beta > 360.0f) beta -= 360.0f;

  // These two balls end at the deflector. The end cell is the one the path is in, even when the
  // deflector is a neighbour.
  if (board.armedBall == ArmedBall::Blue || board.armedBall == ArmedBall::Bird) {
    path.endCell = cell;
    path.endPoint = point;
    path.points.push_back(point);
    return true;
  }
  const int turn =
      deflector->overlayNode != nullptr ? static_cast<int>(std::lround(deflector->overlayNode->getRotation())) : 0;
  // A deflector reflects once while the path stays on it.
  if (turn == lastTurn) return false;
  // The rotation stands for the deflector, so two turned alike count as one until lastTurn is
  // cleared, for example by a wall contact. Without this memory a flat plate would flip ySign
  // again at the next step.
  lastTurn = turn;
  const auto* bounce = dynamic_cast<const BounceBubble*>(deflector);
  const int code = bounce != nullptr ? bounce->bounceCode : 0;
  // Includes xSign but not ySign, so with a positive aim.y a path going down is measured as its
  // upward mirror image.
  const float travel = toDegrees(aim.y, aim.x * xSign);

  switch (turn) {
    case 60: {
      if (code == kCodeUpRight)
        ENGINE_LOG_INFO("\n\n%d agleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      ENGINE_LOG_INFO("%d angleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      if (code == kCodeUpRight && (beta < 10 || between(240, beta, 360))) {
        xSign = 1;
        // Only the ratio and the signs matter: 50 to 500 with ySign -1 falls steeply to the right,
        // 0.5 across for each 5 down on the play board.
        aim = {50, 500};
        ySign = -1;
        path.addPoint(point);
        return false;
      }
      if (between(0, travel + 60, 90)) ySign = -1;
      // Mirrors the direction at a line standing at 120 degrees, twice 120 less travel. Straight
      // up, 90, gives 150, so aim.x becomes -1.73 times aim.y, before the side tests below settle
      // the sign.
      float e = 240 - travel;
      if (e > 360) e -= 360;
      e = nudge(e);
      aim.x = aim.y / tanDegrees(e);
      if (between(90, beta, 260)) {
        // With xSign set to 1, the sign of aim.x alone decides left or right, whatever wall
        // bounces came before.
        xSign = 1;
        aim.x = -std::fabs(aim.x);
      }
      // Runs last because a wall contact to the right of the deflector overrides the direction
      // chosen above.
      if (!(lastBounce == kNoBouncePoint) && lastBounce.x > centre.x) {
        xSign = 1;
        aim.x = beta < 120 || between(300, beta, 360) ? std::fabs(aim.x) : -std::fabs(aim.x);
      }
      path.addPoint(point);
      return false;
    }
    case -60: {
      // Together with the steps down to the nudge this gives 120 less travel, a mirror line at 60
      // degrees: travel 90 goes 30, 330, 390 and ends at 30, up to the right.
      float e = travel - 60;
      if (e < 0) e += 360;
      e = 360 - e;
      if (between(60, beta, 150)) {
        // Must come before aim.x is computed from aim.y, or the ratio would take the old sign.
        aim.y = std::fabs(aim.y);
        ySign = 1;
      }
      e += 60;
      if (e > 360) e -= 360;
      e = nudge(e);
      aim.x = aim.y / tanDegrees(e);
      if (code == kCodeDropDown && between(240, beta, 300)) {
        ySign = -1;
        aim = {50, 500};
      }
      // ySign is 1 at this point, since the 60 to 150 test above covers this range, so the path
      // goes down; between 60 and 90 it goes up.
      if (between(90, beta, 150)) ySign = -ySign;
      if (between(60, beta, 240)) {
        xSign = 1;
        aim.x = -std::fabs(aim.x);
      }
      // Overlaps the block above between 60 and 70 degrees, where this later one wins: 65 goes
      // right.
      if (between(240, beta, 360) || between(0, beta, 70)) {
        xSign = 1;
        aim.x = std::fabs(aim.x);
      }
      if (!(lastBounce == kNoBouncePoint) && lastBounce.x > centre.x) {
        xSign = 1;
        aim.x = std::fabs(aim.x);
      }
      if (aim.x * xSign < 0)
        ENGINE_LOG_INFO("%d angleBounce1####%d### angleToBounce1= %f", code, 1, static_cast<double>(beta));
      path.addPoint(point);
      return false;
    }
    case 0:
      if (code == kCodeTurnBack && between(110, beta, 250)) {
        xSign = 1;
        // Nearly level to the left, ten across for one up or down, with ySign left as it was. On
        // the play board the step of 50 by 5 is halved three times to 6.25 by 0.625.
        aim = {-500, 50};
      } else if (code == kCodeSideways && (beta > 290 || beta < 70)) {
        xSign = 1;
        aim = {1000, 100};
      } else {
        // A flat plate reverses the vertical direction and leaves the sideways one.
        ySign = -ySign;
      }
      path.addPoint(point);
      return false;
    // A deflector at any other rotation does not bend the path.
    default: missCount = 0; return false;
  }
}

void traceAimPath(const AimPathRule& rule, const AimBoard& board, engine::Vec2 aim, const AimPath& path) {
  // The outputs are the board's own fields and may hold the last trace, so all of them are reset
  // before the first step.
  path.endPoint = {0, 0};
  const engine::Vec2 start = board.start;
  path.points.assign(1, start);
  path.pointsToPassThrough.assign(1, start);
  path.endCell = kNoCell;
  path.passThroughCell = kNoCell;
  path.leavesBottom = false;
  float ox = 0;
  float oy = 0;
  float sx = 1;
  float sy = 1;
  int lastTurn = -1;
  int missCount = 0;
  engine::Vec2 lastBounce = kNoBouncePoint;
  const float width = board.width;
  const bool leafAndToken = rule.passThrough == AimPathRule::PassThrough::LeafAndColourToken;
  const bool emptyArmIsHit = rule.rotor == AimPathRule::Rotor::EmptyArmCellIsHit;

  // If the steps run out, the trace stops without a hit: endCell keeps the last cell it could
  // settle in, and endPoint stays at the zero set above.
  for (int step = 0; step < kMaxSteps; ++step) {
    // The position is kept as an offset from the cannon, the direction as the aim's ratio and two
    // signs. An aim of {8, 1} on the play board gives 40 by 5, halved twice below to 10 by 1.25.
    float dx = aim.x / aim.y * rule.stepLength * sx;
    float dy = rule.stepLength * sy;
    // A level aim has no step to take.
    if (!std::isfinite(dx)) return;
    // Halved both ways alike, so that a steep aim to either side cannot jump a cell.
    while (std::fabs(dx) > rule.maxStepWidth) {
      dx *= 0.5f;
      dy *= 0.5f;
    }
    ox += dx;
    oy += dy;
    engine::Vec2 point{start.x + ox, start.y + oy};
    // Has to precede the mirroring, which would otherwise send the blue ball back.
    if (stopBlueBallAtWall(rule, board, path, point)) return;
    if (point.x >= width - kWallMargin || point.x <= kWallMargin) {
      point.x = point.x >= width - kWallMargin ? width - kWallMargin : kWallMargin;
      sx = -sx;
      // Puts the offset back on the wall, so that the next mirrored step starts from the contact
      // point and not from beyond it.
      ox = point.x - start.x;
      path.addPoint(point);
      lastTurn = -1;
      lastBounce = point;
      continue;
    }
    if (point.y < kBottomEnd) {
      path.endPoint = point;
      path.addPoint(point);
      path.endCell = board.geometry.cellUnder(point);
      path.leavesBottom = true;
      // This is the one end of the trace that also clears the grid's marks.
      clearGridMarks(board.view);
      return;
    }
    const PlateIdx cell = board.geometry.cellUnder(point);
    Bubble* bubble = board.view.bubbleAt(cell);
    const bool shielded = !emptyArmIsHit && board.rotorsPresent && isInRotorArm(board.view, bubble);
    if (board.hasTopWall) {
      if (point.y >= board.topWall) {
        point.y = board.topWall;
        // oy needs no correction as ox does at the side walls: the next step takes off the same
        // height this one added, which brings the path back under the wall.
        sy = -sy;
        path.addPoint(point);
        lastTurn = -1;
        lastBounce = point;
        continue;
      }
    } else if (point.y >= board.topLine) {
      point.y = board.topLine;
      path.endPoint = point;
      path.addPoint(point);
      // Otherwise endCell keeps the last free cell crossed, or kNoCell if there was none.
      if (rule.topLineCell == AimPathRule::TopLineCell::AnyCell ||
          (bubble != nullptr && bubble->isValidEndCell() && !shielded))
        path.endCell = cell;
      return;
    }
    if (!board.view.isValidCell(cell) || bubble == nullptr) continue;
    // A reflection also returns false, so the same cell still goes through the tests below, and
    // the new direction takes effect at the next step.
    if (computeWallBounce(board, path, bubble, cell, aim, sy, sx, point, lastTurn, missCount, lastBounce)) return;
    if (followRayPath(rule, board, path, bubble, cell)) return;
    const bool passes = leafAndToken ? isKindOf(bubble, BubbleTypes::Leaf) || isKindOf(bubble, BubbleTypes::ColourToken)
                                     : isKindOf(bubble, BubbleTypes::Fragile) || isKindOf(bubble, BubbleTypes::Leaf);
    if (passes) {
      if (!leafAndToken &&
          (bubble->hasAttachment(BubbleAttachment::Ice) || bubble->hasAttachment(BubbleAttachment::BeeCell) ||
           bubble->hasAttachment(BubbleAttachment::AlienMonster))) {
        path.endPoint = point;
        path.points.push_back(point);
        return;
      }
      path.endCell = cell;
      // Records the first such cell alone. Under the play rule a fragile bubble is crossed without
      // being recorded, so the cut copy runs on past it.
      if (isNoCell(path.passThroughCell) && (leafAndToken || isKindOf(bubble, BubbleTypes::Leaf))) {
        path.pointsToPassThrough.push_back(point);
        path.passThroughCell = cell;
      }
      continue;
    }
    const bool free = emptyArmIsHit ? (bubble->isEmpty() && !isInRotorArm(board.view, bubble)) ||
                                          bubble->phantomState == kPhantomFaded
                                    : bubble->isValidEndCell() && !shielded;
    if (free) {
      // Follows the path, so that at a hit it already names the last free cell before the bubble.
      path.endCell = cell;
      continue;
    }
    path.endPoint = point;
    path.points.push_back(point);
    // These balls land on the bubble they hit, not in the free cell before it.
    if (armedBallActsOnHit(board.armedBall)) {
      path.endCell = cell;
      return;
    }
    // Applies to a normal shooter under the editor's rule; in other cases the last free cell
    // stands.
    if (rule.snap == AimPathRule::Snap::NearestReachableNeighbour && board.shooterIsNormal) {
      const PlateIdx snapped = nearestReachableNeighbour(board, cell, point);
      if (!isNoCell(snapped)) path.endCell = snapped;
    }
    return;
  }
}
