// The aim line's skins: the sprite frames of the cannon head, the segments,
// their glow and their ends, with the cannon colour node to show, chosen by the
// armed special ball or else by the shooter colour. Both boards draw with them.
#pragma once

#include "game/board/armed_ball.h"

struct AimSkin {
  const char* head;     // the cannon's colour sprite
  const char* segment;  // one sprite in each segment
  const char* glow;     // two glow sprites in each segment
  const char* end;      // two sprites in each segment end
  int colourNode;       // index of the cannon colour node shown (0 = the first)
};

// The skin of the armed special ball; null when none is armed.
const AimSkin* armedBallAimSkin(ArmedBall ball);
// The skin of a shooter colour; null for colours without one (0, 9 and unknown ones).
const AimSkin* colourAimSkin(int colour);
