/*
 * Sets up a chimney bubble in two stages and steers a cloud skeleton that sits on another layer.
 * The plain init makes a bare bubble; init(cellCode) then swaps in the real body and reads the on
 * flag and variant that the cloud code relies on. The cloud arrives later through attachCloud, so
 * the other methods allow for it being null. Not being a child of the bubble, it gets its position
 * copied over in each update.
 */
#include "game/bubbles/kinds/smoke_bubble.h"

#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"

namespace {
constexpr int kBodySlot = 188;
constexpr KindTimelinePlay kBodyPlay{0, 300, KindTimelinePlay::Mode::Loop};
constexpr int kMarkerNameSlot = 35;
constexpr const char* kCloudSkeleton = "att_online/att_operation/BlackCloud_merge";
constexpr float kCloudStartSeconds = 1.26666f;
constexpr int kSmallVariant = 2;
constexpr int kLargeVariant = 3;

struct CodeStart {
  int code;
  bool on;
  int variant;
};
constexpr CodeStart kCodeStarts[] = {
    {SmokeBubble::kCodeOnLarge, true, kLargeVariant},
    {SmokeBubble::kCodeOffLarge, false, kLargeVariant},
    {SmokeBubble::kCodeOnSmall, true, kSmallVariant},
    {SmokeBubble::kCodeOffSmall, false, kSmallVariant},
};
}  // namespace

SmokeBubble* SmokeBubble::create(int cellCode) {
  SmokeBubble* smoke = engine::createAutoreleased<SmokeBubble>();
  if (smoke == nullptr) return nullptr;
  smoke->init(cellCode);
  return smoke;
}

bool SmokeBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Smoke);
  setKindBodyNode(*this, nullptr);
  // The base init has scheduled the per-frame update that moves the cloud.
  return true;
}

bool SmokeBubble::init(int cellCode) {
  if (overlayNode) overlayNode->removeFromParent();
  overlayNode = nullptr;
  kindTimeline = nullptr;
  buildKindBody(*this, kBodySlot, kBodyPlay);
  on = 0;
  variant = 0;
  // A code that matches no entry keeps the zeros set above. Code 77, for example, gives on 0 and
  // variant 2.
  for (const CodeStart& start : kCodeStarts)
    if (start.code == cellCode) {
      on = start.on ? 1 : 0;
      variant = start.variant;
    }
  cloud = nullptr;
  refresh();
  return true;
}

void SmokeBubble::refreshMarker() {
  Bubble::refreshMarker();
  // Hidden after the base call, so that whatever visibility the base chose is overridden.
  if (engine::Node* marker = childBySlot(overlayNode.get(), kMarkerNameSlot)) marker->setVisible(false);
}

void SmokeBubble::update(float dt) {
  Bubble::update(dt);
  if (cloud) cloud->setPosition(getPosition());
}

void SmokeBubble::attachCloud(engine::Node* layer) {
  if (cloud || layer == nullptr) return;
  cloud = addKindSkeleton(layer, kCloudSkeleton, getPosition());
  if (!cloud) return;
  cloud->setScale(getScaleX(), getScaleY());
  // Variant 0 falls in with the large set here, since only variant 2 selects the small one.
  playLooping(cloud.get(), variant == kSmallVariant ? "circulate2" : "circulate3");
  cloud->setVisible(on != 0);
}

void SmokeBubble::toggleSmoke() {
  // The flag flips even without a cloud; attachCloud later takes its visibility from it.
  const bool wasOn = on != 0;
  on = wasOn ? 0 : 1;
  if (!cloud) return;
  // A cloud attached while the smoke was off is still hidden, so it must be shown before its start
  // animation. Switching off leaves it visible, so that the end animation can be seen.
  if (!wasOn) cloud->setVisible(true);
  const bool small = variant == kSmallVariant;
  if (on != 0)
    playOnceThen(cloud.get(), small ? "start2" : "start3", small ? "circulate2" : "circulate3", true,
                 kCloudStartSeconds);
  else
    cloud->setAnimation(0, small ? "end2" : "end3", false);
}
