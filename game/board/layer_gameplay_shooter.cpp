// The shooter's colour choice: the random board colour and the colour of the next
// shooter bubble, from the level's fixed queue or the board.
#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"

BubbleColors LayerGameplay::randomLevelColour() {
  if (boardColours.empty()) return BubbleColors::Red;
  const int r = randomInt();
  auto it = boardColours.begin();
  std::advance(it, r % static_cast<int>(boardColours.size()));
  return *it;
}

BubbleColors LayerGameplay::pickNextShooterColour() {
  const BubbleColors random = randomLevelColour();
  if (!LevelStore::orderColors.empty()) {
    const BubbleColors next = LevelStore::orderColors.front();
    LevelStore::orderColors.pop_front();
    return next;
  }
  // The share of helpful colours (those a shot can pop) is drawn here; choosing them
  // needs the aim line's shot rays, which the board does not cast yet, so every
  // pick is the random board colour.
  randomInt();
  return random;
}
