// The editor board's special areas: which cells each special kind and special
// ball reaches, with which delay and mark type, the chaining of the specials
// reached, and the glass groups, cracking bars and colour fish next to a landing.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/board/area_marker_support.h"
#include "game/board/area_rules.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/editor/layer_editor_board.h"

namespace {

// Delays in this file are in seconds. The ring step and the two bomb steps are added to the area's
// own start delay, so a bomb that starts at 0.5 marks its inner ring at about 0.83 and its outer
// ring at about 1.17.
constexpr float kRingStep = 0.16666667f;
constexpr float kBombRing1 = 0.33333334f;
constexpr float kBombRing2 = 0.6666667f;
// Counted in frames of a sixtieth of a second for each column of distance: three columns away
// means 21 frames, or 0.35 s.
constexpr int kRowLineStep = 7;
constexpr float kColumnStep = 11.0f / 60.0f;
constexpr int kColumnCells = 6;
constexpr float kArrowStep = 3.75f / 60.0f;
constexpr int kArrowCells = 11;
constexpr float kTargetsAfter = 1.1666666f;
constexpr int kTargetTagRange = 20;
constexpr float kBeamOwnTime = 0.016666668f;
// The beam is timed in frames too. After four cells it ends at 20 / 60 s, and the ring around its
// end follows at (20 + 10) / 60 = 0.5 s, both counted from the beam's own delay.
constexpr int kBeamFramesPerCell = 5;
constexpr int kBeamEndFrames = 10;
constexpr int kBeamCells = 19;
constexpr int kConeRows = 3;
constexpr int kGrownConeRows = 5;
constexpr int kGrownStage = 3;
constexpr float kConeRowStep = 0.3f;
// The bottom-rows ball spreads from the design width's middle line, 0.25 s a cell, after 1.8 s.
constexpr float kMiddleLine = 360;
constexpr float kSweepStart = 1.8f;
constexpr float kSweepPerCell = 15.0f / 60.0f;
constexpr int kHeadingLeft = -90;
constexpr int kHeadingRight = 90;
constexpr int kCrackWalkCells = 12;
constexpr float kEdge = 2;

using area_marks::mark;

// This test is what ends a chain of specials. When one bomb's ring marks a second bomb, the second
// finds the first already delayed and does not note it again, so the two do not keep setting each
// other off.
bool hasDelay(const Bubble* bubble) { return !area_marks::isUnmarked(bubble); }

// A removable bubble (an empty cell counts) that no area has given a delay yet.
bool takes(const Bubble* bubble) { return bubble != nullptr && bubble->isRemovableByEffect() && !hasDelay(bubble); }

// Kinds 26 and 28 play no pop of their own when a sweep or a cone takes them.
void disarm(Bubble* bubble) {
  // The removal effect tests popEffect before it runs the steps of these two kinds, so clearing it
  // here silences the later pop. Bubbles of other kinds fail both casts and stay as they are.
  if (auto* assist = dynamic_cast<PopAssistBubble*>(bubble)) assist->popEffect = false;
  if (auto* drain = dynamic_cast<JarDrainBubble*>(bubble)) drain->popEffect = false;
}

// The specials an area reached, set off in turn once it has finished.
class Chain {
 public:
  // Holds a reference to the board, so a chain must not outlive the area method that creates it on
  // its stack.
  explicit Chain(LayerEditorBoard& board) : board_(board) {}
  void note(const Bubble* bubble, PlateIdx cell) {
    // Keeps the cell and not the bubble: the area is started later by cell, and markSpecialArea
    // looks the bubble up again.
    if (bubble->affectsNeighbours()) cells_.push_back(cell);
  }
  // Called after the area has marked all its own cells. Starting a special earlier would let its
  // area claim cells first, and the outer area would then skip them and lose its own timing and
  // mark type there.
  void setOff() {
    // The list is moved out before the loop, so the cells being walked are a local list that the
    // nested calls cannot change.
    const std::vector<PlateIdx> cells = std::move(cells_);
    for (const PlateIdx& cell : cells) board_.markSpecialArea(cell);
  }

