#include "game/play/layer_level_win.h"

int LayerLevelWin::lastWinTime = 0;
