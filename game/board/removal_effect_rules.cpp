/*
 * Decides what is shown and heard when a bubble of a given kind is removed, and plays small
 * effects that the boards share. kindRemovalEffect is the entry point for lookups: it turns a kind
 * and a board into at most one table row plus a step. It answers only with data, and playing the
 * row or the step is left to the caller. The other functions act on scene nodes directly, often
 * through action sequences that finish after the call has returned, and no state is kept here
 * between calls.
 */
#include "game/board/removal_effect_rules.h"

#include <cstddef>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/board/board_hud.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/core/name_table.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

// A row with a null layout takes its file from the name-table slot, as Rainbow does with 79; the
// rows that name a file leave the slot at 0.
constexpr RemovalLayoutRow kLayoutRows[] = {
    {BubbleTypes::Rainbow, "bd_mrs_video", nullptr, 79, 33, false},
    {BubbleTypes::Booster7, "bd_inl_expression", "begin/sql_sql.csb", 0, 136, true},
    {BubbleTypes::Surprise, "bd_com_communication", nullptr, 314, 120, false},
    {BubbleTypes::ColourFlower, nullptr, "begin/data_qualifier.csb", 0, 25, false},
    {BubbleTypes::ColourBottle, "bd_wit_mistake", "begin/data_roll.csb", 0, 25, false},
    {BubbleTypes::Fragile, "bd_ins_single_threaded", "begin/sql_login.csb", 0, 60, false},
    {BubbleTypes::TouchPop, "bd_los_atomic", "begin/sql_museum.csb", 0, 60, false},
    {BubbleTypes::Worm, "bd_bit_command", "begin/sql_subtype.csb", 0, 60, false},
    {BubbleTypes::Ice, nullptr, "begin/data_heavily.csb", 0, 25, false},
    {BubbleTypes::Thorn, "bd_fix_both", "begin/sql_could.csb", 0, 60, false},
    {BubbleTypes::Anchor, "bd_bla_wildcard", "begin/data_frenchman.csb", 0, 35, false},
    {BubbleTypes::JarDrain, "bd_bur_sequential", "begin/data_someone.csb", 0, 35, false},
    {BubbleTypes::Smoke, "bd_fix_both", "begin/sql_poll.csb", 0, 60, false},
    {BubbleTypes::Cannon, "bd_fix_both", "begin/data_wrong.csb", 0, 60, false},
    {BubbleTypes::ThornToggle, "bd_fix_both", "begin/sql_could.csb", 0, 60, false},
    {BubbleTypes::Counter, "bd_exa_canadian", "begin/data_sibling.csb", 0, 60, false},
    {BubbleTypes::LiveCounter, "bd_pol_journalist", "begin/sql_built_in.csb", 0, 60, false},
    {BubbleTypes::Linked, nullptr, "begin/data_happen.csb", 0, 60, false},
    {BubbleTypes::Cracking, "bd_ham_monkey", "begin/data_grade.csb", 0, 60, false},
    {BubbleTypes::Rotor, "bd_exa_canadian", "begin/sql_pane.csb", 0, 60, false},
    {BubbleTypes::Crystal, "bd_for_manager", "begin/data_dirty.csb", 0, 35, false},
    {BubbleTypes::Toggle, "bd_fix_both", "begin/data_classroom.csb", 0, 60, false},
    {BubbleTypes::GlowwormNest, "bd_doo_ski", "begin/data_parent.csb", 0, 25, false},
    {BubbleTypes::Missile, "bd_doo_ski", "begin/data_value.csb", 0, 60, false},
    {BubbleTypes::FairyBunch, "bd_doo_ski", "begin/data_parent.csb", 0, 25, false},
};

// The seconds match the frame count at a fixed rate: 19 frames in 0.38 s and 81 in 1.62 s are 50 a
// second; 81 in 1.35 s, 78 in 1.3 s and 50 in 0.8333 s are 60. Change lastFrame and seconds
// together.
constexpr RemovalTimelineRow kTimelineRows[] = {
    {BubbleTypes::Bomb, "bd_cor_linear", 80, 19, 0.38f},       {BubbleTypes::BigBomb, "bd_man_divide", 306, 81, 1.62f},
    {BubbleTypes::MagicBall, "bd_mrs_video", 308, 81, 1.35f},  {BubbleTypes::Prop, "bd_ouc_incremental", 312, 78, 1.3f},
    {BubbleTypes::Arrow, "bd_cha_level", 316, 50, 0.8333333f},
};

