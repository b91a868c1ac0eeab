// Temporary forms of steps that the match, goal and aim features of the board
// build: the drop, the goal items and the shooter's display. Each does the least
// the shot needs and goes when its feature arrives.
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/layer_cannon_special_ball.h"


void LayerGameplay::refreshShooterColours(int /*rows*/) {}

void LayerGameplay::updateShooterDisplay() {}

void LayerGameplay::updateShooterColours() {}

void LayerGameplay::replaceImpossibleColours() {}

void LayerGameplay::refreshAimHelpers() {}

int LayerGameplay::updateAimLine(engine::Vec2 /*aim*/) { return 0; }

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

// The cannon's special balls: what pays for them.
bool LayerCannonSpecialBall::boughtBall = true;
const std::array<GameItem, LayerCannonSpecialBall::kBallKinds> LayerCannonSpecialBall::boosterTypes{2, 0, 0, 11, 12, 42, 43};

bool LayerCannonSpecialBall::payForSpecialBall() {
  if (!isArmed() || !boughtBall) return true;
  const GameItem item = boosterTypes[static_cast<std::size_t>(boosterIndex)];
  if (ItemStore::getCount(item) > 0) {
    ItemStore::addItem(item, -1);
    return true;
  }
  const int price = ItemStore::getBoosterPrice(item);
  if (ItemCoins::getCoins() < price) return false;
  ItemCoins::addCoins(-price);
  return true;
}

void LayerCannonSpecialBall::playFireAnimation() {}
