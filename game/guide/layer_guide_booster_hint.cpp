// The booster buttons' hint of the tutorial guide; the tutorial steps bring it.
#include "game/guide/layer_guide.h"

void LayerGuide::showBoosterButtonHint(engine::Node* /*button*/) {}