constexpr RemovalSkeletonRow kSkeletonRows[] = {
    {BubbleTypes::Leaf, "bd_piz_mum", "att_online/att_micro/leaf", "blast1", 1.5f, 1},
    {BubbleTypes::Cauldron, "bd_get_option", "att_online/att_thick/cauldron", "blast2", 2, 1},
    {BubbleTypes::ManEater, "bd_get_option", "att_online/att_loud/ManEater", "blast", 3, 1.5f},
    {BubbleTypes::IceBall, "BubbleTypeRemove3", "att_online/att_load/ice_ball", "blast", 2, 1},
};

// Each kind's own step on each board; kinds not listed pop plainly when they have no row.
struct KindStepRow {
  BubbleTypes kind;
  KindRemovalStep play;
  KindRemovalStep editor;
};
using enum KindRemovalStep;
// A PlainPop entry is provisional: kindRemovalEffect turns it into Nothing when the kind has a row
// to show on that board. IceBall on the editor's board has none, since skeleton rows are for the
// play board, so there its PlainPop stands.
constexpr KindStepRow kKindSteps[] = {
    {BubbleTypes::ColourBottle, BottleTargets, BottleTargets},
    {BubbleTypes::Flip, FlipShot, FlipShot},
    {BubbleTypes::Countdown, CountdownShots, CountdownShots},
    {BubbleTypes::JarDrain, JarDrain, JarDrain},
    {BubbleTypes::PopAssist, PopAssist, PopAssist},
    {BubbleTypes::Smoke, SmokeCloud, PlainPop},
    {BubbleTypes::LiveCounter, LiveCounterNeighbours, LiveCounterNeighbours},
    {BubbleTypes::Linked, LinkedEffect, LinkedEffect},
    {BubbleTypes::LineBlaster, LineBlasterBeam, LineBlasterBeam},
    {BubbleTypes::ConeBlaster, ConeBlaster, ConeBlaster},
    {BubbleTypes::PaintSplash, PaintSplash, PlainPop},
    {BubbleTypes::Surprise, Surprise, Surprise},
    {BubbleTypes::ColourBurst, ColourBurst, ColourBurst},
    {BubbleTypes::Paint, Nothing, PaintGlass},
    {BubbleTypes::Bubblifier, Bubblifier, PlainPop},
    {BubbleTypes::Missile, Missile, PlainPop},
    {BubbleTypes::GlowwormNest, GlowwormNest, PlainPop},
    {BubbleTypes::JarCharge, JarCharge, PlainPop},
    {BubbleTypes::FairyBunch, FairyBunch, PlainPop},
    {BubbleTypes::BottleElves, BottleElves, PlainPop},
    {BubbleTypes::IceBall, IceBallShot, PlainPop},
    {BubbleTypes::Bee, BeeFlight, PlainPop},
    {BubbleTypes::Broom, BroomSweep, PlainPop},
};

// Where the editor's table differs: the leaf takes the play board's fragile row,
// the worm and the live counter go silently, the jar drain is the editor's own
// step, and the kinds from 45 on pop plainly.
constexpr RemovalLayoutRow kEditorLeafRow{
    BubbleTypes::Leaf, "bd_ins_single_threaded", "begin/sql_login.csb", 0, 60, false};
constexpr RemovalLayoutRow kEditorWormRow{BubbleTypes::Worm, nullptr, "begin/sql_subtype.csb", 0, 60, false};
constexpr RemovalLayoutRow kEditorLiveCounterRow{
    BubbleTypes::LiveCounter, nullptr, "begin/sql_built_in.csb", 0, 60, false};
// Limits the layout rows only; a higher kind with a timeline row still gets that row on the
// editor's board.
constexpr int kEditorLastTableKind = 44;

constexpr float kMoveFlight = 0.7f;
constexpr int kGiftBand = 25;
constexpr int kBeamSlot = 318;
constexpr int kBeamEndFrom = 45;
constexpr int kBeamEndTo = 66;
constexpr float kBeamLinger = 0.35f;
constexpr int kPopFrames = 25;
constexpr float kPopSeconds = 1;
constexpr int kPercent = 100;
constexpr int kGiftOpeningFrames = 40;
constexpr int kMoveSpread = 120;
constexpr int kMoveLandingFrames = 29;

// The array is taken by reference so that its length is deduced. The scan returns the first match,
// so a kind should stand once in a table, and the pointer stays valid for the whole run because
// the tables are static.
template <typename Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], int kind) {
  for (const Row& row : rows)
    if (static_cast<int>(row.kind) == kind) return &row;
  return nullptr;
}

}  // namespace