 private:
  LayerEditorBoard& board_;
  std::vector<PlateIdx> cells_;
};

// Odd rows sit half a cell further right, so the diagonal column depends on the row's parity. From
// {3, 5} the upper left is {3, 4} and the upper right {4, 4}; from {3, 4} they are {2, 3} and {3,
// 3}. The result may lie off the board, so callers check it before using it.
PlateIdx upperLeft(PlateIdx cell) { return {cell.column + (cell.row & 1) - 1, cell.row - 1}; }
PlateIdx upperRight(PlateIdx cell) { return {cell.column + (cell.row & 1), cell.row - 1}; }
PlateIdx lowerLeft(PlateIdx cell) { return {cell.column + (cell.row & 1) - 1, cell.row + 1}; }
PlateIdx lowerRight(PlateIdx cell) { return {cell.column + (cell.row & 1), cell.row + 1}; }

}  // namespace

// First row of the visible window at the bottom of the filled rows: 20 filled and 12 visible gives
// 8. With fewer filled rows than visible ones the result is held at 0.
int LayerEditorBoard::firstVisibleRow() const {
  const int first = filledRowCount - visibleRowCount;
  return first < 0 ? 0 : first;
}

// Picks the area by the bubble's kind. The area methods call back into this one through their
// Chain, so one call can mark a whole series of specials. A cell off the board, a missing bubble
// or a kind without an area does nothing.
void LayerEditorBoard::markSpecialArea(PlateIdx cell) {
  if (cell.column < 0 || cell.row < 0 || cell.column >= columnCount || cell.row >= rowCount) return;
  Bubble* bubble = getBubbleAt(cell);
  if (bubble == nullptr) return;
  // The delay the bubble already carries becomes the start of its own area, so a special goes off
  // when the wave that reached it arrives. A bubble reached at 0.35 s starts its area at 0.35 s.
  const float x = bubble->markDelay;
  switch (static_cast<BubbleTypes>(bubble->kind)) {
    case BubbleTypes::Bomb: markNeighbourRing(cell, x); break;
    case BubbleTypes::BigBomb: markBombArea(cell, x); break;
    case BubbleTypes::Booster7: markRowLine(cell, x); break;
    case BubbleTypes::Prop: markColumnUp(cell, x); break;
    case BubbleTypes::Arrow: markArrowPath(cell, x); break;
    case BubbleTypes::ColourBottle: markColourTargets(cell, x); break;
    case BubbleTypes::LineBlaster: markBeamArea(cell, x); break;
    // The cone is timed from whole seconds, so the fraction is dropped: a delay of 1.8 starts it
    // at 1.
    case BubbleTypes::ConeBlaster: markVolcanoCone(cell, static_cast<int>(x)); break;
    case BubbleTypes::ConeBlasterTail:
      // The tail sets off the cone blaster above it.
      for (const PlateIdx& up : {upperLeft(cell), upperRight(cell)}) {
        if (up.column < 0 || up.row < 0 || up.column >= columnCount || up.row >= rowCount) continue;
        // The blaster starts from the tail's delay, not from one of its own. Both upper cells are
        // tried because the blaster can sit on either side.
        if (isKind(getBubbleAt(up), BubbleTypes::ConeBlaster)) markVolcanoCone(up, static_cast<int>(x));
      }
      break;
    default: break;
  }
}

void LayerEditorBoard::markNeighbourRing(PlateIdx cell, float delay) {
  Bubble* centre = getBubbleAt(cell);
  if (centre == nullptr) return;
  // The centre is marked before the neighbours are looked at and without asking whether it can be
  // removed.
  mark(centre, delay, MarkArea);
  const engine::Vec2 from = cellToPosition(cell);
  Chain chain(*this);
  for (const PlateIdx& at : getNeighbours(cell)) {
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) continue;
    mark(bubble, delay + kRingStep, MarkArea);
    // The tag keeps the direction from the centre to this cell.
    bubble->setTag(headingFrom(from, cellToPosition(at)));
    chain.note(bubble, at);
  }
  chain.setOff();
}

