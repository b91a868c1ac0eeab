// The level-4 guide over the elf bubbles, in its least form until the
// tutorial steps come: the offer is written to the log.
#include "engine/system/log.h"
#include "game/guide/layer_guide.h"

void LayerGuide::showLevel4Guide(const std::vector<engine::Node*>& bubbles) {
  ENGINE_LOG_INFO("guide: level-4 guide over %zu elf bubbles", bubbles.size());
}
