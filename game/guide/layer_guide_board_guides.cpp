// The guides the board offers at a level's start, in their least form until
// the tutorial steps come: each offer is written to the log.
#include "engine/system/log.h"
#include "game/guide/layer_guide.h"

void LayerGuide::tryShowBubbleGuide(engine::Node* /*ring*/, engine::Node* /*current*/, engine::Node* /*next*/) {
  ENGINE_LOG_INFO("guide: first board guide offered");
}

void LayerGuide::showLevel4Guide(const std::vector<engine::Node*>& bubbles) {
  ENGINE_LOG_INFO("guide: level-4 guide over %zu elf bubbles", bubbles.size());
}