void LayerEditorBoard::markBombArea(PlateIdx cell, float delay) {
  Bubble* centre = isValidCell(cell) ? getBubbleAt(cell) : nullptr;
  if (centre == nullptr) return;
  if (centre->isRemovableByEffect()) {
    mark(centre, delay, MarkArea);
    // The bomb area can be centred on some other special, which then goes off as well. A big bomb
    // is left out because markSpecialArea would lead straight back here for the same cell and
    // never end.
    if (centre->affectsNeighbours() && !isKind(centre, BubbleTypes::BigBomb)) markSpecialArea(cell);
  }
  const engine::Vec2 from = cellToPosition(cell);
  Chain chain(*this);
  // Shared by both rings. A cell that already has a delay is refused, so duplicates among the
  // outer cells are dropped after the first visit.
  const auto ring = [&](PlateIdx at, float after) {
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) return;
    mark(bubble, delay + after, MarkArea);
    bubble->setTag(headingFrom(from, cellToPosition(at)));
    chain.note(bubble, at);
  };
  const std::vector<PlateIdx> ring1 = getNeighbours(cell);
  // The inner ring must be finished first. The neighbours of its cells include the centre and
  // other inner cells, and these keep their earlier delay only because they are marked by the time
  // the outer pass meets them.
  for (const PlateIdx& at : ring1) ring(at, kBombRing1);
  for (const PlateIdx& inner : ring1)
    for (const PlateIdx& at : getNeighbours(inner)) ring(at, kBombRing2);
  chain.setOff();
}

void LayerEditorBoard::markRowLine(PlateIdx cell, float delay) {
  Bubble* centre = getBubbleAt(cell);
  // A missing or unremovable centre does not stop the line: the rest of the row is still marked,
  // with distances counted from the given column.
  if (centre != nullptr && centre->isRemovableByEffect()) {
    mark(centre, delay, MarkKind7Area);
    // Kind Booster7 is left out since markSpecialArea would call this method again for the same
    // cell.
    if (centre->affectsNeighbours() && !isKind(centre, BubbleTypes::Booster7)) markSpecialArea(cell);
  }
  Chain chain(*this);
  for (int column = 0; column < columnCount; ++column) {
    const PlateIdx at{column, cell.row};
    if (!isValidCell(at)) continue;
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) continue;
    const int frames = kRowLineStep * std::abs(column - cell.column);
    mark(bubble, delay + static_cast<float>(frames) / 60.0f, MarkKind7Area);
    // The heading points away from the centre column, -90 to the left and 90 to the right.
    bubble->setTag(column < cell.column ? kHeadingLeft : kHeadingRight);
    chain.note(bubble, at);
  }
  chain.setOff();
}

void LayerEditorBoard::markColumnUp(PlateIdx cell, float delay) {
  Bubble* centre = isValidCell(cell) ? getBubbleAt(cell) : nullptr;
  if (centre == nullptr) return;
  if (centre->isRemovableByEffect()) {
    mark(centre, delay, MarkPropArea);
    // Another special in the start cell goes off too; a Prop would only lead back into this
    // method.
    if (centre->affectsNeighbours() && !isKind(centre, BubbleTypes::Prop)) markSpecialArea(cell);
  }
  Chain chain(*this);
  // Goes up at most six rows and ends at row 0. The column number stays the same, so on the
  // shifted rows the path zigzags by half a cell.
  for (int j = 1; j <= kColumnCells && cell.row - j >= 0; ++j) {
    const PlateIdx at{cell.column, cell.row - j};
    if (!isValidCell(at)) continue;
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) continue;
    // Timed by distance, not by how many cells were taken: the third row up gets 33 / 60 = 0.55 s
    // even if the two below it were skipped.
    mark(bubble, delay + static_cast<float>(j) * kColumnStep, MarkPropArea);
    chain.note(bubble, at);
  }
  chain.setOff();
}

