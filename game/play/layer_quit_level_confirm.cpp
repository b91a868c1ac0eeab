#include "game/play/layer_quit_level_confirm.h"

bool LayerQuitLevelConfirm::hasPlayed = false;
