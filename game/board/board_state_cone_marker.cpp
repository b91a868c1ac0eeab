// The cone blaster's area marker. The cone's own cells come with the special
// areas; until then a cone blaster drawn into a group marks nothing further.
#include "game/board/board_state.h"

void BoardState::markKind44Cone(PlateIdx /*cell*/, int /*delay*/) {}
