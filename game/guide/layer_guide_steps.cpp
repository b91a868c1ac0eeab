// The guide steps shown through the overlay's worker: each advances its progress
// counter by one before it shows, so a hint shows at most once.
#include <functional>
#include <string>
#include <vector>

#include "engine/system/log.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/guide/guide_steps.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_level_quest.h"
#include "game/house/layer_build.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kJourneyTexts = "painter_asia_journey.csv";
constexpr const char* kJigsawTexts = "painter_flower_sale.csv";
constexpr int kBubbleStep2Level = 5;

// How a worker step looks; the tap catcher keeps tag 8 and scale 1 and the dim
// 200 unless the step says otherwise.
struct PlaceLook {
  GuideText text;
  int lines;
  int textY;
  int tallTextY;
  int fingerAngle;
  engine::Vec2 fingerOffset;
  float catcherScale = 1;
  int catcherTag = 8;
  int dimAlpha = 200;
};

// Offset and angle belong together: a finger above the target has angle 0, below 180, to the right
// 90 and to the left -90. Step 4's {100, 0} with 90 stands on the right, step 7's {-110, 0} with
// -90 on the left.
constexpr PlaceLook kBubbleGuide{{nullptr, 153}, 2, 640, 640, 0, {0, 130}};
constexpr PlaceLook kBubbleStep2{{nullptr, 155}, 2, 640, 640, 0, {0, 110}};
constexpr PlaceLook kBubbleStep3{{nullptr, 159}, 2, 1000, 1000, 180, {0, -110}};
constexpr PlaceLook kBubbleStep4{{nullptr, 156}, 2, 640, 640, 90, {100, 0}};
constexpr PlaceLook kBubbleStep5{{nullptr, 160}, 2, 1000, 1000, 180, {0, -110}};
constexpr PlaceLook kBubbleStep7{{nullptr, 157}, 2, 640, 640, -90, {-110, 0}};
constexpr PlaceLook kBubbleStep8{{nullptr, 161}, 3, 1000, 1000, 180, {0, -110}};
constexpr PlaceLook kBubbleStep10{{nullptr, 158}, 2, 640, 640, -90, {-110, 0}};
constexpr PlaceLook kLevel20Guide{{nullptr, 162}, 2, 1000, 1000, 180, {0, -110}};
// The offset of -720 equals the design width, so for a target inside the design area the finger
// ends up at or beyond the left edge: x 300 becomes -420. The last two values are catcher scale
// 100 and tag 6.
constexpr PlaceLook kLevel4Guide{{nullptr, 53}, 2, 500, 500, 0, {-720, 0}, 100, 6};
constexpr PlaceLook kBoosterButtonHint{{nullptr, 170}, 3, 500, 500, 0, {0, 110}};
constexpr PlaceLook kLevelQuestGuide{{nullptr, 61}, 3, 780, 780, 180, {0, -117}};
constexpr PlaceLook kBuildGuide{{nullptr, 294}, 2, 430, 430, 0, {0, 110}};
constexpr PlaceLook kMergeOrderGuide{{nullptr, 398}, 1, 480, 480, 0, {0, 110}};
constexpr PlaceLook kMergeBuildGuide{{nullptr, 402}, 2, 520, 520, 0, {0, 110}};
// Tag 8 is spelled out only to reach the field after it: dim alpha 0, the one look in this table
// that leaves the screen undarkened.
constexpr PlaceLook kJourneyGuide{{kJourneyTexts, 54}, 2, 640, 720, 0, {0, 1000}, 100, 8, 0};
constexpr PlaceLook kJourneyStep2{{kJourneyTexts, 55}, 2, 640, 720, 180, {0, -110}, 100};
constexpr PlaceLook kJourneyStep3{{kJourneyTexts, 56}, 2, 640, 720, 0, {0, 110}};
constexpr PlaceLook kJourneyStep4{{kJourneyTexts, 58}, 2, 360, 360, 0, {0, 110}, 2};
constexpr PlaceLook kJourneyStep5{{kJourneyTexts, 59}, 2, 640, 720, 0, {0, 110}, 100};
constexpr PlaceLook kJourneyStep6{{kJourneyTexts, 60}, 2, 700, 780, 0, {0, 110}, 100};
constexpr PlaceLook kJourneyTaskGuide{{kJourneyTexts, 57}, 2, 780, 860, 0, {0, 1400}, 100};
constexpr PlaceLook kJourneyBalloonGuide{{kJourneyTexts, 61}, 2, 600, 600, 0, {0, 1000}, 100};
constexpr PlaceLook kJigsawGuide{{kJigsawTexts, 7}, 2, 360, 360, 90, {110, 0}};
constexpr PlaceLook kJigsawStep2{{kJigsawTexts, 8}, 2, 640, 640, 0, {0, 110}};
constexpr PlaceLook kJigsawStep3{{kJigsawTexts, 12}, 1, 640, 640, 0, {0, 110}};

