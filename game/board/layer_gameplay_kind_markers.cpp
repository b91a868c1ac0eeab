// The special bubbles' own areas: the bomb, the line blaster's walk, the cone
// blaster's cone, the bee and its cells, the broom's sweep, the ice-ball shot's
// three picks and the rings of the landing push.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/area_marker_support.h"
#include "game/board/area_rules.h"
#include "game/board/board_state.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"

using area_marks::canTake;
using area_marks::isUnmarked;
using area_marks::mark;
using area_marks::markOrBoss;

namespace {

constexpr float kBombStep = 0.16666667f;
// The line blaster flies 5 frames a cell, at most 19 cells; its end blast comes 10 frames after.
constexpr float kBlastStep = 5.0f / 60.0f;
constexpr float kBlastEndAfter = 10.0f / 60.0f;
constexpr float kBlastOwnTime = 1.0f / 60.0f;
constexpr int kBlastCells = 19;
constexpr int kConeRows = 3;
constexpr int kWideConeRows = 5;
constexpr int kWideConeVariant = 3;
constexpr float kConeRowStep = 0.3f;
// The bee reaches its target after its flight, its hit and its pause.
constexpr float kBeeTargetDelay = 0.77778f + 0.5f + 0.3f;
constexpr float kBeeCellStep = 0.06f;
constexpr float kBroomStart = 1.2f;
constexpr float kBroomBase = 1.1f;
constexpr float kBroomStep = 0.06f;
constexpr int kIceBallPicks = 3;
constexpr int kIceBallTries = 100;
constexpr float kIceBallStep = 10.0f / 60.0f;

// On the board, holding a bubble that is not empty, which an effect may take and nothing marked.
bool eligible(const BoardState& board, PlateIdx cell) {
  const Bubble* bubble = board.isValidCell(cell) ? board.bubbleAt(cell) : nullptr;
  return bubble != nullptr && !bubble->isEmpty() && bubble->isRemovableByEffect() && isUnmarked(bubble);
}

bool eligibleUnshielded(const BoardState& board, PlateIdx cell) {
  return eligible(board, cell) && !board.isShieldedByRotor(board.bubbleAt(cell));
}

void clearOwnPop(Bubble* bubble) {
  if (auto* assist = dynamic_cast<PopAssistBubble*>(bubble)) assist->popEffect = false;
  if (auto* drain = dynamic_cast<JarDrainBubble*>(bubble)) drain->popEffect = false;
}

}  // namespace

void BoardState::markKind3Area(PlateIdx cell, float delay) {
  Bubble* bomb = bubbleAt(cell);
  if (bomb == nullptr) return;
  mark(bomb, delay, MarkArea);
  area_marks::Chain chain(*this);
  for (const PlateIdx& at : getNeighbours(cell)) {
    if (!eligibleUnshielded(*this, at)) continue;
    if (markOrBoss(*this, bubbleAt(at), delay + kBombStep, MarkArea)) chain.noteCell(at);
  }
  chain.setOff();
}

void BoardState::markKind43Line(PlateIdx cell, float delay) {
  auto* blaster = dynamic_cast<LineBlasterBubble*>(bubbleAt(cell));
  if (blaster == nullptr) return;
  mark(blaster, delay, MarkArea);
  blaster->blastEndTime = kBlastOwnTime;
  blaster->blastEndPoint = blaster->getPosition();
  PlateIdx last = cell;
  int steps = 0;
  for (int n = 1; n <= kBlastCells; ++n) {
    const PlateIdx at = beamStep(last, blaster->angle);
    if (!isValidCell(at) || at == last) break;
    Bubble* bubble = bubbleAt(at);
    if (bubble == nullptr) break;
    const float t = static_cast<float>(n) * kBlastStep;
    // The blast flies through free cells, marked bubbles and the light kinds; any other bubble ends it.
    const bool passes = bubble->isEmpty() || !isUnmarked(bubble) || isKind(bubble, BubbleTypes::Fragile) ||
                        isKind(bubble, BubbleTypes::Leaf);
    if (!passes) break;
    if (!bubble->isEmpty() && isUnmarked(bubble)) mark(bubble, delay + t, MarkArea);
    blaster->blastEndPoint = cellToPosition(at);
    blaster->blastEndTime = t;
    last = at;
    steps = n;
  }
  area_marks::Chain chain(*this);
  const float endDelay = delay + static_cast<float>(steps) * kBlastStep + kBlastEndAfter;
  for (const PlateIdx& at : getNeighbours(last)) {
    if (!eligibleUnshielded(*this, at)) continue;
    Bubble* bubble = bubbleAt(at);
    if (markOrBoss(*this, bubble, endDelay, MarkArea)) chain.note(bubble);
  }
  chain.setOff();
}

