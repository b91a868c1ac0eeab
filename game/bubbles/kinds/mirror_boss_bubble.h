// The mirror boss (kind 46): a mirror skeleton that cracks as the boss loses
// its three hit points, over an element effect that shows the boss's colour
// once the board has moved a collected element into the element holder, and a
// badge shown in place of the removal marker. It keeps a colour of its own.
// Owned by the board node it is added to; the look fields point into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class MirrorBossBubble final : public Bubble {
 public:
  // A mirror boss of the colour, refreshed; null when init fails.
  static MirrorBossBubble* create(BubbleColors colour);
  bool init() override;
  // The base look; then the element shows the colour (or stays inactive
  // without an element), and the mirror shows the crack of the hit points.
  void refresh() override;
  // The base marker; while marked, the badge shows in place of the marker.
  void refreshMarker() override;
  const char* getTypeName() const override { return "MirrorBossBubble"; }

  static constexpr std::int32_t kStartHitPoints = 3;

  engine::RefPtr<engine::SkeletonAnimation> elementSkeleton;
  // Receives the collected element, under the name of name-table slot 260.
  engine::RefPtr<engine::Node> elementHolder;
  engine::RefPtr<engine::SkeletonAnimation> mirrorSkeleton;
  engine::RefPtr<engine::Sprite> badgeSprite;
  // The board lowers them at each crack and refreshes the look.
  std::int32_t hitPoints = kStartHitPoints;
  BubbleColors colour = BubbleColors::None;

 protected:
  BubbleColors keptColour() const override { return colour; }
};
