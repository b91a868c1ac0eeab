// Goal items and event tickets: a collected gem (a rescued tibbo in odd level
// decades) flies with a trail to the HUD's goal icon and counts when it arrives;
// the tickets of the running events fly to their counters.
#include <algorithm>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/blend_func.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/play/layer_level_hud.h"
#include "game/shop/treasure_express_ticket.h"

namespace {

// The trail: a streak and two particle systems that follow the item.
constexpr float kTrailFade = 0.7f;
constexpr float kTrailMinSegment = 5;
constexpr float kTrailStroke = 50;
constexpr const char* kTrailTexture = "begin/placement/appe_year.png";
constexpr const char* kTrailParticles[] = {"begin/client_server/beau_scientist.plist",
                                           "begin/client_server/beau_frustrated.plist"};
constexpr float kTrailLingerSeconds = 0.7f;
constexpr int kItemZ = 1;
// The rescued tibbo falls off the board while its gem flies.
constexpr const char* kTibboSkeleton = "att_online/att_underflow/tibbo_save_1";
constexpr int kTibboZ = 11;
constexpr float kTibboWait = 0.8333333f;
constexpr int kTibboSideRange = 300;
constexpr float kTibboSideHalf = 150;
constexpr float kTibboFallEndY = -100;
constexpr float kTibboFallSecondsPerScreen = 3.9f;
constexpr float kScreenHeight = 1280;
constexpr int kPercent = 100;
constexpr int kTibboSoundAbove = 29;
constexpr int kSlotTibboGem = 1415;
constexpr int kTibboGemFrames = 50;
constexpr int kSlotTibboGemStar = 473;
// The plain gem's own timeline part, then its grow and shrink before the flight.
constexpr int kGemFirstFrame = 30;
constexpr int kGemLastFrame = 61;
constexpr float kGemGrowScale = 1.5f;
constexpr float kGemGrowSeconds = 0.3f;
constexpr float kGemShrinkSeconds = 0.43333334f;
constexpr float kGemWait = 0.3f;
constexpr float kFlightEndScale = 0.7f;
// The path: a Bezier bent to the left; its time drawn from 40 to 59 frames.
constexpr float kPathBend = 0.3f;
constexpr float kPathFirstAt = 0.39f;
constexpr float kPathSecondAt = 0.61f;
constexpr float kPathMinX = 10;
constexpr int kFlightFrameRange = 20;
constexpr int kFlightBaseFrames = 40;
constexpr float kFramesPerSecond = 60;
constexpr const char* kArrivalEffect = "begin/sql_evidence.csb";
constexpr int kArrivalFrames = 60;
constexpr int kArrivalScore = 510;

// The trail's three nodes, hidden at the item's start until the flight begins.
std::vector<engine::Node*> addTrail(engine::Node* layer, const engine::Vec2& start) {
  std::vector<engine::Node*> trail;
  if (engine::MotionStreak* streak =
          engine::MotionStreak::create(kTrailFade, kTrailMinSegment, kTrailStroke, engine::Color3B::WHITE, kTrailTexture)) {
    streak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    streak->setPosition(start);
    layer->addChild(streak);
    trail.push_back(streak);
  }
  for (const char* file : kTrailParticles)
    if (engine::ParticleSystem* particles = addParticleEffect(layer, file, start, {0.5f, 0.5f}, 1.0f))
      trail.push_back(particles);
  for (engine::Node* node : trail) node->setVisible(false);
  return trail;
}

}  // namespace

