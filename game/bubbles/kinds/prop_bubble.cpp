/*
 * Builds a looping body and hangs a spinning propeller on it, all in init. The body has to come
 * first, because the propeller is added to overlayNode without a check.
 */
#include "game/bubbles/kinds/prop_bubble.h"

#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 163;
constexpr KindTimelinePlay kBodyPlay{0, 25, KindTimelinePlay::Mode::Loop};
constexpr const char* kSkeletonFile = "att_online/att_hit/prop_green.skel";
constexpr const char* kAtlasFile = "att_online/att_hit/prop_green.atlas";
constexpr const char* kSpinAnimation = "animation";
// Each prop spins at 0.95, 1.0 or 1.05 times the normal speed.
constexpr int kSpeedSteps = 3;
constexpr float kSpeedStep = 0.05f;
constexpr float kSlowestSpeed = 0.95f;
}  // namespace

PropBubble* PropBubble::create() { return engine::createAutoreleased<PropBubble>(); }

bool PropBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Prop);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  engine::SkeletonAnimation* propeller = engine::SkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile, 1.0f);
  // A propeller that cannot be loaded is no failure: the bubble stays usable with its body alone.
  if (propeller == nullptr) return true;
  overlayNode->addChild(propeller, 0, kSkeletonName);
  propeller->setPosition(0, 0);
  // The remainder is drawn once per bubble: 0 gives 0.95, 1 gives 1.0 and 2 gives 1.05.
  propeller->setTimeScale(static_cast<float>(engine::Random::next() % kSpeedSteps) * kSpeedStep + kSlowestSpeed);
  propeller->setAnimation(0, kSpinAnimation, true);
  return true;
}
