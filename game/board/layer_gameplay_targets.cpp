// Random targets on the board: a plain normal bubble (reserved for the caller)
// or any bubble an effect may take, from replayable draws in 5 x 5 windows.
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"

namespace {

constexpr int kAttempts = 2000;
// From this attempt on a candidate off the screen is taken too.
constexpr int kOffScreenFromAttempt = 1001;
constexpr int kWindow = 5;

bool isPlainNormalCandidate(const Bubble& bubble) {
  const NormalBubble* normal = bubble.asNormalBubble();
  return bubble.isRemovableByEffect() && bubble.markDelay == kUnmarked && bubble.isSolidNormal() && normal != nullptr &&
         normal->isPlain() && !bubble.hasAttachment(BubbleAttachment::Ice);
}

}  // namespace

template <typename Choose>
static Bubble* pickInWindows(LayerGameplay& board, Choose choose) {
  if (board.columnCount <= 0 || board.rowCount <= 0) return nullptr;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int c = LayerGameplay::randomInt();
    const int r = LayerGameplay::randomInt();
    for (int dc = 0; dc < kWindow; ++dc) {
      Bubble* remembered = nullptr;
      for (int dr = 0; dr < kWindow; ++dr) {
        const PlateIdx cell{(c + dc) % board.columnCount, (r + dr) % board.rowCount};
        Bubble* bubble = board.bubbleAt(cell);
        if (bubble == nullptr) continue;
        if (Bubble* taken = choose(*bubble, cell, attempt >= kOffScreenFromAttempt, remembered)) return taken;
      }
      if (remembered != nullptr) return remembered;
    }
  }
  // No draw found one: the lowest, leftmost normal bubble, whatever it carries.
  for (int row = board.lowestRowCount - 1; row >= 0; --row)
    for (int column = 0; column < board.columnCount; ++column) {
      Bubble* bubble = board.bubbleAt(PlateIdx{column, row});
      if (bubble != nullptr && bubble->kind == static_cast<int>(BubbleTypes::Normal)) return bubble;
    }
  return nullptr;
}

Bubble* LayerGameplay::pickRandomNormalBubble(bool visibleRowsOnly) {
  lowestRowCount = countRowsToLowestBubble();
  const int firstHiddenRow = lowestRowCount - visibleRowLimit;
  return pickInWindows(*this, [&](Bubble& bubble, PlateIdx cell, bool offScreenToo, Bubble*& remembered) -> Bubble* {
    if (!isPlainNormalCandidate(bubble)) return nullptr;
    if (!visibleRowsOnly || cell.row > firstHiddenRow) {
      bubble.markDelay = kReservedMark;
      return &bubble;
    }
    if (offScreenToo) {
      // Reserved even when a later one of the window is returned instead.
      bubble.markDelay = kReservedMark;
      remembered = &bubble;
    }
    return nullptr;
  });
}

Bubble* LayerGameplay::pickRandomMarkableBubble(bool visibleRowsOnly) {
  lowestRowCount = countRowsToLowestBubble();
  const int firstHiddenRow = lowestRowCount - visibleRowLimit;
  return pickInWindows(*this, [&](Bubble& bubble, PlateIdx cell, bool offScreenToo, Bubble*& remembered) -> Bubble* {
    if (!bubble.isRemovableByEffect() || bubble.isEmpty() || bubble.markDelay != kUnmarked) return nullptr;
    if (!visibleRowsOnly || cell.row > firstHiddenRow) return &bubble;
    if (offScreenToo) remembered = &bubble;
    return nullptr;
  });
}
