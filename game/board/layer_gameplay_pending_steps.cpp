// Least forms of the board steps that the aim preview and the shooter call and
// that come with their own features: the landing contacts, the
// special balls' areas and the crown colours. The preview marks nothing through them yet.
#include "game/board/layer_gameplay.h"

void LayerGameplay::updateCrownColours(int /*rows*/) {}