void showLook(LayerGuide& guide, const PlaceLook& look, const std::vector<engine::Node*>& targets) {
  guide.showPlaceGuideForNodes(guideText(look.text), look.lines, isTallScreen() ? look.tallTextY : look.textY,
                               look.fingerAngle, look.fingerOffset, targets);
  // These follow the worker, which sets tag 8 itself and would overwrite a tag set earlier. Each
  // look writes both values, so a scale of 100 from one step does not stay for the next one shown
  // through here.
  if (guide.tapCatcher) {
    guide.tapCatcher->setScale(look.catcherScale);
    guide.tapCatcher->setTag(look.catcherTag);
  }
  // Written on every show, since the journey guide's 0 would otherwise remain for the next look.
  guide.setDimAlpha(look.dimAlpha);
}

// The common step: due when the counter reads `from` and the extra condition
// holds; the counter moves on before anything shows.
int runStep(LayerGuide& guide, const GuideCounter& counter, int from, bool due, const PlaceLook& look,
            const std::vector<engine::Node*>& targets, const std::function<void()>& beforeShow = {}) {
  // The first target is the main one. An empty list is passed on as null, which counts as no
  // target: nothing is written and the step stays due.
  if (!advanceGuideCounter(guide, counter, from, due, targets.empty() ? nullptr : targets.front())) return 0;
  // Runs once the step is known to be due, and before the copy of the targets is made.
  if (beforeShow) beforeShow();
  showLook(guide, look, targets);
  return 1;
}

// The steps without a counter.
int showAlways(LayerGuide& guide, const PlaceLook& look, const std::vector<engine::Node*>& targets, const char* what) {
  // No progress is kept here, so the hint shows again at each call that finds its first target
  // running; how often is up to the caller.
  if (!guide.canShowOver(targets.empty() ? nullptr : targets.front())) {
    ENGINE_LOG_INFO("guide: %s not shown, it has no target on the screen", what);
    return 0;
  }
  showLook(guide, look, targets);
  return 1;
}

// Goes from 0 to 10 over the ten board steps: step N needs N - 1 and writes N. Steps 6 and 9 are
// in layer_guide_board_guides.cpp under the same key, so step 7 stays silent until step 6 has
// moved the counter to 6.
const GuideCounter kBubbleCounter = keyCounter("bubble_guide");

// Makes a yes/no flag look like a counter: 0 while unset, 1 once set. The setter ignores the
// number it is given, so this only fits steps that start from 0.
GuideCounter flagCounter(const char* name, bool (*isSet)(), void (*set)()) {
  return GuideCounter{name, [isSet] { return isSet() ? 1 : 0; }, [set](int) { set(); }};
}

}  // namespace

int LayerGuide::tryShowBubbleGuide(engine::Node* ring, engine::Node* current, engine::Node* next) {
  // The ring goes in even when null, so it keeps the first place and its absence stops the step; a
  // null current or next is simply left out.
  std::vector<engine::Node*> targets{ring};
  for (engine::Node* node : {current, next})
    if (node) targets.push_back(node);
  return runStep(*this, kBubbleCounter, 0, true, kBubbleGuide, targets);
}

int LayerGuide::tryShowBubbleGuideStep2(engine::Node* jar) {
  // On a level other than 5 the counter stays at 1, and the later bubble steps wait with it.
  return runStep(*this, kBubbleCounter, 1, LevelStore::getCurrentLevel() == kBubbleStep2Level, kBubbleStep2, {jar});
}

int LayerGuide::tryShowBubbleGuideStep3(engine::Node* target) {
  return runStep(*this, kBubbleCounter, 2, true, kBubbleStep3, {target});
}

int LayerGuide::tryShowBubbleGuideStep4(engine::Node* jar) {
  return runStep(*this, kBubbleCounter, 3, true, kBubbleStep4, {jar});
}

int LayerGuide::tryShowBubbleGuideStep5(engine::Node* target) {
  return runStep(*this, kBubbleCounter, 4, true, kBubbleStep5, {target});
}

int LayerGuide::tryShowBubbleGuideStep7(engine::Node* target) {
  return runStep(*this, kBubbleCounter, 6, true, kBubbleStep7, {target});
}

int LayerGuide::tryShowBubbleGuideStep8(engine::Node* target) {
  return runStep(*this, kBubbleCounter, 7, true, kBubbleStep8, {target});
}

int LayerGuide::tryShowBubbleGuideStep10(engine::Node* target) {
  return runStep(*this, kBubbleCounter, 9, true, kBubbleStep10, {target});
}

int LayerGuide::showLevel20BubbleGuide(engine::Node* bubble) {
  return showAlways(*this, kLevel20Guide, {bubble}, "the level-20 bubble guide");
}

int LayerGuide::showLevel4Guide(const std::vector<engine::Node*>& bubbles) {
  return showAlways(*this, kLevel4Guide, bubbles, "the level-4 guide");
}

