// The smoke (kind 30): a chimney whose black cloud the board switches on and off
// every turn. The cloud is a skeleton on a layer above the bubbles that the
// board hands over at board creation; it follows the bubble every frame, and the
// board takes it away when the bubble goes. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class SmokeBubble final : public Bubble {
 public:
  // Cell codes and what they start as.
  static constexpr int kCodeOnLarge = 72;
  static constexpr int kCodeOffLarge = 73;
  static constexpr int kCodeOnSmall = 76;
  static constexpr int kCodeOffSmall = 77;

  // The smoke of a level cell code (72, 73, 76 or 77; any other leaves it off, variant 0).
  static SmokeBubble* create(int cellCode = 0);
  // The engine's init: the bubble base, kind 30 and a bare body.
  bool init() override;
  // The body layout and the on flag and variant of the cell code.
  bool init(int cellCode);
  // The base marker, kept hidden: the cloud shows the smoke instead.
  void refreshMarker() override;
  // Keeps the cloud over the bubble.
  void update(float dt) override;
  const char* getTypeName() const override { return "SmokeBubble"; }

  // Makes the cloud on the layer, once; it shows only while the smoke is on.
  void attachCloud(engine::Node* layer);
  // The turn's switch: on becomes off and off on, with the cloud's start or end.
  void toggleSmoke();

  // 2 or 3: which of the cloud's animation sets plays; 0 for an unknown code.
  std::int32_t variant = 0;
  std::uint8_t on = 0;
  // Null until attachCloud; the board removes it from its layer with the bubble.
  engine::RefPtr<engine::SkeletonAnimation> cloud;
};
