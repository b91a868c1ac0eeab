// Least forms of the board steps that the aim preview and the shooter call and
// that come with their own features: the landing contacts, the
// special balls' areas and the crown colours. The preview marks nothing through them yet.
#include "game/board/layer_gameplay.h"

// Tests give the real landing's answer through landingCheckAnswers; the preview gets 0.
int LayerGameplay::onShotLanded(Bubble* /*shot*/, PlateIdx /*cell*/, bool real) {
  return real ? landingCheckAnswers.contacts : 0;
}

std::int32_t LayerGameplay::markBlueBallLine(float /*angle*/) { return 0; }
void LayerGameplay::markRainbowArea(PlateIdx /*cell*/, float /*delay*/) {}
void LayerGameplay::markKind7Area(PlateIdx /*cell*/, float /*delay*/) {}
void LayerGameplay::markBottomRowArea() {}
void LayerGameplay::markKind4Area(PlateIdx /*cell*/, float /*delay*/) {}
void LayerGameplay::markColourWave(PlateIdx /*cell*/) {}
void LayerGameplay::markPropArea(PlateIdx /*cell*/, float /*delay*/) {}

void LayerGameplay::updateCrownColours(int /*rows*/) {}
