/*
 * Shows a shot's flight and landing through node actions, and finds the bubbles a shot picks up on
 * its way. The trail and the pick-up both cut a segment with flightSampleCount and put sample i at
 * the share i / (length / 10), so they walk the same points. The trail's sparkles and the landing
 * effects remove themselves. The pick-up writes only markDelay, which also keeps a bubble from
 * being handed over twice.
 */
#include "game/board/flight_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/bubble_types.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

constexpr float kFullTurn = 6.283185f;
constexpr float kSampleSpacing = 10;
// A segment is never longer than the screen's diagonal; the bound keeps a broken path cheap.
constexpr int kMostSamples = 400;
constexpr float kTrailNearStart = 0.3f;
constexpr std::array<float, kWobbleRings + 1> kWobbleDistance{14, 27, 21, 24, 7};
constexpr std::array<float, 4> kWobbleSeconds{1.0f / 6, 0.31666666f, 0.26666668f, 0.13333334f};
constexpr std::array<float, 4> kWobbleShare{1.0f, -1.15f, 0.2f, -0.05f};

constexpr float kRibbonX = 360;
constexpr float kRibbonBelowTop = 500;
constexpr float kRibbonSoundAfter = 2.0f;
constexpr float kRibbonGoneAfter = 0.8f;

// A layout of the name table on the effect layer, played once and removed after the seconds.
void timelineEffect(const SpecialBallStage& stage, int slot, int lastFrame, float seconds, float scaleX) {
  engine::Node* effect = createSlotLayout(slot);
  if (effect == nullptr || stage.effects == nullptr) return;
  effect->setPosition(stage.at);
  effect->setScale(stage.scale);
  // Must follow setScale, which sets both axes: a negative value here mirrors the effect across
  // while its height keeps the stage's scale.
  effect->setScaleX(scaleX);
  stage.effects->addChild(effect);
  if (engine::Timeline* timeline = runSlotLayoutTimeline(slot, effect)) timeline->gotoFrameAndPlay(0, lastFrame, false);
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void scaledEffect(const SpecialBallStage& stage, const std::string& path, int frames) {
  if (engine::Node* effect = playLayoutEffectOnce(stage.effects, path, stage.at, frames)) effect->setScale(stage.scale);
}

}  // namespace

void playSpecialBallLanding(int kind, const SpecialBallStage& stage) {
  switch (static_cast<BubbleTypes>(kind)) {
    case BubbleTypes::BigBomb:
      playSound("bd_man_divide", false);
      timelineEffect(stage, 306, 81, 1.62f, stage.scale);
      break;
    case BubbleTypes::MagicBall:
      playSound("bd_mrs_video", false);
      timelineEffect(stage, 308, 81, 1.35f, stage.scale);
      break;
    case BubbleTypes::Rainbow:
      playSound("bd_mrs_video", false);
      scaledEffect(stage, getNameById(79), 33);
      break;
    case BubbleTypes::Booster7:
      playSound("bd_inl_expression", false);
      scaledEffect(stage, "begin/sql_sql.csb", 136);
      break;
    case BubbleTypes::Prop:
      playSound("bd_ouc_incremental", false);
      timelineEffect(stage, 312, 78, 1.3f, stage.oddRow ? -stage.scale : stage.scale);
      break;
    case BubbleTypes::BirdBall:
      playSound("bd_wat_telephone", false);
      // The sound has already played by now; without a board layer only the ribbon is left out.
      if (stage.board == nullptr) break;
      if (engine::SkeletonAnimation* ribbon = engine::SkeletonAnimation::createWithFile(
              "att_online/att_fishing/ribbon.skel", "att_online/att_fishing/ribbon.atlas", 1.0f)) {
        ribbon->setPosition(kRibbonX, stage.boardHeight - kRibbonBelowTop);
        stage.board->addChild(ribbon);
        ribbon->setAnimation(0, "animation", false);
        // The second sound comes at 2 s and the ribbon goes at 2.8 s, both timed by the delays
        // here and not by the end of the animation.
        ribbon->runAction(engine::Sequence::create(engine::DelayTime::create(kRibbonSoundAfter),
                                                   engine::CallFunc::create([] { playSound("bd_beg_should", false); }),
                                                   engine::DelayTime::create(kRibbonGoneAfter),
                                                   engine::RemoveSelf::create()));
      }
      break;
    default: break;
  }
}

// Turns a counter-clockwise angle from the x axis into a clockwise turn from upright: a way
// straight up (about 1.5708) gives 0, one to the right (0) gives 90, one to the left gives -90.
float flightRotation(float radians) { return radians * -360 / kFullTurn + 90; }

int flightTag(float radians) { return static_cast<int>(radians * 100); }

engine::Vec2 randomSpread(int spread) {
  // The spread must not be 0, as it divides the draw. With a spread of 40, a draw of 57 gives 17 -
  // 20 = -3.
  const float x = static_cast<float>(engine::Random::next() % spread - spread / 2);
  const float y = static_cast<float>(engine::Random::next() % spread - spread / 2);
  return {x, y};
}

int flightSampleCount(float length) {
  const float n = length / kSampleSpacing;
  // Written as a negation so that a length that is not a number ends here too, along with zero and
  // negative ones.
  if (!(n > 0)) return 0;
  // Rounded up: 25 points make 2.5 steps and so 3 samples, at shares 0, 0.4 and 0.8. The end point
  // itself is never a sample. Past 4000 points the count stops growing but the spacing stays, so
  // the rest of the segment gets none.
  return std::min(static_cast<int>(std::ceil(n)), kMostSamples);
}

