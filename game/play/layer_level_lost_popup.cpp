#include "game/play/layer_level_lost_popup.h"

int LayerLevelLostPopup::totalBubbleCount = 0;
