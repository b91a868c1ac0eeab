// Which cannon special ball is armed.
#include "game/play/layer_cannon_special_ball.h"

namespace {

enum SpecialBall : int { kNone = -1, kBlue = 0, kRainbow, kWater, kBird, kFire, kMagic, kGreen };

}  // namespace

int LayerCannonSpecialBall::boosterIndex = kNone;

bool LayerCannonSpecialBall::isArmed() { return boosterIndex >= 0; }
bool LayerCannonSpecialBall::isBlueBall() { return boosterIndex == kBlue; }
bool LayerCannonSpecialBall::isRainbowBall() { return boosterIndex == kRainbow; }
bool LayerCannonSpecialBall::isWaterBall() { return boosterIndex == kWater; }
bool LayerCannonSpecialBall::isBirdBall() { return boosterIndex == kBird; }
bool LayerCannonSpecialBall::isFireBall() { return boosterIndex == kFire; }
bool LayerCannonSpecialBall::isMagicBall() { return boosterIndex == kMagic; }
bool LayerCannonSpecialBall::isGreenBall() { return boosterIndex == kGreen; }
