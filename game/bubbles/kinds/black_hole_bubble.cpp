/*
 * Builds a fading body with a swirl skeleton and counts down the room left for swallowed bubbles.
 * tryEngulf lowers capacity and hands refresh on as a callback; refresh then derives the animation
 * and the opacity from capacity alone.
 */
#include "game/bubbles/kinds/black_hole_bubble.h"

#include <algorithm>

#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"

namespace {
constexpr int kBodySlot = 282;
constexpr int kTargetNameSlot = 88;
constexpr KindTimelinePlay kBodyPlay{0, 330, KindTimelinePlay::Mode::Loop};
constexpr const char* kSkeleton = "att_online/att_low/black_hole";
constexpr float kEngulfSeconds = 0.7f;
const engine::Vec2 kCore{60, 60};
constexpr int kCalmCapacity = 2;
constexpr int kFadingCapacity = 1;
constexpr float kOpacityPerRoom = 255.0f * 0.5f;
}  // namespace

BlackHoleBubble* BlackHoleBubble::create() { return engine::createAutoreleased<BlackHoleBubble>(); }

bool BlackHoleBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::BlackHole);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // The body fades as a whole as the hole fills.
  overlayNode->setCascadeOpacityEnabled(true);
  targetNode = childBySlot(overlayNode.get(), kTargetNameSlot);
  skeleton = addKindSkeleton(overlayNode.get(), kSkeleton, engine::Vec2(0, 0));
  playLooping(skeleton.get(), "star_idle");
  capacity = kStartCapacity;
  return true;
}

bool BlackHoleBubble::tryEngulf(Bubble* bubble) {
  // Only while room is left: a full hole waits for the board to remove it.
  if (bubble == nullptr || bubble == this || capacity <= 0 ||
      bubble->kind != static_cast<std::int32_t>(BubbleTypes::Normal))
    return false;
  // Room is taken before the swallow starts, so another offer made before the callback already
  // sees the lower count.
  --capacity;
  engine::Node* into = targetNode ? targetNode.get() : overlayNode.get();
  swallowBubble(*bubble, *into, kCore, kEngulfSeconds, [this] { refresh(); });
  return true;
}

void BlackHoleBubble::refresh() {
  Bubble::refresh();
  // The name check keeps a repeated refresh at capacity 2 from starting the idle loop again.
  if (capacity == kCalmCapacity && skeleton && skeleton->getCurrentAnimationName(0) != "idle")
    playLooping(skeleton.get(), "idle");
  if (capacity <= kFadingCapacity && overlayNode) {
    // Capacity 1 gives 127.5, cut to 127, about half opacity; capacity 0 gives 0, fully
    // transparent. Above 1 the opacity is left as it is.
    const int opacity = static_cast<int>(static_cast<float>(capacity) * kOpacityPerRoom);
    overlayNode->setOpacity(static_cast<std::uint8_t>(std::max(0, opacity)));
  }
}
