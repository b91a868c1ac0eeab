// The least form of the treasure express's guide steps, until the tutorial
// steps come: each step runs in its order ("te_guide" 0 → 1 → 2 → 3) while the
// sale runs, records its call and writes a log line, and shows nothing.
#include <string>

#include "engine/system/log.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr const char* kGuideKey = "te_guide";

bool tryStep(int step, engine::Node* target) {
  if (getIntSetting(kGuideKey, 0) != step - 1 || LayerTreasureExpressSale::getSecondsLeft() < 1) return false;
  setIntSetting(kGuideKey, step);
  LayerGuide::recordedSteps.push_back("treasure express step " + std::to_string(step));
  ENGINE_LOG_INFO("guide: treasure express step %d on %s", step, target ? target->getName().c_str() : "nothing");
  return true;
}

}  // namespace

bool LayerGuide::isTreasureExpressGuideDue() {
  return getIntSetting(kGuideKey, 0) == 0 && LayerTreasureExpressSale::getSecondsLeft() >= 1;
}
bool LayerGuide::tryShowTreasureExpressGuide(engine::Node* holder) { return tryStep(1, holder); }
bool LayerGuide::tryShowTreasureExpressGuideStep2(engine::Node* target) { return tryStep(2, target); }
bool LayerGuide::tryShowTreasureExpressGuideStep3(engine::Node* target) { return tryStep(3, target); }