void playShotTrail(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, const std::function<int()>& draw) {
  if (parent == nullptr) return;
  const float length = from.distance(to);
  const int samples = flightSampleCount(length);
  const float n = length / kSampleSpacing;
  for (int i = 0; i < samples; ++i) {
    // The order of the draws is fixed: scale and turn, then the two offsets, then the fade.
    // Changing it changes the trail a given random sequence produces.
    const int r1 = draw();
    const int r2 = draw();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("begin/placement/appe_thirsty.png");
    // A blank sprite stands in for a missing frame, so the sparkle still uses its five draws.
    if (sprite == nullptr) sprite = engine::Sprite::create();
    sprite->setScale(static_cast<float>(r1 % 10) * -0.005f + 0.08f);
    sprite->setRotation(static_cast<float>(r2 % 360));
    parent->addChild(sprite);
    sprite->setVisible(false);
    const float t = static_cast<float>(i) / n;
    // The scatter widens along the way: 0.3 of the full offset over the first part, then growing
    // with the share.
    const float k = std::max(t, kTrailNearStart);
    // The offsets keep the remainder's sign of the dividend: 0 or -20 across, -19 to 20 along.
    const auto r3 = static_cast<std::int64_t>(draw());
    const int r4 = draw();
    // An odd r3 gives -20 and an even one 0; its 64 bits keep -20 * r3 from overflowing. With r3 =
    // 3, r4 = 45 and a share of 0.5, the sparkle sits 0.5 * -20 = -10 across and 0.5 * 15 = 7.5
    // along from the line's point.
    sprite->setPosition(from.x + (to.x - from.x) * t + k * static_cast<float>((-20 * r3) % 40),
                        from.y + (to.y - from.y) * t + k * static_cast<float>(20 - r4 % 40));
    const int r5 = draw();
    // The wait is the time the shot needs to get here: halfway along 1000 points at 2000 a second
    // is 0.25 s. The fade then takes 0.2 to 0.38 s.
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(length / kShotSpeed * t), engine::Show::create(),
        engine::FadeOut::create(static_cast<float>(r5 % 10) * 0.02f + 0.2f), engine::RemoveSelf::create()));
  }
}

std::vector<engine::FiniteTimeAction*> wobbleMoves(int ring, float angle) {
  std::vector<engine::FiniteTimeAction*> steps;
  // The distance table has one entry more than kWobbleRings, so ring 4 is still valid; a ring
  // outside it gets no moves.
  if (ring < 0 || ring > kWobbleRings) return steps;
  const float distance = kWobbleDistance[static_cast<std::size_t>(ring)];
  const engine::Vec2 push{distance * std::cos(angle), distance * std::sin(angle)};
  for (std::size_t i = 0; i < kWobbleSeconds.size(); ++i) {
    // The shares 1, -1.15, 0.2 and -0.05 must add up to 0, or each wobble would leave the bubble
    // shifted. On ring 0 it stands at 14, -2.1, 0.7 and then 0 along the push.
    engine::ActionInterval* move = engine::MoveBy::create(kWobbleSeconds[i], push * kWobbleShare[i]);
    // Outward moves slow down towards their end, and moves back speed up. The cast gives both
    // branches one pointer type, which the conditional needs.
    steps.push_back(i % 2 == 0 ? static_cast<engine::FiniteTimeAction*>(engine::EaseSineOut::create(move))
                               : engine::EaseSineIn::create(move));
  }
  return steps;
}

const PassThroughPickUps kPlayPassThrough{{BubbleTypes::Leaf, BubbleTypes::Fragile, BubbleTypes::ColourToken}, true};
const PassThroughPickUps kEditorPassThrough{{BubbleTypes::Leaf, BubbleTypes::ColourToken}, false};

bool PassThroughPickUps::takes(const Bubble& bubble) const {
  if (std::find(kinds.begin(), kinds.end(), static_cast<BubbleTypes>(bubble.kind)) == kinds.end()) return false;
  // The rope state counts only for colour tokens; another listed kind is taken whatever its rope.
  return !(secondRopeTokenStays && bubble.kind == static_cast<int>(BubbleTypes::ColourToken) &&
           bubble.ropeState == kRopeStateSecond);
}

void takePassedBubbles(const GridView& view, const CellGeometry& cells, engine::Vec2 from, engine::Vec2 to, float reach,
                       const PassThroughPickUps& rule, const std::function<void(PlateIdx, Bubble*, float)>& take) {
  const float length = from.distance(to);
  const int samples = flightSampleCount(length);
  const float n = length / kSampleSpacing;
  for (int i = 0; i < samples; ++i) {
    const float t = static_cast<float>(i) / n;
    const engine::Vec2 point = from + (to - from) * t;
    const PlateIdx centre = cells.cellUnder(point);
    // Holds cells and not bubbles, so each bubble is read from the grid at its turn, after take
    // may have changed it.
    std::vector<PlateIdx> around = neighbourCells(view, centre);
    around.push_back(centre);
    for (const PlateIdx cell : around) {
      // The cell under a sample can lie outside the grid when the path does, so it is checked
      // before the look-up.
      if (!view.isValidCell(cell)) continue;
      Bubble* bubble = view.bubbleAt(cell);
      // Samples lie closer together than cells, so the same bubble comes up again and again; the
      // mark from its first hit skips it here, as does one set before this call.
      if (bubble == nullptr || bubble->markDelay != kUnmarked) continue;
      if (point.distance(bubble->getPosition()) >= reach || !rule.takes(*bubble)) continue;
      // Reserved before the call, because take may remove the bubble, and the pointer is not used
      // after it.
      bubble->markDelay = kReservedMark;
      take(cell, bubble, t);
    }
  }
}
