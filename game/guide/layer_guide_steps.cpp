// The level-start guide steps as the tutorial steps will offer them; until then
// each call is logged and recorded, so the level start can be followed.
#include <cstdio>
#include <string>

#include "engine/system/log.h"
#include "game/guide/layer_guide.h"

namespace {

constexpr const char* kBoosterGuideKey = "booster_guide%d";
constexpr int kOwnStepBooster = 6;

void record(const std::string& step) {
  ENGINE_LOG_INFO("guide step offered: %s", step.c_str());
  LayerGuide::recordedSteps.push_back(step);
}

}  // namespace

std::vector<std::string> LayerGuide::recordedSteps;

void LayerGuide::showBoosterGuide(int item, engine::Node* icon) {
  char key[32];
  std::snprintf(key, sizeof key, kBoosterGuideKey, item);
  record(std::string(item == kOwnStepBooster ? "booster guide step " : "booster button hint ") + key +
         (icon ? "" : " without icon"));
}

void LayerGuide::showBoosterButtonHint(engine::Node*) { record("booster button hint"); }

bool LayerGuide::tryShowHomeBuildGuide(engine::Node* holder) {
  record(holder ? "home build guide" : "home build guide without holder");
  return false;
}

void LayerGuide::showLevel20BubbleGuide(engine::Node* bubble) {
  record(bubble ? "level 20 bubble guide" : "level 20 bubble guide without target");
}
