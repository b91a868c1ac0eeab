// The HUD's guides of boosters that are new at the running level; they come
// with the tutorial steps, until then the offer is logged.
#include "engine/system/log.h"
#include "game/play/layer_level_hud.h"

void LayerLevelHud::showNewBoosterGuides() { ENGINE_LOG_INFO("hud: new booster guides offered"); }
