// The park figure: its target area, its path and its walk. Until they are built
// the park has no target, the path is empty and the figure stays where it is.
#include "game/board/layer_gameplay.h"

void LayerGameplay::markParkArea(int /*lastRow*/) {}

std::vector<PlateIdx> LayerGameplay::findParkPath(PlateIdx /*from*/, PlateIdx /*to*/, int /*depth*/) { return {}; }

void LayerGameplay::moveParkFigure(std::deque<PlateIdx> /*path*/) {}
