// The HUD's counters. Its layout comes with the HUD's own screen work; the
// counters and the icon positions the flights use already hold.
#include "game/play/layer_level_hud.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_cannon_special_ball.h"

namespace {
// Where the goal and coin icons sit on the 720-wide screen, below its top edge.
constexpr engine::Vec2 kTargetIconFromTop{100, 70};
constexpr engine::Vec2 kCoinsIconFromTop{620, 70};
}  // namespace

int LayerLevelHud::coinsCount = 0;

LayerLevelHud* LayerLevelHud::create() { return engine::createAutoreleased<LayerLevelHud>(); }

bool LayerLevelHud::init() {
  if (!engine::Layer::init()) return false;
  coinsCount = 0;
  ItemStarMeter::score = 0;
  ItemStarMeter::stars = 0;
  return true;
}

void LayerLevelHud::changeTargetCount(int delta) { targetCount = std::max(0, targetCount + delta); }

void LayerLevelHud::setTargetCount(int n) {
  targetCount = n;
  targetMax = std::max(targetMax, n);
}

void LayerLevelHud::changeCoins(int delta) { coinsCount = std::max(0, coinsCount + delta); }

engine::Vec2 LayerLevelHud::getTargetIconWorldPosition() const {
  const engine::Size size = getContentSize();
  return convertToWorldSpace({kTargetIconFromTop.x, size.height - kTargetIconFromTop.y});
}

engine::Vec2 LayerLevelHud::getCoinsIconWorldPosition() const {
  const engine::Size size = getContentSize();
  return convertToWorldSpace({kCoinsIconFromTop.x, size.height - kCoinsIconFromTop.y});
}

void LayerLevelHud::refreshBoosterBar() { boosterBarShown = !LayerCannonSpecialBall::isArmed(); }
