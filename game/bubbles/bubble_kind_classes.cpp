/*
 * Turns a bubble kind into a new bubble object by looking the kind up in a static table of kinds
 * and maker functions. Both public functions go through the same lookup, so the yes or no answer
 * and the actual creation always agree on which kinds have a class. Makers share one signature
 * without parameters; classes whose create wants a colour or a cell code are wrapped in a maker
 * that fills in a neutral value. Nothing here keeps state between calls, so whatever a bubble
 * needs beyond its kind has to be given to it after it is returned.
 */
#include "game/bubbles/bubble_kind_classes.h"

#include "engine/system/log.h"
#include "game/bubbles/kinds/anchor_bubble.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/bird_ball_bubble.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/boss_part_bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/cauldron_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/colour_burst_bubble.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"
#include "game/bubbles/kinds/colour_flower_bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/fragile_bubble.h"
#include "game/bubbles/kinds/gift_bubble.h"
#include "game/bubbles/kinds/glowworm_nest_bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/ice_bubble.h"
#include "game/bubbles/kinds/jar_charge_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/laser_bubble.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/magic_ball_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/bubbles/kinds/monster_head_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/rudder_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "game/bubbles/kinds/surprise_bubble.h"
#include "game/bubbles/kinds/thorn_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/bubbles/kinds/toggle_bubble.h"
#include "game/bubbles/kinds/touch_pop_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"

