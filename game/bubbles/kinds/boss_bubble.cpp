#include "game/bubbles/kinds/boss_bubble.h"

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/core/sound.h"

namespace {
constexpr const char* kElementSkeleton = "att_online/att_theunitedstates/BossElementEffect";
constexpr const char* kElementSkin = "UnActive";
constexpr const char* kElementAnimation = "Wait";
constexpr const char* kBossSkeleton = "att_online/att_syntax/villain";
constexpr float kBossScale = 1.8f;
constexpr int kGlowSlot = 274;
constexpr int kGlowLastFrame = 250;
constexpr int kFloorSlot = 276;
constexpr int kFloorLastFrame = 1450;

constexpr const char* kThrowSound = "bd_anc_canoe";
constexpr float kThrowLoopDelay = 0.8f;
constexpr float kThrowEndIdleDelay = 0.13333f;
constexpr float kHitHardIdleDelay = 2.1666f;
constexpr float kHitHardStateSeconds = 1.166666f;
constexpr float kLoseIdleDelay = 1.53333f;
// A delay of 0 queues idle at the end of the animation before it.
constexpr float kAtTheEnd = 0.0f;
}  // namespace

BossBubble* BossBubble::create() { return engine::createAutoreleased<BossBubble>(); }

// The floor lives on the board's bottom layer: it goes with the boss rather
// than stay under an empty cell.
BossBubble::~BossBubble() {
  if (floorNode) floorNode->removeFromParent();
}

bool BossBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Boss);
  setKindBodyNode(*this, nullptr);

  if (engine::SkeletonAnimation* element = createBubbleSkeleton(kElementSkeleton)) {
    element->setSkin(kElementSkin);
    element->setAnimation(0, kElementAnimation, true);
    overlayNode->addChild(element);
  }
  bossSkeleton = createBubbleSkeleton(kBossSkeleton);
  if (bossSkeleton) {
    bossSkeleton->setAnimation(0, "idle", true);
    overlayNode->addChild(bossSkeleton.get());
    bossSkeleton->setScale(kBossScale);
  }
  actionState = kIdle;

  if (engine::Node* glow = createSlotLayout(kGlowSlot)) {
    overlayNode->addChild(glow);
    glow->setScale(kBossScale);
    kindTimeline = runSlotLayoutTimeline(kGlowSlot, glow);
    if (kindTimeline) kindTimeline->play(0, kGlowLastFrame, true);
  }

  if (nodeBottomRoot != nullptr) {
    floorNode = createSlotLayout(kFloorSlot);
    if (floorNode) {
      nodeBottomRoot->addChild(floorNode.get());
      if (engine::Timeline* timeline = runSlotLayoutTimeline(kFloorSlot, floorNode.get()))
        timeline->play(0, kFloorLastFrame, true);
    }
  }
  // The per-frame update that moves the floor is the one the base init scheduled.
  return true;
}

void BossBubble::update(float dt) {
  Bubble::update(dt);
  if (floorNode) floorNode->setPosition(getPosition());
}

void BossBubble::playThenIdle(const char* animation, float idleDelay) {
  if (!bossSkeleton) return;
  bossSkeleton->setAnimation(0, animation, false);
  bossSkeleton->addAnimation(0, "idle", true, idleDelay);
}

void BossBubble::returnToIdleAfter(float seconds) {
  if (idleTimer_) idleTimer_->removeFromParent();
  idleTimer_ = engine::Node::create();
  addChild(idleTimer_.get());
  idleTimer_->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                                 engine::CallFunc::create([this] { actionState = kIdle; }),
                                                 engine::RemoveSelf::create()));
}

void BossBubble::playThrow() {
  if (actionState != kIdle) return;
  throwSoundId = playSound(kThrowSound, true);
  actionState = kThrowing;
  if (!bossSkeleton) return;
  bossSkeleton->setAnimation(0, "faqiu1", false);
  bossSkeleton->addAnimation(0, "faqiu2", true, kThrowLoopDelay);
}

// A hit may take the boss out of its throw before the board ends it: the
// sound still has to stop then, or it would loop for the rest of the level.
void BossBubble::stopThrow() {
  if (throwSoundId != -1) engine::Audio::getInstance()->stop(throwSoundId);
  throwSoundId = -1;
  if (actionState != kThrowing) return;
  actionState = kIdle;
  playThenIdle("faqiu3", kThrowEndIdleDelay);
}

// A hit that costs no life is followed by no hard hit: the boss comes back to
// idle by itself once "hit1" has played, so that it can throw again.
void BossBubble::playHit() {
  if (actionState == kHit) return;
  actionState = kHit;
  if (bossSkeleton) playThenIdle("hit1", kAtTheEnd);
  returnToIdleAfter(bossSkeleton ? bossSkeleton->getAnimationDuration("hit1") : 0.0f);
}

void BossBubble::playHitHard() {
  playThenIdle("hit2", kHitHardIdleDelay);
  returnToIdleAfter(kHitHardStateSeconds);
}

void BossBubble::playWin() {
  if (bossSkeleton) bossSkeleton->setAnimation(0, "win1", false);
}

void BossBubble::playLose() { playThenIdle("lose1", kLoseIdleDelay); }
