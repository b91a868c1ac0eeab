/*
 * Passes a board's HUD calls on to the level HUD, the shots counter and the star meter. Coin and
 * star calls go to static functions and counters, HUD set or not; the others check their object
 * first and fall back to a default position or do nothing. The members are references to the
 * board's own pointers, so those must outlive the link.
 */
#include "game/play/level_hud_link.h"

#include "game/home/item_star_meter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

bool LevelHudLink::hasHud() const { return hud_ != nullptr; }

engine::Vec2 LevelHudLink::coinIconWorldPosition() const {
  return hud_ != nullptr ? hud_->getCoinsIconWorldPosition() : engine::Vec2{};
}

engine::Vec2 LevelHudLink::goalIconWorldPosition() const {
  return hud_ != nullptr ? hud_->getTargetIconWorldPosition() : engine::Vec2{};
}

void LevelHudLink::changeCoins(int delta) { LayerLevelHud::changeCoins(delta); }

void LevelHudLink::countCoins(int delta) { LayerLevelHud::coinsCount += delta; }

void LevelHudLink::countCoinsOnTheWay(int delta) { LayerLevelHud::countCoinsOnTheWay(delta); }

void LevelHudLink::landCoins(int delta) { LayerLevelHud::landCoins(delta); }

void LevelHudLink::changeGoalCount(int delta) {
  if (hud_ != nullptr) hud_->changeTargetCount(delta);
}

void LevelHudLink::addStarScore(int points) { ItemStarMeter::addScore(points); }

bool LevelHudLink::hasShotsCounter() const { return shotsCounter_ != nullptr; }

engine::Vec2 LevelHudLink::shotsCountWorldPosition(engine::Vec2 fallback) const {
  if (shotsCounter_ == nullptr) return fallback;
  // The number's label gives the exact spot; a counter without one answers with its own origin.
  engine::Node* label = shotsCounter_->countLabel ? shotsCounter_->countLabel.get() : shotsCounter_.get();
  return label->convertToWorldSpace(engine::Vec2());
}

void LevelHudLink::changeShotsLeft(int delta, bool plain) {
  if (shotsCounter_ != nullptr) shotsCounter_->changeShotsLeft(delta, plain);
}