int LayerGuide::showBoosterButtonHint(engine::Node* button) {
  return showAlways(*this, kBoosterButtonHint, {button}, "the booster button hint");
}

int LayerGuide::tryShowLevelQuestGuide(engine::Node* item) {
  // The quest's condition is asked at each try; while it says no, the key stays at 0 and the hint
  // can still come later.
  return runStep(*this, keyCounter("level_quest"), 0, ItemLevelQuest::shouldAutoShow(), kLevelQuestGuide, {item});
}

// Shares its look with tryShowBuildLayerGuide but has its own flag, so showing one does not use up
// the other.
int LayerGuide::tryShowHomeBuildGuide(engine::Node* button) {
  return runStep(
      *this,
      flagCounter("area-building button guide", &LayerBuild::isButtonGuideShown, &LayerBuild::setButtonGuideShown), 0,
      true, kBuildGuide, {button});
}

int LayerGuide::tryShowBuildLayerGuide(engine::Node* target) {
  return runStep(
      *this, flagCounter("area-building screen guide", &LayerBuild::isBuildGuideShown, &LayerBuild::setBuildGuideShown),
      0, true, kBuildGuide, {target});
}

int LayerGuide::tryShowMergeOrderGuide(engine::Node* panel) {
  // Moves merge_order_guide from 0 to 1, the value tryShowMergeOrderGuideStep2 waits for. This
  // step goes through the worker, while that one builds the overlay itself.
  return runStep(*this, keyCounter("merge_order_guide"), 0, true, kMergeOrderGuide, {panel});
}

int LayerGuide::tryShowMergeBuildGuide(engine::Node* slot) {
  return runStep(*this, keyCounter("merge_build_guide"), 0, true, kMergeBuildGuide, {slot});
}

namespace {

// Progress is read and written through GameAsiaJourney's functions, kept here as pointers, so
// nothing is read until a step is tried. The six numbered steps start from 0 to 5 in order.
const GuideCounter kJourneyCounter{"journey guide", &GameAsiaJourney::getGuideBuilding,
                                   &GameAsiaJourney::setGuideBuilding};
const GuideCounter kJigsawCounter{"jigsaw guide", &LayerJigsaw::getGuideStep, &LayerJigsaw::setGuideStep};

}  // namespace

int LayerGuide::tryShowJourneyGuide(engine::Node* target) {
  // The target is made visible only when the step is due. The lambda may use it without a check
  // because a null target has already stopped the step.
  return runStep(*this, kJourneyCounter, 0, true, kJourneyGuide, {target}, [target] { target->setVisible(true); });
}

int LayerGuide::tryShowJourneyGuideStep2(engine::Node* target) {
  return runStep(*this, kJourneyCounter, 1, true, kJourneyStep2, {target});
}

int LayerGuide::tryShowJourneyGuideStep3(engine::Node* target) {
  return runStep(*this, kJourneyCounter, 2, true, kJourneyStep3, {target});
}

int LayerGuide::tryShowJourneyGuideStep4(engine::Node* first, engine::Node* second) {
  return runStep(*this, kJourneyCounter, 3, true, kJourneyStep4, {first, second});
}

int LayerGuide::tryShowJourneyGuideStep5(engine::Node* first, engine::Node* second) {
  return runStep(*this, kJourneyCounter, 4, true, kJourneyStep5, {first, second});
}

int LayerGuide::tryShowJourneyGuideStep6(engine::Node* first, engine::Node* second) {
  return runStep(*this, kJourneyCounter, 5, true, kJourneyStep6, {first, second});
}

int LayerGuide::tryShowJourneyTaskGuide(engine::Node* target) {
  // Keeps its own index apart from the journey counter, so it does not depend on how far the
  // numbered steps have come.
  return runStep(
      *this,
      GuideCounter{"journey task guide", &GameAsiaJourney::getTaskGuideIndex, &GameAsiaJourney::setTaskGuideIndex}, 0,
      true, kJourneyTaskGuide, {target});
}

int LayerGuide::tryShowJourneyBalloonGuide(engine::Node* target) {
  return runStep(*this,
                 GuideCounter{"journey balloon guide", &GameAsiaJourney::getBalloonGuideIndex,
                              &GameAsiaJourney::setBalloonGuideIndex},
                 0, true, kJourneyBalloonGuide, {target});
}

int LayerGuide::tryShowJigsawGuide(engine::Node* icon) {
  // Only this opening step looks at the time left; the two later ones go by the counter and their
  // target.
  return runStep(*this, kJigsawCounter, 0, LayerJigsaw::getSecondsLeft() >= 1, kJigsawGuide, {icon});
}

int LayerGuide::tryShowJigsawGuideStep2(engine::Node* target) {
  return runStep(*this, kJigsawCounter, 1, true, kJigsawStep2, {target});
}

int LayerGuide::tryShowJigsawGuideStep3(engine::Node* target) {
  return runStep(*this, kJigsawCounter, 2, true, kJigsawStep3, {target});
}
