// A popped fireworks bubble fires a rocket at each target the target marking
// chose, timed to burst as the target pops; and the elves' flight, which turns
// the same-colour group of a random bubble into leaves.
#include <cstdlib>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/glowworm_nest_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/node_face_move_direction.h"
#include "game/core/sound.h"

namespace {

constexpr float kLaunch = 0.2f;
// A rocket reaches its target after kLaunch + kFlight, 1.2 seconds; an elf also waits kElfWait and
// takes 1.4.
constexpr float kFlight = 1.0f;
constexpr int kLaunchSpread = 100;
constexpr int kRocketArrivalFrames = 60;
// Indexed by the target's place in the list, so targets from the fourth on burst without a sound.
constexpr const char* kRocketArrivalSounds[] = {"bd_vow_everybody", "bd_ite_league", "bd_fas_scissors"};
constexpr int kElves = 3;
constexpr float kElfStartScale = 0.1f;
constexpr float kElfLaunchScale = 0.39f;
constexpr float kElfFlightScale = 0.3f;
constexpr float kElfWait = 0.2f;
// Equals kLaunch + kElfWait, so the trail sets off together with the elf's curved flight. Change
// the three together.
constexpr float kElfTrailWait = 0.4f;
constexpr int kLeafEffectFrames = 30;

// The flight's bend by the side the target lies on.
engine::BezierConfig flightCurve(engine::Vec2 from, engine::Vec2 to) {
  // A target with the same x as the start takes the left curve.
  if (to.x > from.x)
    return {getCurveControlPointRight(from, to, 0.5f, 0.3f), getCurveControlPointRight(from, to, 0.5f, 0.7f), to};
  return {getCurveControlPointLeft(from, to, 0.5f, 0.3f), getCurveControlPointLeft(from, to, 0.5f, 0.7f), to};
}

// The launch point near the start, from the C library generator: replays keep the board's draws.
engine::Vec2 launchPoint(engine::Vec2 from) {
  // A draw of 130 gives 30 - 50 = -20; the offset runs from -50 to 49 on each axis. Separate
  // statements fix the order of the draws, x before y, which arguments of a single call would not.
  const float dx = static_cast<float>(engine::Random::next() % kLaunchSpread - kLaunchSpread / 2);
  const float dy = static_cast<float>(engine::Random::next() % kLaunchSpread - kLaunchSpread / 2);
  return from + engine::Vec2(dx, dy);
}

// Builds a new action on each call, because the flyer and its trail each run their own. The shared
// time and easing keep the two in step.
engine::FiniteTimeAction* flight(const engine::BezierConfig& curve) {
  return engine::EaseSineOut::create(engine::BezierTo::create(kFlight, curve));
}

}  // namespace

// Only shows the rockets: it reads the targets already stored in the bubble and changes neither
// them nor the board. Each target gets its own rocket and trail, and all of them start in the same
// call.
void LayerGameplay::launchFireworks(MissileBubble* fireworks) {
  if (fireworks == nullptr) return;
  const engine::Vec2 from = fireworks->getPosition();
  for (std::size_t i = 0; i < fireworks->targets.size(); ++i) {
    Bubble* target = fireworks->targets[i];
    // A null entry still uses up its index, so the sounds of the targets after it do not shift.
    if (target == nullptr) continue;
    // The position is copied now, and the arrival step uses this copy instead of the target, which
    // may have left the board by then.
    const engine::Vec2 to = target->getPosition();
    NodeFaceMoveDirection* rocket = NodeFaceMoveDirection::create();
    if (rocket == nullptr) continue;
    rocket->setName("rocket");
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("begin/moscow/poss_business.png"))
      rocket->addChild(sprite, 1);
    rocket->setPosition(from);
    // Starts invisible and grows to the board's bubble scale during the launch.
    rocket->setScale(0);
    addChild(rocket);
    playSound("bd_dia_kitchen", false);
    // The curve is worked out from the bubble, but the rocket enters it from the launch point, up
    // to 50 points away on each axis. The control points and the end stay the same, so it still
    // lands on the target.
    const engine::BezierConfig curve = flightCurve(from, to);
    const engine::Vec2 launch = launchPoint(from);
    rocket->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kLaunch, launch), engine::ScaleTo::create(kLaunch, bubbleScale)),
        engine::Spawn::create(flight(curve), engine::ScaleTo::create(kFlight, bubbleScale)),
        engine::CallFunc::create([this, i, to] {
          if (i < std::size(kRocketArrivalSounds)) playSound(kRocketArrivalSounds[i], false);
          if (engine::Node* burst =
                  playLayoutEffect(effectLayer.get(), "begin/data_record.csb", to, kRocketArrivalFrames))
            burst->setScale(bubbleScale);
        }),
        engine::RemoveSelf::create()));
    // The trail waits out the launch at the bubble and then flies the same curve, so it starts
    // slightly apart from the rocket and meets it at the target.
    playMotionStreak(
        effectLayer.get(), from,
        engine::Sequence::create(engine::DelayTime::create(kLaunch), flight(curve), engine::RemoveSelf::create()));
  }
}

