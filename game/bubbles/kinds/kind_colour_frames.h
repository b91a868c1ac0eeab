// The kinds that keep a colour of their own: made with that colour, they show one
// picture per colour 1 to 6 and keep their layout's picture otherwise.
#pragma once

#include "engine/core/ref.h"
#include "game/bubbles/bubble_types.h"

namespace engine {
class Sprite;
}  // namespace engine

inline constexpr int kOwnColourFrameCount = 6;
using OwnColourFrames = const char* const[kOwnColourFrameCount];

// Sets the sprite's frame to the colour's entry of the table; colours outside 1
// to 6 and a null sprite leave everything as it is.
void setOwnColourFrame(engine::Sprite* sprite, BubbleColors colour, OwnColourFrames& frames);
// Index 0 to 5 of a colour 1 to 6, or -1.
int ownColourIndex(BubbleColors colour);

// Allocates and initialises a kind, then stores its colour and refreshes its look;
// null (and nothing else) when init fails.
template <typename Kind>
Kind* createWithOwnColour(BubbleColors colour) {
  Kind* bubble = engine::createAutoreleased<Kind>();
  if (bubble == nullptr) return nullptr;
  bubble->colour = colour;
  bubble->refresh();
  return bubble;
}
