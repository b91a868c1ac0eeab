/*
 * Opens the shared ticket shop with the magic pair's own settings.
 */
#include "game/events/timed/layer_magic_pair_shop.h"

bool LayerMagicPairShop::init() {
  if (!engine::Layer::init()) return false;
  return openShop({1856, 499, false, 0, "magic pair shop"});
}