void LayerEditorBoard::markArrowPath(PlateIdx cell, float delay) {
  auto* arrow = dynamic_cast<ArrowBubble*>(getBubbleAt(cell));
  if (arrow == nullptr) return;
  mark(arrow, delay, MarkArea);
  Chain chain(*this);
  PlateIdx at = cell;
  // Each step moves one cell along the arrow's angle and uses up one of the eleven, whether or not
  // the cell is taken. The fourth step is reached 4 * 3.75 / 60 = 0.25 s after the start.
  for (int i = 1; i <= kArrowCells; ++i) {
    switch (arrow->angle) {
      case 90: at = {at.column + 1, at.row}; break;
      case -90: at = {at.column - 1, at.row}; break;
      case 30: at = upperRight(at); break;
      case -30: at = upperLeft(at); break;
      default: break;
    }
    // This leaves the loop, not just the switch above: the path ends at the first invalid cell.
    if (!isValidCell(at)) break;
    // What the arrow cannot take does not stop it.
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) continue;
    mark(bubble, delay + static_cast<float>(i) * kArrowStep, MarkArea);
    chain.note(bubble, at);
  }
  chain.setOff();
}

void LayerEditorBoard::markColourTargets(PlateIdx cell, float delay) {
  auto* bottle = dynamic_cast<ColourBottleBubble*>(getBubbleAt(cell));
  if (bottle == nullptr) return;
  mark(bottle, delay, MarkArea);
  // The list is built afresh, so a second call on the same bottle does not leave targets from the
  // first.
  bottle->targets.clear();
  // Chosen before the scan and stored in the bottle, so that all targets match the same colour and
  // later code can read it.
  if (bottle->colour == BubbleColors::None) bottle->colour = pickLevelColour();
  // Earlier delays do not count here, and nothing is set off.
  for (int row = filledRowCount - 1; row >= firstVisibleRow(); --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || !bubble->matchesColour(bottle->colour, false, false) || !bubble->isRemovableByEffect())
        continue;
      // All targets share one delay, whatever their distance from the bottle.
      mark(bubble, delay + kTargetsAfter, MarkArea);
      bubble->setTag(randomInt() % kTargetTagRange);
      bottle->targets.push_back(bubble);
    }
}

void LayerEditorBoard::markBeamArea(PlateIdx cell, float delay) {
  auto* beam = dynamic_cast<LineBlasterBubble*>(getBubbleAt(cell));
  if (beam == nullptr) return;
  mark(beam, delay, MarkArea);
  // These are the values for a beam that cannot move at all: it ends on its own cell after one
  // frame. Each step below replaces them.
  beam->blastEndTime = kBeamOwnTime;
  beam->blastEndPoint = beam->getPosition();
  int steps = 0;
  PlateIdx last = cell;
  for (int n = 0; n < kBeamCells; ++n) {
    const PlateIdx at = beamStep(last, beam->angle);
    // A step that returns the same cell means the beam has nowhere to go, and it would otherwise
    // repeat that cell until the limit.
    if (!isValidCell(at) || at == last) break;
    Bubble* bubble = getBubbleAt(at);
    if (bubble == nullptr) break;
    const bool leaf = isKind(bubble, BubbleTypes::Leaf) && !hasDelay(bubble);
    // The beam passes empty cells, unmarked leaves and whatever already has a delay, since that
    // will be going anyway. An unmarked bubble of another kind stops it, and last stays on the
    // cell before it.
    if (!leaf && !isKind(bubble, BubbleTypes::Empty) && !hasDelay(bubble)) break;
    ++steps;
    beam->blastEndPoint = cellToPosition(at);
    beam->blastEndTime = static_cast<float>(steps * kBeamFramesPerCell) / 60.0f;
    last = at;
    // The end time is counted from the moment the beam fires, so the beam's own delay is added for
    // the leaf's mark.
    if (leaf) mark(bubble, beam->blastEndTime + delay, MarkArea);
  }
  Chain chain(*this);
  const float ringDelay = delay + static_cast<float>(kBeamFramesPerCell * steps + kBeamEndFrames) / 60.0f;
  // The burst is around the last cell the beam reached, which is the blaster's own cell if it made
  // no step.
  for (const PlateIdx& at : getNeighbours(last)) {
    Bubble* bubble = getBubbleAt(at);
    if (!takes(bubble)) continue;
    mark(bubble, ringDelay, MarkArea);
    chain.note(bubble, at);
  }
  chain.setOff();
}

