// Least form of the shooter bubbles' appearance until the level start builds it.
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

void LayerGameplay::showShooterBubbles(float /*delay*/, bool /*repick*/) {
  for (std::size_t i = 0; i < shooterBubbles.size() && i < 2; ++i)
    if (shooterBubbles[i] != nullptr) shooterBubbles[i]->setScale(i == 0 ? bubbleScale : bubbleScale * 0.85f);
}