// Works in two stages. The targets are picked and the flights started now; the board changes only
// when an elf arrives. A failed pick or a missing skeleton costs just that elf, so fewer than
// three may fly.
void LayerGameplay::elvesChangeBubbles(GlowwormNestBubble* nest) {
  if (nest == nullptr) return;
  const engine::Vec2 from = nest->getPosition();
  for (int elf = 0; elf < kElves; ++elf) {
    Bubble* target = pickRandomNormalBubble(true);
    if (target == nullptr) continue;
    engine::SkeletonAnimation* elfNode = engine::SkeletonAnimation::createWithFile(
        "att_online/att_software/elves.skel", "att_online/att_software/elves.atlas", 1.0f);
    if (elfNode == nullptr) continue;
    elfNode->setName("elves");
    elfNode->setAnimation(0, "animation", true);
    elfNode->setPosition(from);
    elfNode->setScale(kElfStartScale);
    addChild(elfNode, 0);
    playSound("bd_cle_fourth", false);
    const engine::Vec2 to = target->getPosition();
    const engine::BezierConfig curve = flightCurve(from, to);
    const engine::Vec2 launch = launchPoint(from);
    // Cell and colour are copied because the picked bubble may be gone 1.4 seconds later; the
    // arrival step never touches the target pointer.
    const PlateIdx cell{target->column, target->row};
    const BubbleColors colour = target->color();
    elfNode->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kLaunch, launch),
                              engine::ScaleTo::create(kLaunch, kElfLaunchScale)),
        engine::DelayTime::create(kElfWait),
        engine::Spawn::create(flight(curve), engine::ScaleTo::create(kFlight, kElfFlightScale)),
        engine::CallFunc::create([this, cell, colour] {
          playSound("bd_par_purpose", false);
          // The group is collected on arrival, not at the pick, so it reflects the board as it is
          // then, including leaves that an elf arriving just before has set.
          for (Bubble* bubble : collectColourGroup(cell, colour)) {
            if (engine::Node* effect = playLayoutEffect(effectLayer.get(), "begin/data_russian.csb",
                                                        bubble->getPosition(), kLeafEffectFrames))
              effect->setScale(bubbleScale);
            // Must come before the cell is replaced, since it reads the bubble's parent and
            // position to start the gem's flight. The result is not needed: the bubble turns into
            // a leaf with or without a goal item.
            collectGoalItem(bubble);
            LeafBubble* leaf = LeafBubble::create();
            if (leaf == nullptr || !bubbleLayer) continue;
            leaf->refresh();
            bubbleLayer->addChild(leaf);
            // The leaf takes the old bubble's own column and row, so each member of the group is
            // replaced in place.
            setBubbleAt(PlateIdx{bubble->column, bubble->row}, leaf, true);
          }
        }),
        engine::RemoveSelf::create()));
    // The trail starts at the nest, not at the elf's launch point, and removes itself when its
    // flight ends.
    playMotionStreak(effectLayer.get(), from,
                     engine::Sequence::create(engine::DelayTime::create(kElfTrailWait), flight(curve),
                                              engine::RemoveSelf::create()));
  }
}
