/*
 * Maps a bubble's colour to its picture in a kind's own frame table.
 */
#include "game/bubbles/kinds/kind_colour_frames.h"

#include "engine/sprites/sprite.h"

int ownColourIndex(BubbleColors colour) {
  const int c = static_cast<int>(colour);
  // Colour 1 gives 0 and 6 gives 5; 0 or 7 gives -1.
  return c >= 1 && c <= kOwnColourFrameCount ? c - 1 : -1;
}

void setOwnColourFrame(engine::Sprite* sprite, BubbleColors colour, OwnColourFrames& frames) {
  const int index = ownColourIndex(colour);
  if (sprite != nullptr && index >= 0) sprite->setSpriteFrame(frames[index]);
}
