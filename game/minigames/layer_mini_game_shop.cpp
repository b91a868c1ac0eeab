/*
 * Opens the shared ticket shop with the monkey run's own settings.
 */
#include "game/minigames/layer_mini_game_shop.h"

bool LayerMiniGameShop::init() {
  if (!engine::Layer::init()) return false;
  return openShop({2899, 349, true, 1, "monkey run shop"});
}