void BoardState::markKind44Cone(PlateIdx cell, int delay) {
  auto* cone = dynamic_cast<ConeBlasterBubble*>(bubbleAt(cell));
  if (cone == nullptr) return;
  // A cone drawn into a group keeps the finer mark the group gave it.
  if (isUnmarked(cone)) cone->markDelay = static_cast<float>(delay);
  cone->markType = MarkArea;
  const int rows = cone->variant == kWideConeVariant ? kWideConeRows : kConeRows;
  area_marks::Chain chain(*this);
  for (const ConeCell& slot : coneCells(cell, rows)) {
    const PlateIdx at = slot.cell;
    if (!isValidCell(at)) continue;
    Bubble* bubble = bubbleAt(at);
    // Free cells hold nothing to blast; plain normal bubbles are spared.
    if (bubble == nullptr || bubble->isEmpty()) continue;
    // Specials in the cone go off even when something marked them before.
    if (bubble->affectsNeighbours()) chain.noteCell(at);
    if (!isUnmarked(bubble) || bubble->isSolidNormal()) continue;
    mark(bubble, static_cast<float>(delay) + kConeRowStep * static_cast<float>(slot.rowUp), MarkArea);
    clearOwnPop(bubble);
  }
  chain.setOff();
}

void BoardState::markBeeTargets(PlateIdx cell, float delay) {
  auto* bee = dynamic_cast<BeeBubble*>(bubbleAt(cell));
  if (bee == nullptr) return;
  mark(bee, delay, MarkArea);
  bee->spreading = false;
  // The nearest bubble with a bee-cell core: the row above before the row below,
  // columns left to right. Rows outside the grid are skipped.
  Bubble* target = nullptr;
  for (int i = 0; i < lowestRowCount && target == nullptr; ++i) {
    for (const int r : {cell.row - i, cell.row + i}) {
      if (r < 0 || r >= rowCount || (i == 0 && r != cell.row)) continue;
      for (int c = 0; c < columnCount && target == nullptr; ++c) {
        Bubble* bubble = bubbleAt(PlateIdx{c, r});
        if (bubble != nullptr && bubble->hasAttachment(BubbleAttachment::BeeCellCore)) target = bubble;
      }
      if (target != nullptr || i == 0) break;
    }
  }
  if (target == nullptr) return;
  bee->target = target;
  mark(target, delay + kBeeTargetDelay, MarkArea);
  // The blast floods on through the bee cells next to marked cells, a pass at a time.
  const auto carriesCell = [](const Bubble* bubble) {
    return bubble->hasAttachment(BubbleAttachment::BeeCell) || bubble->hasAttachment(BubbleAttachment::BeeCellCore);
  };
  for (int pass = 0; pass < columnCount; ++pass) {
    bool marked = false;
    for (int r = rowCount - 1; r >= 0; --r) {
      for (int c = 0; c < columnCount; ++c) {
        const PlateIdx at{c, r};
        Bubble* bubble = bubbleAt(at);
        if (bubble == nullptr || !isUnmarked(bubble) || !bubble->hasAttachment(BubbleAttachment::BeeCell)) continue;
        for (const PlateIdx& next : getNeighbours(at)) {
          const Bubble* from = bubbleAt(next);
          if (from == nullptr || from->markDelay < 0 || !carriesCell(from)) continue;
          mark(bubble, from->markDelay + kBeeCellStep, MarkArea);
          bee->spreading = true;
          marked = true;
          break;
        }
      }
    }
    if (!marked) break;
  }
}

