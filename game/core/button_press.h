// The press look every button of the game shares: a press scales it to 0.9
// and tints it grey, a release or a cancel restores it; only a release acts.
#pragma once

#include "engine/ui/widget.h"

// Gives the sender (when it is a node) the look of the touch phase; true for a
// release, the one phase that acts. Moves change nothing.
bool showButtonPress(engine::Ref* sender, engine::ui::TouchEventType type);