void LayerEditorBoard::markVolcanoCone(PlateIdx cell, int seconds) {
  auto* volcano = dynamic_cast<ConeBlasterBubble*>(getBubbleAt(cell));
  if (volcano == nullptr) return;
  mark(volcano, static_cast<float>(seconds), MarkArea);
  // Variant 3 widens the cone from three rows to five.
  const int rows = volcano->variant == kGrownStage ? kGrownConeRows : kConeRows;
  Chain chain(*this);
  for (const ConeCell& slot : coneCells(cell, rows)) {
    if (!isValidCell(slot.cell)) continue;
    Bubble* bubble = getBubbleAt(slot.cell);
    if (bubble == nullptr) continue;
    // Specials in the cone go off whether or not something marked them before.
    chain.note(bubble, slot.cell);
    // Empty cells are taken too; plain normal bubbles are spared.
    if (hasDelay(bubble) || bubble->isSolidNormal()) continue;
    // Each row up adds 0.3 s: two rows up in a cone that starts at 1 gives 1.6 s.
    mark(bubble, static_cast<float>(slot.rowUp) * kConeRowStep + static_cast<float>(seconds), MarkArea);
    disarm(bubble);
  }
  chain.setOff();
}

// Covers the visible filled rows. Removable bubbles are marked even if they had a delay, so the
// sweep's timing replaces older ones; the specials among them go off after the whole sweep is
// marked.
void LayerEditorBoard::markBottomRows() {
  Chain chain(*this);
  for (int row = filledRowCount - 1; row >= firstVisibleRow(); --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx at{column, row};
      if (!isValidCell(at)) continue;
      Bubble* bubble = getBubbleAt(at);
      if (bubble == nullptr || !bubble->isRemovableByEffect()) continue;
      // The bubble's centre in design units, with odd rows half a cell further right. Only the
      // distance to the middle line counts: three cells away on either side gives 3 * 0.25 + 1.8 =
      // 2.55 s.
      const float x = (row & 1) != 0 ? static_cast<float>(column) * cellSize + cellSize + kEdge
                                     : static_cast<float>(column) * cellSize + cellSize / 2 + kEdge;
      mark(bubble, std::fabs((x - kMiddleLine) / cellSize) * kSweepPerCell + kSweepStart, MarkSpecialBallArea);
      // The removal effect reads this tag back as the rotation of the sweep layout.
      bubble->setTag(x < kMiddleLine ? kHeadingLeft : kHeadingRight);
      chain.note(bubble, at);
      disarm(bubble);
    }
  chain.setOff();
}

void LayerEditorBoard::markColourSweep(PlateIdx cell) {
  Bubble* landed = isValidCell(cell) ? getBubbleAt(cell) : nullptr;
  if (landed == nullptr) return;
  if (landed->isRemovableByEffect()) {
    // The landed bubble is marked and its own area set off before the colour scan, which may then
    // overwrite delays that area gave.
    mark(landed, 0, MarkGroup);
    if (landed->affectsNeighbours()) markSpecialArea(cell);
  }
  if (landed->color() == BubbleColors::None) return;
  // Covered bubbles of the colour are reached too; their mark type stays and
  // the removal makes a wave of the distances.
  for (int row = filledRowCount - 1; row >= firstVisibleRow(); --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || !landed->matchesColour(bubble->color(), false, false)) continue;
      const auto dr = static_cast<float>(row - cell.row);
      const auto dc = static_cast<float>(column - cell.column);
      // The delay is the straight distance in rows and columns: three rows and four columns away
      // gives 5, and the landed cell itself gives 0.
      bubble->markDelay = std::sqrt(dr * dr + dc * dc);
    }
}