void BoardState::markBroomSweep(PlateIdx cell, float delay) {
  Bubble* broom = bubbleAt(cell);
  if (broom == nullptr) return;
  mark(broom, delay, MarkArea);
  // The sweep starts at the lowest row whose first cell holds a bubble.
  Bubble* current = nullptr;
  for (int r = std::min(lowestRowCount, rowCount - 1); r >= 0 && current == nullptr; --r) {
    Bubble* first = bubbleAt(PlateIdx{0, r});
    if (first != nullptr && !first->isEmpty() && first != broom) current = first;
  }
  if (current == nullptr) return;
  mark(current, delay + kBroomStart, MarkBroomArea);
  std::vector<Bubble*> stack{current};
  int step = 2;
  while (!stack.empty()) {
    const int c = current->column;
    const int r = current->row;
    const int p = r & 1;
    Bubble* next = nullptr;
    for (const PlateIdx at : {PlateIdx{c - 1 + p, r + 1}, PlateIdx{c + p, r + 1}, PlateIdx{c + 1, r},
                              PlateIdx{c + p, r - 1}, PlateIdx{c - 1 + p, r - 1}, PlateIdx{c - 1, r}}) {
      if (!isValidCell(at)) continue;
      Bubble* bubble = bubbleAt(at);
      if (bubble == nullptr || bubble->isEmpty() || !bubble->isRemovableByEffect() || bubble->isProtected() ||
          !isUnmarked(bubble))
        continue;
      next = bubble;
      break;
    }
    if (next == nullptr) {
      // A dead end: back to the bubble before it.
      stack.pop_back();
      if (stack.empty()) break;
      current = stack.back();
      continue;
    }
    mark(next, delay + kBroomBase + kBroomStep * static_cast<float>(step++), MarkBroomArea);
    stack.push_back(next);
    current = next;
    if (next->column == columnCount - 1) break;
  }
}

void BoardState::markKind65Area(PlateIdx cell, float delay) {
  Bubble* landed = bubbleAt(cell);
  if (landed == nullptr) return;
  mark(landed, delay, MarkIceBallShotArea);
  std::vector<Bubble*> picks;
  PlateIdx current = cell;
  for (int pick = 0; pick < kIceBallPicks; ++pick) {
    Bubble* found = nullptr;
    for (int attempt = 0; attempt < kIceBallTries && found == nullptr; ++attempt) {
      const std::vector<PlateIdx> around = getNeighbours(current);
      if (around.empty()) break;
      const PlateIdx at = around[static_cast<std::size_t>(drawRandom()) % around.size()];
      Bubble* bubble = bubbleAt(at);
      if (bubble == nullptr || at == cell || bubble->isEmpty()) continue;
      if (std::find(picks.begin(), picks.end(), bubble) != picks.end()) continue;
      if (!canTake(*this, bubble)) continue;
      found = bubble;
      current = at;
    }
    // No neighbour qualified: the walk ends early.
    if (found == nullptr) break;
    picks.push_back(found);
  }
  for (std::size_t i = 0; i < picks.size(); ++i) {
    mark(picks[i], delay + kIceBallStep * static_cast<float>(i + 1), MarkIceBallShotArea);
    if (picks[i]->affectsNeighbours()) markSpecialArea(PlateIdx{picks[i]->column, picks[i]->row});
  }
}

int BoardState::markRings(PlateIdx cell, int rings, BubbleMarkTypes type) {
  int count = 0;
  Bubble* centre = bubbleAt(cell);
  if (centre != nullptr && centre->isRemovableByEffect() && isUnmarked(centre)) {
    mark(centre, 0, type);
    count = 1;
  }
  if (rings <= 0) return count;
  for (int i = 0; i < rings; ++i) {
    bool marked = false;
    for (int r = rowCount - 1; r >= 0; --r) {
      for (int c = 0; c < columnCount; ++c) {
        const PlateIdx at{c, r};
        Bubble* bubble = bubbleAt(at);
        if (bubble == nullptr || !isUnmarked(bubble)) continue;
        for (const PlateIdx& next : getNeighbours(at)) {
          const Bubble* from = bubbleAt(next);
          if (from == nullptr || from->markDelay != static_cast<float>(i)) continue;
          mark(bubble, static_cast<float>(i + 1), type);
          ++count;
          marked = true;
          break;
        }
      }
    }
    if (!marked) break;
  }
  return count;
}
