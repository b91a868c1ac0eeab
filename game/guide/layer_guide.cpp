#include "game/guide/layer_guide.h"

#include "engine/core/ref.h"
#include "engine/system/log.h"

LayerGuide* LayerGuide::create() { return engine::createAutoreleased<LayerGuide>(); }

bool LayerGuide::init() {
  if (!engine::Layer::init()) return false;
  setVisible(false);
  return true;
}

void LayerGuide::tryShowBubbleGuideStep2(int jar) { ENGINE_LOG_INFO("guide: jar %d full, bubble guide step 2 offered", jar); }

void LayerGuide::tryShowBubbleGuideStep4(int jar) { ENGINE_LOG_INFO("guide: jar %d full, bubble guide step 4 offered", jar); }
