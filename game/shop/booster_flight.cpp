// The shared pieces of the in-level fly layers: trail, curve, landing and the layer's layout.
#include "game/shop/booster_flight.h"

#include <string>

#include "engine/actions/action_move.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/sprites/blend_func.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_flags.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

namespace {

constexpr float kStreakFade = 0.7f;
constexpr float kStreakMinSegment = 5;
constexpr float kStreakStroke = 30;
constexpr const char* kStreakTexture = "begin/nearest/earthquake/clos_jacket.png";
constexpr float kCurveBend = 0.5f;
constexpr float kCurveFirst = 0.3f;
constexpr float kCurveSecond = 0.7f;
constexpr const char* kLandingSound = "bd_kin_spoon";
constexpr const char* kLandingLayout = "begin/sql_pole.csb";
constexpr int kLandingFrames = 30;
constexpr float kLandingScale = 1.5f;

}  // namespace

// The parent is touched after the null check, so a failed creation adds nothing to it. Callers
// have to test the result.
engine::MotionStreak* addBoosterStreak(engine::Node* parent) {
  engine::MotionStreak* streak = engine::MotionStreak::create(kStreakFade, kStreakMinSegment, kStreakStroke,
                                                              engine::Color3B{255, 255, 255}, kStreakTexture);
  if (!streak) return nullptr;
  // Additive blending sums the trail with what lies behind it, which makes it glow.
  streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
  streak->setVisible(false);
  parent->addChild(streak);
  return streak;
}

// The curve starts wherever the moving node stands when the action begins; the from argument just
// shapes the bend, so the node should be placed there first.
engine::FiniteTimeAction* boosterCurve(const engine::Vec2& from, const engine::Vec2& to) {
  engine::BezierConfig curve;
  // A flight from x 100 to x 400 takes the right-hand points. Equal x values, a straight vertical
  // flight, fall to the left branch.
  if (from.x < to.x) {
    curve.controlPoint1 = getCurveControlPointRight(from, to, kCurveBend, kCurveFirst);
    curve.controlPoint2 = getCurveControlPointRight(from, to, kCurveBend, kCurveSecond);
  } else {
    curve.controlPoint1 = getCurveControlPointLeft(from, to, kCurveBend, kCurveFirst);
    curve.controlPoint2 = getCurveControlPointLeft(from, to, kCurveBend, kCurveSecond);
  }
  curve.endPosition = to;
  return engine::BezierTo::create(kBoosterFlightSeconds, curve);
}

void playBoosterLanding(engine::Node* layer, const engine::Vec2& at) {
  playSound(kLandingSound, false);
  // Without a flash node the sound alone marks the landing.
  if (engine::Node* flash = LayerGameplay::playLayoutEffect(layer, kLandingLayout, at, kLandingFrames))
    flash->setScale(kLandingScale);
}

engine::Node* addFlyLayout(engine::Node* layer, int slot, int lastFrame, engine::Timeline** timelineOut) {
  const std::string file = getNameById(slot);
  engine::Node* root = engine::LayoutReader::createNode(file);
  if (!root) return nullptr;
  layer->addChild(root);
  // Overwrites the height stored in the layout: 80 on a tall screen, 0 on others.
  root->setPositionY(isTallScreen() ? kFlyLayoutTallOffset : 0);
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
    timeline->runOn(root);
    timeline->play(0, lastFrame, false);
    // Written just when a timeline was made. A layout without one still returns its root and
    // leaves the caller's pointer untouched, so that pointer should start as null.
    if (timelineOut) *timelineOut = timeline;
  }
  return root;
}
