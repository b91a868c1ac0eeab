#include "game/guide/layer_guide_hand.h"

#include "engine/core/ref.h"

LayerGuideHand* LayerGuideHand::create() { return engine::createAutoreleased<LayerGuideHand>(); }

bool LayerGuideHand::init() {
  if (!engine::Layer::init()) return false;
  setVisible(false);
  return true;
}