// Floods through touching Crystal bubbles and gives them all the same delay. Other kinds end the
// flood, and the mark type is left alone.
void LayerEditorBoard::markGlassGroup(PlateIdx cell, int seconds) {
  Bubble* bubble = getBubbleAt(cell);
  if (!isKind(bubble, BubbleTypes::Crystal) || hasDelay(bubble)) return;
  // Must be set before the recursion: neighbours lead back to this cell, and its delay is what
  // turns them away.
  bubble->markDelay = static_cast<float>(seconds);
  for (const PlateIdx& at : getNeighbours(cell)) {
    const Bubble* next = getBubbleAt(at);
    if (next != nullptr && !hasDelay(next)) markGlassGroup(at, seconds);
  }
}

// Lets the other members of a bar catch up with the one that was hit. The result is true if at
// least one of them broke; the hit bubble itself is not cracked here, so its own breaking is not
// reported.
bool LayerEditorBoard::crackAlongBar(Bubble* hit) {
  auto* bar = dynamic_cast<CrackingBubble*>(hit);
  if (bar == nullptr) return false;
  const int stage = bar->stage;
  bool broke = false;
  const auto member = [this](PlateIdx at) -> CrackingBubble* {
    return isValidCell(at) ? dynamic_cast<CrackingBubble*>(getBubbleAt(at)) : nullptr;
  };
  const auto crackMember = [&](CrackingBubble* bubble) {
    // Members at another angle, or already as far cracked as the hit one, are left as they are.
    // This also covers the hit bubble when a walk passes over it. The walk goes on past them.
    if (bubble->angle != bar->angle || bubble->stage >= stage) return;
    if (bubble->crack()) {
      bubble->markDelay = 0;
      broke = true;
    }
  };
  // Walks from a cell by a step, cracking each member; returns the last
  // member's cell.
  const auto walk = [&](PlateIdx from, PlateIdx (*step)(PlateIdx), int limit) {
    PlateIdx last = from;
    // A limit of 0 means none: the walk then ends at the first cell without a cracking bubble.
    for (int n = 0; limit <= 0 || n < limit; ++n) {
      const PlateIdx at = step(last);
      CrackingBubble* bubble = member(at);
      if (bubble == nullptr) break;
      crackMember(bubble);
      last = at;
    }
    return last;
  };
  const PlateIdx cell{bar->column, bar->row};
  switch (bar->angle) {
    case 0:
      walk(
          cell,
          [](PlateIdx at) {
            return PlateIdx{at.column + 1, at.row};
          },
          kCrackWalkCells);
      walk(
          cell,
          [](PlateIdx at) {
            return PlateIdx{at.column - 1, at.row};
          },
          kCrackWalkCells);
      break;
    // The first walk runs to the upper end and returns its cell, and the second comes back down
    // the whole bar from there. It passes the upper members again, where the stage test decides
    // anew.
    case -60: walk(walk(cell, upperRight, 0), lowerLeft, 0); break;
    case 60: walk(walk(cell, upperLeft, 0), lowerRight, 0); break;
    default: return false;
  }
  return broke;
}

// The shared rule does the work; the board hands it the grid and two callbacks, one for picking a
// new colour and one for finding the colour group around the cell.
bool LayerEditorBoard::recolourAdjacentColourFish(PlateIdx cell, BubbleColors colour) {
  constexpr int kFishGroupMinimum = 3;
  constexpr int kFishGroupDepth = 5;
  return recolourColourFishAround(
      gridView(), cell, colour, [this] { return pickLevelColour(); },
      [this, cell, colour] { return findColourGroup(cell, colour, kFishGroupMinimum, kFishGroupDepth, false); });
}
