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
#include "game/board/event_tickets.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"

namespace {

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
constexpr float kFlightEndScale = 0.7f;
// The path: a Bezier bent to the left; its time drawn from 40 to 59 frames.
constexpr float kPathBend = 0.3f;
constexpr float kPathMinX = 10;
constexpr int kFlightFrameRange = 20;
constexpr int kFlightBaseFrames = 40;
constexpr float kFramesPerSecond = 60;
constexpr const char* kArrivalEffect = "begin/sql_evidence.csb";
constexpr int kArrivalFrames = 60;
constexpr int kArrivalScore = 510;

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
  if (!LevelStore::isOddLevelDecade()) {
    flyGoalGem(access_, hudLink_, *normal, start, kPlayGemPath, LevelStore::levelSet != kLevelSetKeyword);
    giveEventCollectibles(bubble);
    return true;
  }
  std::vector<engine::RefPtr<engine::Node>> trail;
  for (engine::Node* node : addFlightTrail(this, start)) trail.emplace_back(node);

  // A rescued tibbo falls off the board while its gem flies.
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
  engine::Node* item = createSlotLayout(kSlotTibboGem);
  if (item != nullptr)
    if (engine::Timeline* itemTimeline = runSlotLayoutTimeline(kSlotTibboGem, item))
      itemTimeline->play(0, kTibboGemFrames, false);
  // Without its layout the gem still flies, unseen, so the goal still counts on arrival.
  if (item == nullptr) item = engine::Node::create();
  addChild(item, kItemZ);
  item->setPosition(start);
  item->setScale(bubbleScale);

  const engine::Vec2 end = hud ? convertToNodeSpace(hud->getTargetIconWorldPosition()) : engine::Vec2{start.x, start.y};
  engine::BezierConfig path;
  path.controlPoint1 = getCurveControlPointLeft(start, end, kPathBend, kPlayGemPath.first);
  path.controlPoint2 = getCurveControlPointLeft(start, end, kPathBend, kPlayGemPath.second);
  path.controlPoint1.x = std::max(path.controlPoint1.x, kPathMinX);
  path.controlPoint2.x = std::max(path.controlPoint2.x, kPathMinX);
  path.endPosition = end;
  const float flight = static_cast<float>(randomInt() % kFlightFrameRange + kFlightBaseFrames) / kFramesPerSecond;

  // The item's own actions run only while it lives: they refer to it plainly.
  engine::Node* const flying = item;
  auto startTrail = engine::CallFunc::create([flying, trail, path, flight] {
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
  item->runAction(engine::Sequence::create(engine::DelayTime::create(kTibboWait), startTrail, fly, arrive,
                                           engine::RemoveSelf::create()));
  giveEventCollectibles(bubble);
  return true;
}

void LayerGameplay::giveEventCollectibles(Bubble* bubble) { handOutEventTickets(bubble); }
