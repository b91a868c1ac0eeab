/*
 * Switches a skull between closed and open, with isOpen as the one state that open and close test
 * and set. The flag changes even when the skeleton is missing, so the state does not depend on the
 * picture.
 */
#include "game/bubbles/kinds/skull_bubble.h"

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 278;
constexpr KindTimelinePlay kBodyPlay{0, 36, KindTimelinePlay::Mode::Loop};
constexpr const char* kSkullSkeleton = "att_online/att_syntax/skull";
constexpr float kOpeningTimeScale = 3.0f;
constexpr float kCloseIdleDelay = 0.466667f;
// The sparks fly to the skull's middle, linger and go.
constexpr const char* kSparkFiles[] = {"begin/client_server/penn_angle.plist",
                                       "begin/client_server/penn_software.plist"};
constexpr float kSparkFlightSeconds = 0.3f;
constexpr float kSparkLingerSeconds = 0.2f;
}  // namespace

SkullBubble* SkullBubble::create() { return engine::createAutoreleased<SkullBubble>(); }

bool SkullBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Skull);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  skullSkeleton = createBubbleSkeleton(kSkullSkeleton);
  if (skullSkeleton) {
    overlayNode->addChild(skullSkeleton.get());
    skullSkeleton->setAnimation(0, "skull_idle", true);
    skullSkeleton->setPosition(0, 0);
  }
  isOpen = 0;
  return true;
}

// The first call opens the skull and sends the sparks; a call while it is open only plays
// "skull_go". The point must be in overlayNode's coordinates, since the sparks are its children
// and fly to its origin.
void SkullBubble::open(const engine::Vec2& from) {
  if (isOpen != 0) {
    if (!skullSkeleton) return;
    // Opening left the skeleton at three times the speed, so it is set back before this animation.
    skullSkeleton->setTimeScale(1.0f);
    skullSkeleton->setAnimation(0, "skull_go", false);
    return;
  }
  isOpen = 1;
  if (skullSkeleton) {
    skullSkeleton->setAnimation(0, "skull_open", false);
    skullSkeleton->setTimeScale(kOpeningTimeScale);
  }
  for (const char* file : kSparkFiles) {
    engine::ParticleSystem* spark = engine::ParticleSystem::create(file);
    if (spark == nullptr) continue;
    overlayNode->addChild(spark);
    spark->setPosition(from);
    // Each spark removes itself after 0.3 + 0.2 = 0.5 s, so nothing has to keep track of it.
    spark->runAction(engine::Sequence::create(engine::MoveTo::create(kSparkFlightSeconds, engine::Vec2(0, 0)),
                                              engine::DelayTime::create(kSparkLingerSeconds),
                                              engine::RemoveSelf::create()));
  }
}

// Does nothing on a closed skull, so repeated calls do not replay the closing.
void SkullBubble::close() {
  if (isOpen == 0) return;
  isOpen = 0;
  if (!skullSkeleton) return;
  skullSkeleton->setTimeScale(1.0f);
  skullSkeleton->setAnimation(0, "skull_close", false);
  // Queued behind the closing animation; setting it directly would replace the closing at once.
  skullSkeleton->addAnimation(0, "skull_idle", true, kCloseIdleDelay);
}