bool LayerGameplay::collectGoalItem(Bubble* bubble) {
  if (bubble == nullptr) return false;
  const NormalBubble* normal = bubble->asNormalBubble();
  if (!bubble->hasGem() || normal == nullptr) {
    giveEventCollectibles(bubble);
    return false;
  }
  const engine::Vec2 start = convertToNodeSpace(bubble->getParent() != nullptr
                                                    ? bubble->getParent()->convertToWorldSpace(bubble->getPosition())
                                                    : bubble->getPosition());
  std::vector<engine::RefPtr<engine::Node>> trail;
  for (engine::Node* node : addTrail(this, start)) trail.emplace_back(node);

  const bool rescuedTibbo = LevelStore::isOddLevelDecade();
  engine::Node* item = nullptr;
  engine::RefPtr<engine::Timeline> itemTimeline;
  if (rescuedTibbo) {
    playSound(engine::Random::next() % kPercent > kTibboSoundAbove ? "bd_mul_silent" : "bd_rol_assembly", false);
    // Drawn with or without the figure, so the draws that follow stay the same.
    const float side = static_cast<float>(randomInt() % kTibboSideRange) - kTibboSideHalf;
    if (engine::SkeletonAnimation* tibbo = createBubbleSkeleton(kTibboSkeleton); tibbo != nullptr && bubbleLayer) {
      tibbo->setAnimation(0, "landAni", true);
      tibbo->setVisible(false);
      tibbo->setPosition(bubble->getPosition());
      tibbo->setScale(bubbleScale);
      bubbleLayer->addChild(tibbo, kTibboZ);
      const engine::Vec2 p = bubble->getPosition();
      tibbo->runAction(engine::Sequence::create(
          engine::DelayTime::create(kTibboWait), engine::Show::create(),
          engine::JumpTo::create(p.y / kScreenHeight * kTibboFallSecondsPerScreen, {p.x + side, kTibboFallEndY}, 0, 1),
          engine::RemoveSelf::create()));
    }
    item = createSlotLayout(kSlotTibboGem);
    if (item != nullptr) {
      itemTimeline = runSlotLayoutTimeline(kSlotTibboGem, item);
      if (itemTimeline) itemTimeline->play(0, kTibboGemFrames, false);
    }
  } else {
    playSound("bd_mul_silent", false);
    item = normal->createGemNode();
    if (item != nullptr) {
      itemTimeline = normal->createGemTimeline();
      if (itemTimeline) {
        itemTimeline->runOn(item);
        itemTimeline->play(kGemFirstFrame, kGemLastFrame, false);
      }
    }
  }
  // Without its layout the gem still flies, unseen, so the goal still counts on arrival.
  if (item == nullptr) item = engine::Node::create();
  addChild(item, kItemZ);
  item->setPosition(start);
  item->setScale(bubbleScale);

  const engine::Vec2 end =
      hud ? convertToNodeSpace(hud->getTargetIconWorldPosition()) : engine::Vec2{start.x, start.y};
  engine::BezierConfig path;
  path.controlPoint1 = getCurveControlPointLeft(start, end, kPathBend, kPathFirstAt);
  path.controlPoint2 = getCurveControlPointLeft(start, end, kPathBend, kPathSecondAt);
  path.controlPoint1.x = std::max(path.controlPoint1.x, kPathMinX);
  path.controlPoint2.x = std::max(path.controlPoint2.x, kPathMinX);
  path.endPosition = end;
  const float flight = static_cast<float>(randomInt() % kFlightFrameRange + kFlightBaseFrames) / kFramesPerSecond;

  // The item's own actions run only while it lives: they refer to it plainly.
  engine::Node* const flying = item;
  auto startTrail = engine::CallFunc::create([flying, trail, path, flight, rescuedTibbo] {
    if (rescuedTibbo)
      if (engine::Node* star = childBySlot(flying, kSlotTibboGemStar)) star->removeFromParent();
    for (const engine::RefPtr<engine::Node>& node : trail) {
      node->setVisible(true);
      node->runAction(engine::Sequence::create(engine::BezierTo::create(flight, path),
                                               engine::MoveBy::create(kTrailLingerSeconds, engine::Vec2{0, 1}),
                                               engine::RemoveSelf::create()));
    }
  });
  auto arrive = engine::CallFunc::create([this, end] {
    playSound("bd_isl_join", false);
    if (hud) hud->changeTargetCount(-1);
    playLayoutEffect(this, kArrivalEffect, end, kArrivalFrames);
    if (LevelStore::levelSet != kLevelSetKeyword) ItemStarMeter::addScore(kArrivalScore);
  });
  auto fly = engine::Spawn::create(engine::BezierTo::create(flight, path),
                                   engine::ScaleTo::create(flight, bubbleScale * kFlightEndScale));
  if (rescuedTibbo) {
    item->runAction(engine::Sequence::create(engine::DelayTime::create(kTibboWait), startTrail, fly, arrive,
                                             engine::RemoveSelf::create()));
  } else {
    // The gem layout keeps the last frame of its loop in the node's tag.
    auto loop = engine::CallFunc::create([itemTimeline, flying] {
      if (itemTimeline)
        itemTimeline->play(0, flying->getTag() > 0 ? flying->getTag() : itemTimeline->getDuration(), true);
    });
    item->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kGemGrowSeconds, bubbleScale * kGemGrowScale),
        engine::ScaleTo::create(kGemShrinkSeconds, bubbleScale), loop, engine::DelayTime::create(kGemWait), startTrail,
        fly, arrive, engine::RemoveSelf::create()));
  }
  giveEventCollectibles(bubble);
  return true;
}

void LayerGameplay::giveEventCollectibles(Bubble* bubble) {
  // Any normal bubble that leaves the board hands its tickets out, a faded phantom too:
  // it never comes back, so tickets kept on it would be lost.
  NormalBubble* normal = bubble != nullptr ? bubble->asNormalBubble() : nullptr;
  if (normal == nullptr || normal->kind != static_cast<int>(BubbleTypes::Normal)) return;
  struct Counter {
    std::int32_t NormalBubble::*count;
    void (*fly)(const engine::Vec2&, int);
  };
  static constexpr Counter kCounters[] = {
      {&NormalBubble::mergeTickets, &NodeMergeTicketCounter::flyTickets},
      {&NormalBubble::magicPairTickets, &NodeMagicPairTickets::flyTickets},
      {&NormalBubble::wishWheelTickets, &NodeWishWheelTickets::flyTickets},
      {&NormalBubble::treasureExpressTickets, &TreasureExpressTicket::addTicketsWithFly},
  };
  for (const Counter& counter : kCounters) {
    std::int32_t& count = normal->*counter.count;
    if (count <= 0) continue;
    counter.fly(normal->convertToWorldSpace(engine::Vec2{0, 0}), count);
    count = 0;
    normal->refresh();
  }
}
