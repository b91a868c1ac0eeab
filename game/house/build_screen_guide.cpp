// Until the tutorial overlay offers its build-screen step, the ask is logged
// and recorded like the overlay's other offered steps.
#include "game/house/build_screen_guide.h"

#include "engine/system/log.h"
#include "game/guide/layer_guide.h"
#include "game/house/layer_build.h"

void askBuildScreenGuide(engine::Node* buildButton) {
  if (LayerBuild::isBuildGuideShown()) return;
  const char* step = buildButton ? "build screen guide" : "build screen guide without target";
  ENGINE_LOG_INFO("guide step offered: %s", step);
  LayerGuide::recordedSteps.emplace_back(step);
}
