// The level-end bonus and the boss figures' hits come with their own features;
// until then the level end only says that it started, and the raccoon stays.
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"

void LayerGameplay::popRemainingBubbles(int shotsLeft) {
  ENGINE_LOG_INFO("board: goals met, level end with %d shots left", shotsLeft);
}

void LayerGameplay::moveBossToNext(float /*delay*/) {}