namespace {

using Maker = Bubble* (*)();

// A wrapper is needed because a pointer to T::create, which may return the derived type, would not
// convert to Maker; here the conversion to Bubble* happens in the return statement. That needs the
// full class definition, so a class used in the table must have its header included above.
template <typename T>
Bubble* make() {
  // Compiles only when create can be called with no arguments, so a class that insists on a colour
  // is caught at build time and has to use makeWithoutColour instead.
  return T::create();
}

// Maker has no room for a colour, so a caller that wants a coloured normal bubble must set the
// colour on the result.
Bubble* makeNormal() { return NormalBubble::create(BubbleColors::None); }
Bubble* makeMirrorBoss() { return MirrorBossBubble::create(BubbleColors::None); }
// A bounce bubble made without a cell code keeps its plain empty body.
Bubble* makeBounce() { return BounceBubble::create(0); }

// The kinds whose create takes their own colour come without one from the table.
template <typename T>
Bubble* makeWithoutColour() {
  // T::create must accept a BubbleColors value and cope with None, since that is what it receives
  // for each row using this maker.
  return T::create(BubbleColors::None);
}

// One row of the table: the lookup compares the kind and hands back the maker without calling it.
struct KindClass {
  BubbleTypes kind;
  // Must not be null, because makerOf uses null to say that there is no row.
  Maker maker;
};

// Each kind name appears once; if one were listed twice, the first row would win and the second
// would never be reached. Otherwise the order of rows has no effect on the result. A new kind
// needs its header included, a row here, and a maker that matches the arguments of its create.
// Being constexpr, the table is ready before any code runs, so it can be used during static
// initialisation too.
constexpr KindClass kKindClasses[] = {
    {BubbleTypes::Empty, make<EmptyBubble>},
    {BubbleTypes::Normal, makeNormal},
    {BubbleTypes::Stone, make<StoneBubble>},
    {BubbleTypes::Bomb, make<BombBubble>},
    {BubbleTypes::BigBomb, make<BigBombBubble>},
    {BubbleTypes::MagicBall, make<MagicBallBubble>},
    {BubbleTypes::Rainbow, make<RainbowBubble>},
    {BubbleTypes::Booster7, make<BoosterBubble7>},
    {BubbleTypes::Prop, make<PropBubble>},
    {BubbleTypes::BirdBall, make<BirdBallBubble>},
    {BubbleTypes::Surprise, make<SurpriseBubble>},
    {BubbleTypes::Arrow, make<ArrowBubble>},
    {BubbleTypes::ColourFlower, make<ColourFlowerBubble>},
    {BubbleTypes::Laser, make<LaserBubble>},
    {BubbleTypes::ColourBottle, make<ColourBottleBubble>},
    {BubbleTypes::Fragile, make<FragileBubble>},
    {BubbleTypes::ColourBurst, make<ColourBurstBubble>},
    {BubbleTypes::TouchPop, make<TouchPopBubble>},
    {BubbleTypes::Flip, make<FlipBubble>},
    {BubbleTypes::Countdown, make<CountdownBubble>},
    {BubbleTypes::Ice, make<IceBubble>},
    {BubbleTypes::Thorn, make<ThornBubble>},
    {BubbleTypes::Bounce, makeBounce},
    {BubbleTypes::ColourCar, make<ColourCarBubble>},
    {BubbleTypes::PopAssist, make<PopAssistBubble>},
    {BubbleTypes::Anchor, make<AnchorBubble>},
    {BubbleTypes::JarDrain, make<JarDrainBubble>},
    {BubbleTypes::Gift, make<GiftBubble>},
    {BubbleTypes::Linked, make<LinkedBubble>},
    {BubbleTypes::Rotor, make<RotorBubble>},
    {BubbleTypes::ThornToggle, make<ThornToggleBubble>},
    {BubbleTypes::Counter, make<CounterBubble>},
    {BubbleTypes::ColourFish, makeWithoutColour<ColourFishBubble>},
    {BubbleTypes::LiveCounter, make<LiveCounterBubble>},
    {BubbleTypes::Cracking, make<CrackingBubble>},
    {BubbleTypes::Paint, makeWithoutColour<PaintBubble>},
    {BubbleTypes::Crystal, make<CrystalBubble>},
    {BubbleTypes::ColourToken, makeWithoutColour<ColourTokenBubble>},
    {BubbleTypes::Toggle, make<ToggleBubble>},
    {BubbleTypes::LineBlaster, make<LineBlasterBubble>},
    {BubbleTypes::ConeBlaster, make<ConeBlasterBubble>},
    {BubbleTypes::MirrorBossPart, makeWithoutColour<MirrorBossPartBubble>},
    {BubbleTypes::GlowwormNest, make<GlowwormNestBubble>},
    {BubbleTypes::Rudder, make<RudderBubble>},
    {BubbleTypes::JarCharge, make<JarChargeBubble>},
    {BubbleTypes::BossPart, make<BossPartBubble>},
    {BubbleTypes::Missile, make<MissileBubble>},
    {BubbleTypes::IceBallShot, make<IceBallShotBubble>},
    {BubbleTypes::Boss, make<BossBubble>},
    {BubbleTypes::Skull, make<SkullBubble>},
    {BubbleTypes::MirrorBoss, makeMirrorBoss},
    {BubbleTypes::MechanicVillain, make<MechanicVillainBubble>},
    {BubbleTypes::PaintSplash, make<PaintSplashBubble>},
    {BubbleTypes::Bubblifier, make<BubblifierBubble>},
    {BubbleTypes::FairyBunch, make<FairyBunchBubble>},
    {BubbleTypes::BottleElves, make<BottleElvesBubble>},
    {BubbleTypes::IceBall, make<IceBallBubble>},
    {BubbleTypes::Bee, make<BeeBubble>},
    {BubbleTypes::Broom, make<BroomBubble>},
    {BubbleTypes::Leaf, make<LeafBubble>},
    {BubbleTypes::Worm, make<WormBubble>},
    {BubbleTypes::Smoke, make<SmokeBubble>},
    {BubbleTypes::Cannon, make<CannonBubble>},
    {BubbleTypes::BlackHole, make<BlackHoleBubble>},
    {BubbleTypes::MonsterHead, make<MonsterHeadBubble>},
    {BubbleTypes::Cauldron, make<CauldronBubble>},
    {BubbleTypes::ManEater, make<ManEaterBubble>},
};

// Scans from the top and stops at the first match, so the cost grows with the table but no
// ordering or contiguous kind values are required.
Maker makerOf(BubbleTypes kind) {
  for (const KindClass& row : kKindClasses)
    if (row.kind == kind) return row.maker;
  // Reached by a kind without a row, and equally by a number cast to BubbleTypes that matches no
  // named kind, so callers may pass unchecked values from level data.
  return nullptr;
}

}  // namespace

// Tells only that a row exists and neither builds a bubble nor logs, so it suits probing a kind
// beforehand. True is no promise that the creation will succeed.
bool hasBubbleKindClass(BubbleTypes kind) { return makerOf(kind) != nullptr; }

// Null has two causes that the caller can't tell apart from the result: no row for the kind, or a
// maker that returned null. Only the first one is logged here.
Bubble* createBubbleOfKind(BubbleTypes kind) {
  // The maker's result is passed on unchanged, null included, so the caller must check it before
  // use.
  if (Maker maker = makerOf(kind)) return maker();
  ENGINE_LOG_WARN("bubble kind %d has no class: the cell stays empty", static_cast<int>(kind));
  return nullptr;
}
