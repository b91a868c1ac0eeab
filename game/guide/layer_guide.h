// The tutorial guide overlay: it dims the screen, shows a hint, points at a
// target with a finger and shows a still copy of the target above the dim, and
// a tap catcher over the target decides by its tag what a tap does. Each scene
// that shows guides owns one, hidden until a guide step shows it; the steps
// decide when a hint is due and advance their progress counters before showing.
// Owned by the scene (or layer) it is added to; `instance` is the newest
// overlay still alive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class LayerLevelStart;

class LayerGuide final : public engine::Layer {
 public:
  static LayerGuide* create();
  ~LayerGuide() override;
  const char* getTypeName() const override { return "LayerGuide"; }
  bool init() override;

  // The overlay whose init ran last; cleared when that overlay goes.
  static LayerGuide* instance;

  // The worker behind most steps: text, finger and copy over the first target, the
  // catcher on it with tag 8; the second and third targets join the copy when given.
  void showPlaceGuide(const std::string& hint, int lines, int textY, int fingerAngle, const engine::Vec2& fingerOffset,
                      engine::Node* first, engine::Node* second = nullptr, engine::Node* third = nullptr);
  void showPlaceGuideForNodes(const std::string& hint, int lines, int textY, int fingerAngle,
                              const engine::Vec2& fingerOffset, const std::vector<engine::Node*>& targets);
  // The buttons' handler: acts on a release by the sender's tag.
  void onGuideTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // A tap at a world point, as if the player made it.
  static void tapGuideTarget(const engine::Vec2& worldPoint);
  void refresh() {}

  // Guide steps. Keyed steps return 1 when they showed, 0 otherwise; a step with no
  // main target, or whose target or overlay is not in a running scene, shows nothing
  // and writes nothing.
  int tryShowBubbleGuide(engine::Node* ring, engine::Node* current, engine::Node* next);
  int tryShowBubbleGuideStep2(engine::Node* jar);
  int tryShowBubbleGuideStep3(engine::Node* target);
  int tryShowBubbleGuideStep4(engine::Node* jar);
  int tryShowBubbleGuideStep5(engine::Node* target);
  int tryShowBubbleGuideStep6(engine::Node* first, engine::Node* second);
  int tryShowBubbleGuideStep7(engine::Node* target);
  int tryShowBubbleGuideStep8(engine::Node* target);
  int tryShowBubbleGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third);
  int tryShowBubbleGuideStep10(engine::Node* target);
  int showLevel20BubbleGuide(engine::Node* bubble);
  int showLevel4Guide(const std::vector<engine::Node*>& bubbles);
  int showBoosterButtonHint(engine::Node* button);
  void tryShowBoosterGuide(const engine::Vec2& worldPoint, GameItem item);
  void tryShowStreakGuide(engine::Node* target);

  int tryShowLevelQuestGuide(engine::Node* item);
  int tryShowHomeBuildGuide(engine::Node* button);
  int tryShowBuildLayerGuide(engine::Node* target);

  int tryShowMergeGuide(engine::Node* icon);
  int tryShowMergeGuideStep3(engine::Node* first, engine::Node* second);
  int tryShowMergeOrderGuide(engine::Node* panel);
  int tryShowMergeOrderGuideStep2(engine::Node* order);
  int tryShowMergeStorageGuide(engine::Node* chest);
  int tryShowMergeBuildGuide(engine::Node* slot);
  int tryShowMergeBuildGuideStep2(engine::Node* target);
  int tryShowMergeBuildGuideStep3(engine::Node* target);
  int tryShowMergeBuyItemGuide(engine::Node* first, engine::Node* second);

  int tryShowTreasureExpressGuide(engine::Node* icon);
  int tryShowTreasureExpressGuideStep2(engine::Node* target);
  int tryShowTreasureExpressGuideStep3(engine::Node* target);
  int tryShowMonthlyPassGuide(engine::Node* icon);
  int tryShowMonthlyPassGuideStep2(engine::Node* target);
  int tryShowJigsawGuide(engine::Node* icon);
  int tryShowJigsawGuideStep2(engine::Node* target);
  int tryShowJigsawGuideStep3(engine::Node* target);

  int tryShowJourneyGuide(engine::Node* target);
  int tryShowJourneyGuideStep2(engine::Node* target);
  int tryShowJourneyGuideStep3(engine::Node* target);
  int tryShowJourneyGuideStep4(engine::Node* first, engine::Node* second);
  int tryShowJourneyGuideStep5(engine::Node* first, engine::Node* second);
  int tryShowJourneyGuideStep6(engine::Node* first, engine::Node* second);
  int tryShowJourneyTaskGuide(engine::Node* target);
  int tryShowJourneyBalloonGuide(engine::Node* target);

  // The dim layer's alpha: 200 normally, 0 for the steps that must not darken.
  void setDimAlpha(int alpha);
  int getDimAlpha() const;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> rootTimeline;
  engine::RefPtr<engine::ui::Widget> blockingPanel;
  engine::RefPtr<engine::LayerColor> dimLayer;
  engine::RefPtr<engine::Node> textPanel;
  engine::RefPtr<engine::ui::Text> text;
  engine::RefPtr<engine::Node> secondPanel;
  engine::RefPtr<engine::ui::Widget> secondPanelButton;
  engine::RefPtr<engine::ui::Widget> tapCatcher;
  engine::RefPtr<engine::ui::Widget> secondTargetButton;
  engine::RefPtr<engine::ui::Widget> thirdTargetButton;
  // The open level-start popup, for the booster guide's tap. Weak: the popup
  // links itself (LayerLevelStart::linkGuide) and clears the link when it goes.
  LayerLevelStart* levelStart = nullptr;
  GameItem taughtBooster = ItemStore::kNoItem;

  static constexpr const char* kFingerName = "guide";
  static constexpr const char* kCopyName = "nodeContentNew";
  static constexpr const char* kFingerMoveName = "fingerMove";
  static constexpr const char* kTouchSound = "bd_she_profile";
  static constexpr int kDimAlpha = 200;
  // Outside the 720-wide design area: parks a target button.
  static constexpr float kParkedButtonX = 820;
  static constexpr float kScaleNudge = 0.999999f;

  // The shape of a self-built step; the steps' tables fill it.
  struct CatcherPlace {
    float scale;
    engine::Vec2 position;
    int tag;
  };
  struct FingerPlace {
    bool shown;
    engine::Vec2 position;
    int angle;
  };
  enum class Nudge { None, Set, Multiply };

  // True when a step may show over this main target: the overlay and the target run.
  bool canShowOver(const engine::Node* target) const;
  // A step that builds the overlay itself; the dim stays as it is.
  void showSelfBuilt(const std::string& hint, int lines, int textY, const CatcherPlace& catcher,
                     const FingerPlace& finger, const std::vector<engine::Node*>& targets, Nudge nudge);
  // The finger named `name` (created when missing) at a place in the overlay.
  engine::Node* placeFinger(const std::string& name, const engine::Vec2& position, int angle);
  void placeCatcher(engine::ui::Widget* button, const CatcherPlace& place);

 private:
  void setHint(const std::string& hint, int lines, int textY);
  // The still copy of the targets as "nodeContentNew", replacing the last one.
  void addCopy(const std::vector<engine::Node*>& targets);
  void hideGuide();
  void closeWith(engine::ui::Widget* sender, int tag);
  void tapThrough(engine::ui::Widget* sender);
  bool hasChild(const std::string& name) const;
  void removeChildNamed(const std::string& name);
};