const RemovalLayoutRow* removalLayoutRow(int kind, RemovalBoard board) {
  if (board == RemovalBoard::Editor) {
    // The editor's exceptions are settled before the shared table is searched, so the rows named
    // here are returned whatever number their kind has.
    switch (static_cast<BubbleTypes>(kind)) {
      case BubbleTypes::Fragile: return nullptr;
      case BubbleTypes::Leaf: return &kEditorLeafRow;
      case BubbleTypes::Worm: return &kEditorWormRow;
      case BubbleTypes::LiveCounter: return &kEditorLiveCounterRow;
      // Null leaves the JarDrain step from kKindSteps to do the removal alone; on the play board
      // the step comes with the shared row.
      case BubbleTypes::JarDrain: return nullptr;
      default:
        if (kind > kEditorLastTableKind) return nullptr;
        break;
    }
  }
  return findRow(kLayoutRows, kind);
}

const RemovalTimelineRow* removalTimelineRow(int kind) { return findRow(kTimelineRows, kind); }

const RemovalSkeletonRow* removalSkeletonRow(int kind, RemovalBoard board) {
  return board == RemovalBoard::Play ? findRow(kSkeletonRows, kind) : nullptr;
}

KindRemovalEffect kindRemovalEffect(int kind, RemovalBoard board) {
  KindRemovalEffect effect;
  effect.layout = removalLayoutRow(kind, board);
  // The order is layout, timeline, skeleton, and a later table is read only when the earlier ones
  // gave nothing, which keeps at most one row set. Leaf shows the difference: a skeleton row on
  // the play board, its own layout row on the editor's.
  if (effect.layout == nullptr) effect.timeline = removalTimelineRow(kind);
  if (effect.layout == nullptr && effect.timeline == nullptr) effect.skeleton = removalSkeletonRow(kind, board);
  const bool hasRow = effect.layout != nullptr || effect.timeline != nullptr || effect.skeleton != nullptr;
  const KindStepRow* row = findRow(kKindSteps, kind);
  effect.step = row != nullptr ? (board == RemovalBoard::Play ? row->play : row->editor) : PlainPop;
  // A kind with a row of its own shows that instead of the plain pop.
  if (effect.step == PlainPop && hasRow) effect.step = Nothing;
  return effect;
}

void flyShotToCounter(const ShotCounterFlight& to, engine::Vec2 from, const std::string& frame, float spriteScale,
                      float wait, const std::string& landing, float landingScale) {
  const engine::Vec2 start = wait > 0 ? from + randomSpread(kMoveSpread) : from;
  // Without a counter the flight ends where it was asked to begin, and the arrival steps still
  // run.
  const engine::Vec2 end = to.hud != nullptr ? to.hud->shotsCountWorldPosition(from) : from;
  // The first point lies a seventh of the distance behind the start, on the side away from the
  // counter: with the start at x 700 and the end at x 0 it is at x 800.
  const engine::BezierConfig curve{start + (start - end) / 7, getCurveControlPointRight(start, end, 0.15f, 0.7f), end};
  // Builds a new action at each call, because the sprite and the trail each run their own copy of
  // the flight.
  auto flight = [&curve] { return engine::EaseCubicIn::create(engine::BezierTo::create(kMoveFlight, curve)); };
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  // An unknown frame still gets an empty sprite, as the sprite's actions carry the arrival step.
  if (sprite == nullptr) sprite = engine::Sprite::create();
  if (spriteScale != 1) sprite->setScale(spriteScale);
  sprite->setPosition(from);
  to.layer->addChild(sprite);
  BoardHud* hud = to.hud;
  engine::Node* layer = to.layer;
  // Copied out of the parameter, which is only a reference and may be gone when the sprite lands.
  // The layer and the counter are kept as plain pointers and have to outlive the flight.
  const std::function<void()> arrived = to.onArrival;
  auto land = engine::CallFunc::create([layer, hud, arrived, end, landing, landingScale] {
    playSound("bd_sub_skeleton", false);
    if (hud != nullptr) hud->changeShotsLeft(0, false);
    if (arrived) arrived();
    if (engine::Node* effect = playLayoutEffectOnce(layer, landing, end, kMoveLandingFrames))
      effect->setScale(landingScale);
  });
  // A spread sprite first moves out to its start during the wait; its trail waits there.
  std::vector<engine::FiniteTimeAction*> spriteSteps;
  std::vector<engine::FiniteTimeAction*> trailSteps;
  if (wait > 0) {
    spriteSteps.push_back(engine::MoveTo::create(wait, start));
    trailSteps.push_back(engine::DelayTime::create(wait));
  }
  spriteSteps.insert(spriteSteps.end(), {flight(), land, engine::RemoveSelf::create()});
  trailSteps.insert(trailSteps.end(), {flight(), engine::RemoveSelf::create()});
  sprite->runAction(engine::Sequence::create(spriteSteps));
  LayerGameplay::playMotionStreak(layer, start, engine::Sequence::create(trailSteps));
}

