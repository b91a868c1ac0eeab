// The board's small effect services that need no board state.
#include "game/board/layer_gameplay.h"
#include "game/core/node_effects.h"

engine::Node* LayerGameplay::playLayoutEffect(engine::Node* parent, const std::string& path,
                                              const engine::Vec2& position, int endFrame) {
  return playLayoutEffectOnce(parent, path, position, endFrame);
}
