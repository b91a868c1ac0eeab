// The worm (kind 20): it spits bubbles on three turns, then turns into a plain
// normal bubble of the next shooter colour. It is a normal bubble from the
// start (colour 0 until it is spent) whose body shows the worm skeleton in
// place of the colour picture. Owned by the board node it is added to.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "game/bubbles/kinds/normal_bubble.h"

namespace engine {
class SkeletonAnimation;
}

class WormBubble final : public NormalBubble {
 public:
  static constexpr int kStartSpits = 3;

  static WormBubble* create();
  // The bubble base init (not the normal bubble's) and the worm's own body.
  bool init() override;
  // The normal bubble's look; then either the colour picture or the worm shows.
  void refresh() override;
  const char* getTypeName() const override { return "WormBubble"; }

  // The board's turn step, told whether the worm spat a bubble this turn. With no
  // spits left the worm becomes a normal bubble instead, of the next shooter
  // colour of the board that asks (nextColour), red when no board asks.
  void onHit(bool spat, const std::function<BubbleColors()>& nextColour = {});

  engine::RefPtr<engine::SkeletonAnimation> wormSkeleton;
  std::int32_t spitCounter = kStartSpits;
  // Set by the factories: the worm is drawn mirrored.
  bool variant = false;
};
