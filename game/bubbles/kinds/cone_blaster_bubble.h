// The cone blaster (kind 44): it removes a widening cone of rows above it, three
// rows or five for variant 3. Its body shows one of two halves by the variant,
// and glows while it is marked for removal. Owned by the board node it is added to;
// the half and glow fields point into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class ConeBlasterBubble final : public Bubble {
 public:
  static ConeBlasterBubble* create();
  bool init() override;
  // The base look; then variant 1 shows the second half, every other variant the first.
  void refresh() override;
  // The base marker; while marked, the glows show in place of the marker.
  void refreshMarker() override;
  const char* getTypeName() const override { return "ConeBlasterBubble"; }

  // 1 or 3; the factories set it.
  std::int32_t variant = 0;
  engine::RefPtr<engine::Node> firstHalf;
  engine::RefPtr<engine::Node> secondHalf;
  engine::RefPtr<engine::Node> firstGlow;
  engine::RefPtr<engine::Node> secondGlow;
};
