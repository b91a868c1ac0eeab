#include "game/play/layer_level_lost_popup.h"

#include "engine/core/ref.h"

int LayerLevelLostPopup::totalBubbleCount = 0;

LayerLevelLostPopup* LayerLevelLostPopup::create() { return engine::createAutoreleased<LayerLevelLostPopup>(); }
