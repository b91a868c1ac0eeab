// Which class each bubble kind is made of: the factories make every kind through
// this one table, so a kind's class is named in one place.
#pragma once

#include "game/bubbles/bubble_types.h"

class Bubble;

// A new autoreleased bubble of the kind's class, made by its plain create(), or
// null when its init fails or the kind has no class here (logged each time).
// A normal bubble and a mirror boss come without a colour.
Bubble* createBubbleOfKind(BubbleTypes kind);
// Whether createBubbleOfKind knows a class for the kind.
bool hasBubbleKindClass(BubbleTypes kind);
