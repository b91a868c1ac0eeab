// The first board guide's offer, in its least form until the tutorial steps come.
#include "engine/system/log.h"
#include "game/guide/layer_guide.h"

void LayerGuide::tryShowBubbleGuide(engine::Node* /*ring*/, engine::Node* /*current*/, engine::Node* /*next*/) {
  ENGINE_LOG_INFO("guide: first board guide offered");
}
