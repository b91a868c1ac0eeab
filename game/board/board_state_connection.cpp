// What hangs from the top: the local holds (start line, nets, floaters and the
// holding kinds), the flood from every held bubble, and the count of the loose
// ones, for both boards.
#include "game/board/board_state_connection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"

namespace {

constexpr int kLoose = -1;
constexpr int kHeld = 1;
// The big cone blaster holds the two cells below it too.
constexpr int kBigConeVariant = 3;
// On the rotating board bubbles farther than this many cells from the pivot fall.
constexpr double kRotatingHoldRadius = 5.1;

bool holdsByItself(const Bubble* bubble, const HoldRule& rule) {
  if (isKind(bubble, BubbleTypes::ColourToken)) return true;
  return rule.bossKindsHold && (isKind(bubble, BubbleTypes::Boss) || isKind(bubble, BubbleTypes::BossPart) ||
                                isKind(bubble, BubbleTypes::Skull) || isKind(bubble, BubbleTypes::MechanicVillain));
}

// The hold a bubble has of its own, before the flood: 1 or -1. The first rule
// that fits decides; a big cone blaster that holds as one holds the two cells below it too.
int localHold(const GridView& view, PlateIdx cell, const Bubble& bubble, const HoldRule& rule) {
  // A bubble holds by a non-empty neighbour that passes the test.
  const auto heldBy = [&view, cell](auto holds) {
    for (const PlateIdx& next : neighbourRing(view, cell)) {
      const Bubble* neighbour = view.bubbleAt(next);
      if (neighbour != nullptr && !neighbour->isEmpty() && holds(*neighbour)) return true;
    }
    return false;
  };
  if (bubble.isEmpty()) return kLoose;
  if (cell.row == view.startLine || bubble.hasAttachment(BubbleAttachment::Net)) return kHeld;
  if (bubble.hasAttachment(BubbleAttachment::Lantern))
    // A floater hangs on to any bubble that is not a floater itself.
    return heldBy([](const Bubble& n) { return !n.hasAttachment(BubbleAttachment::Lantern); }) ? kHeld : kLoose;
  if (isKind(&bubble, BubbleTypes::Anchor))
    return heldBy([](const Bubble& n) { return !isKind(&n, BubbleTypes::Anchor); }) ? kHeld : kLoose;
  if (isKind(&bubble, BubbleTypes::Linked)) {
    if (rule.linkedHoldsOnlyUnmarked && bubble.markDelay != kUnmarked) return kLoose;
    return heldBy([](const Bubble& n) { return n.isRemovableByEffect() && !isKind(&n, BubbleTypes::Linked); }) ? kHeld
                                                                                                               : kLoose;
  }
  if (isKind(&bubble, BubbleTypes::ConeBlaster)) {
    const auto* cone = dynamic_cast<const ConeBlasterBubble*>(&bubble);
    if (cone != nullptr && cone->variant == kBigConeVariant) {
      const int p = cell.row & 1;
      for (const PlateIdx below :
           {PlateIdx{cell.column - 1 + p, cell.row + 1}, PlateIdx{cell.column + p, cell.row + 1}})
        if (Bubble* half = view.bubbleAt(below)) half->connectState = kHeld;
    }
    return kHeld;
  }
  return holdsByItself(&bubble, rule) ? kHeld : kLoose;
}

bool linkedOnGrid(const GridView& view) {
  for (const BubbleRow& cells : view.grid)
    for (const engine::RefPtr<Bubble>& bubble : cells)
      if (isKind(bubble.get(), BubbleTypes::Linked)) return true;
  return false;
}

}  // namespace

int markConnectedToTop(const HoldBoard& board, const HoldRule& rule) {
  const GridView& view = board.view;
  // The rows of the flood; the local holds and the count may take one more.
  const int rows = std::min(board.filledRows, view.rowCount);
  const int lastRow = rule.takesRowBelowFilled ? std::min(board.filledRows, view.rowCount - 1) : rows - 1;
  for (int row = lastRow; row >= 0; --row)
    for (int column = 0; column < view.columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr) continue;
      bubble->connectState = localHold(view, cell, *bubble, rule);
    }
  // An empty cell is held only through a linked bubble held before it, so with
  // linked bubbles the depth-first order counts. Without them the flood reaches
  // the same cells in any order, and a plain stack of cells does.
  const bool throughLinks = rule.linkedHoldsEmptyCells && linkedOnGrid(view);
  if (throughLinks) {
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < view.columnCount; ++column) {
        const PlateIdx cell{column, row};
        const Bubble* bubble = view.bubbleAt(cell);
        if (bubble != nullptr && bubble->connectState == kHeld) spreadHoldThroughLinks(view, cell, rule.markedPassHold);
      }
  } else {
    // The plain floods start only at the bubbles that hold by themselves: a
    // bubble a flood reached has had its neighbours looked at already, so a
    // flood from it would change nothing.
    thread_local std::vector<PlateIdx> seeds;
    seeds.clear();
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < view.columnCount; ++column) {
        const Bubble* bubble = view.bubbleAt(PlateIdx{column, row});
        if (bubble != nullptr && bubble->connectState == kHeld) seeds.push_back(PlateIdx{column, row});
      }
    spreadHold(view, seeds, rule.markedPassHold);
  }
  const bool farFalls = rule.farFromPivotFalls && board.rotating && board.cellWidth > 0 && board.cellCentre;
  const engine::Vec2 pivot = farFalls ? board.cellCentre(board.pivot) : engine::Vec2{};
  int loose = 0;
  for (int row = lastRow; row >= 0; --row)
    for (int column = 0; column < view.columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = view.bubbleAt(cell);
      if (bubble == nullptr || bubble->isEmpty()) continue;
      if (farFalls && bubble->connectState != kLoose) {
        const engine::Vec2 p = board.cellCentre(cell);
        const double dx = static_cast<double>(p.x) - pivot.x;
        const double dy = static_cast<double>(p.y) - pivot.y;
        if (std::sqrt(dx * dx + dy * dy) / board.cellWidth > kRotatingHoldRadius) bubble->connectState = kLoose;
      }
      if (bubble->connectState == kLoose) ++loose;
    }
  return loose;
}

int BoardState::markConnectedToTop() {
  HoldBoard board{.view = gridView(), .filledRows = lowestRowCount, .rotating = levelMode == kModeRotating};
  if (board.rotating) {
    board.cellWidth = cellWidth;
    board.pivot = rotationPivot;
    board.cellCentre = [this](PlateIdx cell) { return cellToPositionRaw(cell); };
  }
  return ::markConnectedToTop(board, kPlayHoldRule);
}
