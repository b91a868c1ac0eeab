// Removal mark types: which count waves and which count seconds.
#include "game/board/board_marks.h"

bool isAreaMark(std::int32_t type) {
  switch (type) {
    case MarkArea:
    case MarkKind7Area:
    case MarkPropArea:
    case MarkRainbowArea:
    case MarkSpecialBallArea:
    case MarkCauldronArea:
    case MarkIceBallShotArea:
    case MarkBroomArea:
      return true;
    default:
      return false;
  }
}

float markRemovalDelay(std::int32_t type, float markDelay, float waveStep) {
  return isAreaMark(type) ? markDelay : markDelay * waveStep;
}
