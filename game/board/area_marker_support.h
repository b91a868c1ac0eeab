// What every area marker shares: the take test, the mark itself and the list of
// specials it reached, set off in turn once the marker has finished.
#pragma once

#include <vector>

#include "game/board/board_marks.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"

namespace area_marks {

inline bool isUnmarked(const Bubble* bubble) { return bubble->markDelay == kUnmarked; }

// An effect takes a bubble it may remove that no effect has taken yet and no rotor shields.
inline bool canTake(const BoardState& board, const Bubble* bubble) {
  return bubble != nullptr && bubble->isRemovableByEffect() && isUnmarked(bubble) && !board.isShieldedByRotor(bubble);
}

inline void mark(Bubble* bubble, float delay, BubbleMarkTypes type) {
  bubble->markDelay = delay;
  bubble->markType = type;
}

// Marks a taken bubble; a mirror boss part marks its boss and parts instead.
// True when the bubble itself was marked.
inline bool markOrBoss(BoardState& board, Bubble* bubble, float delay, BubbleMarkTypes type) {
  if (isKind(bubble, BubbleTypes::MirrorBossPart)) {
    board.markMirrorBoss(bubble, delay, type);
    return false;
  }
  mark(bubble, delay, type);
  return true;
}

// The specials a marker reached, in the order it reached them.
class Chain {
 public:
  explicit Chain(BoardState& board) : board_(board) {}
  // Remembers the bubble's cell when it acts on its neighbours.
  void note(const Bubble* bubble) {
    if (bubble != nullptr && bubble->affectsNeighbours()) cells_.push_back(PlateIdx{bubble->column, bubble->row});
  }
  void noteCell(PlateIdx cell) { cells_.push_back(cell); }
  // Every remembered special goes off, from its own mark.
  void setOff() {
    const std::vector<PlateIdx> cells = std::move(cells_);
    cells_.clear();
    for (const PlateIdx& cell : cells) board_.markSpecialArea(cell);
  }

 private:
  BoardState& board_;
  std::vector<PlateIdx> cells_;
};

}  // namespace area_marks
