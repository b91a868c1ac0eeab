// Taps made by the game itself: a press and release at a design point, sent
// through the view's platform touch input so that the normal dispatch decides
// who takes it. Guides use it to pass a tap on to the node they point at.
#pragma once

#include "engine/core/geometry.h"

namespace engine {

// The design point in window pixels: y flipped to a top-left origin, then
// scaled by the view's x and y factors.
Vec2 designPointToWindowPixels(const Vec2& point);

// Injects touch id 0 pressed and released at the design point, synchronously:
// when it returns the tap has run through every listener. Safe inside a touch
// handler (the outer touch keeps its takers). A point outside the window, or no
// view, injects nothing (logged) and gives false.
bool injectTap(const Vec2& point);

}  // namespace engine
