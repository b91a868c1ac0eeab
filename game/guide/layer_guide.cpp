#include "game/guide/layer_guide.h"

#include "engine/core/ref.h"

LayerGuide* LayerGuide::create() { return engine::createAutoreleased<LayerGuide>(); }

bool LayerGuide::init() {
  if (!engine::Layer::init()) return false;
  setVisible(false);
  return true;
}