Bubble* openGiftBubble(engine::Node* effects, engine::Vec2 at, float scale, int draw) {
  playSound("bd_thi_tuple", false);
  if (engine::Node* effect = playLayoutEffectOnce(effects, "begin/data_placement.csb", at, kGiftOpeningFrames))
    effect->setScale(scale);
  // Reduced to 0-99 and cut into four bands of 25: a draw of 163 gives 63, then band 2, a prop
  // bubble. Whatever falls outside bands 0 to 2 is a big bomb.
  switch (draw % kPercent / kGiftBand) {
    case 0: return BombBubble::create();
    case 1: return BoosterBubble7::create();
    case 2: return PropBubble::create();
    default: return BigBombBubble::create();
  }
}

void playLineBlasterBeam(engine::Node* effects, LineBlasterBubble* blaster, float scale) {
  playSound("bd_cha_level", false);
  if (effects == nullptr || blaster == nullptr) return;
  const std::string path = getNameById(kBeamSlot);
  engine::Node* beam = engine::LayoutReader::createNode(path);
  if (beam == nullptr) return;
  effects->addChild(beam);
  beam->setPosition(blaster->getPosition());
  beam->setScale(scale);
  beam->setRotation(static_cast<float>(blaster->angle));
  // Has to follow setScale, which sets both axes. With a scale of 0.5 and an overlay stretched to
  // 2, the beam is scaled by 0.5 along X and 1.0 along Y.
  beam->setScaleY(scale * (blaster->overlayNode ? blaster->overlayNode->getScaleY() : 1.0f));
  // Held by a counted reference that the callback copies, so the timeline outlives this function
  // until the beam's end is played.
  engine::RefPtr<engine::Timeline> timeline(engine::LayoutReader::createTimeline(path));
  if (timeline) {
    timeline->runOn(beam);
    timeline->play(0, 0, false);
  }
  beam->runAction(engine::Sequence::create(engine::MoveTo::create(blaster->blastEndTime, blaster->blastEndPoint),
                                           engine::CallFunc::create([timeline] {
                                             if (timeline) timeline->play(kBeamEndFrom, kBeamEndTo, false);
                                           }),
                                           engine::DelayTime::create(kBeamLinger), engine::RemoveSelf::create()));
}

void breakChainAfter(Bubble* bubble, float delay) {
  // The fields change only when the delay has run out, so until then the bubble still counts as
  // chained and keeps its mark. refresh comes last, after both have their new values.
  bubble->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([bubble] {
                                               playSound("bd_tho_arrow", false);
                                               bubble->markDelay = kUnmarked;
                                               bubble->chain = false;
                                               bubble->refresh();
                                             })));
}

void playBubblePop(engine::Node* effects, Bubble* bubble, float scale) {
  engine::Node* pop = bubble->createRemoveEffect();
  if (pop == nullptr || effects == nullptr) return;
  pop->setPosition(bubble->getPosition());
  pop->setScale(scale);
  effects->addChild(pop);
  // The timeline is optional: without one the pop node is shown as it is and removed after the
  // same second.
  if (engine::Timeline* timeline = bubble->createRemoveEffectTimeline()) {
    timeline->runOn(pop);
    timeline->play(0, kPopFrames, false);
  }
  pop->runAction(engine::Sequence::create(engine::DelayTime::create(kPopSeconds), engine::RemoveSelf::create()));
}

void releaseLinkedEffect(Bubble* bubble) {
  // The cast gives null for a null bubble as well as for another kind, so both leave here.
  auto* linked = dynamic_cast<LinkedBubble*>(bubble);
  if (linked == nullptr) return;
  if (linked->effectNode) linked->effectNode->removeFromParent();
  linked->effectNode = nullptr;
  linked->unscheduleUpdate();
}
