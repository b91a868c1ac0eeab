// What hangs from the top: the local holds (start line, anchors, balloons and
// the holding kinds), the flood from every held bubble, and the count of the loose ones.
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


}  // namespace

int BoardState::markConnectedToTop() {
  const int lastRow = std::min(lowestRowCount, rowCount - 1);
  // A bubble holds by a neighbour that passes the test.
  const GridView view = gridView();
  const auto heldBy = [this, &view](PlateIdx cell, auto holds) {
    for (const PlateIdx& next : neighbourRing(view, cell)) {
      const Bubble* neighbour = bubbleAt(next);
      if (neighbour != nullptr && holds(*neighbour)) return true;
    }
    return false;
  };
  for (int row = lastRow; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (bubble->isEmpty()) {
        bubble->connectState = kLoose;
      } else if (row == startLine || bubble->hasAttachment(BubbleAttachment::Net)) {
        bubble->connectState = kHeld;
      } else if (bubble->hasAttachment(BubbleAttachment::Lantern)) {
        // A balloon floats on any bubble that is not a balloon itself.
        bubble->connectState = heldBy(cell, [](const Bubble& n) {
          return !n.isEmpty() && !n.hasAttachment(BubbleAttachment::Lantern);
        }) ? kHeld : kLoose;
      } else if (isKind(bubble, BubbleTypes::Anchor)) {
        bubble->connectState =
            heldBy(cell, [](const Bubble& n) { return !n.isEmpty() && !isKind(&n, BubbleTypes::Anchor); }) ? kHeld
                                                                                                     : kLoose;
      } else if (isKind(bubble, BubbleTypes::Linked)) {
        const bool unmarked = bubble->markDelay == kUnmarked;
        bubble->connectState = unmarked && heldBy(cell, [](const Bubble& n) {
                                 return !n.isEmpty() && n.isRemovableByEffect() && !isKind(&n, BubbleTypes::Linked);
                               })
                                   ? kHeld
                                   : kLoose;
      } else if (isKind(bubble, BubbleTypes::ColourToken) || isKind(bubble, BubbleTypes::Boss) ||
                 isKind(bubble, BubbleTypes::BossPart) || isKind(bubble, BubbleTypes::Skull) ||
                 isKind(bubble, BubbleTypes::MechanicVillain)) {
        bubble->connectState = kHeld;
      } else if (isKind(bubble, BubbleTypes::ConeBlaster)) {
        bubble->connectState = kHeld;
        const auto* cone = dynamic_cast<const ConeBlasterBubble*>(bubble);
        if (cone != nullptr && cone->variant == kBigConeVariant) {
          const int p = row & 1;
          for (const PlateIdx below : {PlateIdx{column - 1 + p, row + 1}, PlateIdx{column + p, row + 1}})
            if (Bubble* half = bubbleAt(below)) half->connectState = kHeld;
        }
      } else {
        bubble->connectState = kLoose;
      }
    }
  // An empty cell is held only through a linked bubble connected before it, so
  // with linked bubbles the depth-first order counts. Without them the flood
  // reaches the same cells in any order, and a plain stack of cells does.
  bool linkedOnGrid = false;
  for (const BubbleRow& cells : grid)
    for (const engine::RefPtr<Bubble>& bubble : cells)
      if (isKind(bubble.get(), BubbleTypes::Linked)) linkedOnGrid = true;
  for (int row = 0; row < std::min(lowestRowCount, rowCount); ++row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->connectState != kHeld) continue;
      if (linkedOnGrid) {
        markConnectedFrom(PlateIdx{column, row});
        continue;
      }
      // Marked bubbles pass the hold on this board.
      spreadHold(view, PlateIdx{column, row}, true);
    }
  const engine::Vec2 pivot = cellToPositionRaw(rotationPivot);
  int loose = 0;
  for (int row = lastRow; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr || bubble->isEmpty()) continue;
      if (levelMode == kModeRotating && bubble->connectState != kLoose && cellWidth > 0) {
        const engine::Vec2 p = cellToPositionRaw(cell);
        const double dx = static_cast<double>(p.x) - pivot.x;
        const double dy = static_cast<double>(p.y) - pivot.y;
        if (std::sqrt(dx * dx + dy * dy) / cellWidth > kRotatingHoldRadius) bubble->connectState = kLoose;
      }
      if (bubble->connectState == kLoose) ++loose;
    }
  return loose;
}
