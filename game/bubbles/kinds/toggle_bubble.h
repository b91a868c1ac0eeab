// The beam emitter (kind 42): sends a beam of up to 20 segments through the empty
// cells in its direction; switching emitters go on and off at every turn end. The
// board walks the beam and sets its length. Owned by the board node it is added
// to; the base and the segments point into its body.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class ToggleBubble final : public Bubble {
 public:
  static constexpr int kBeamSegmentCount = 20;
  // Mode 1 emitters stay as they are; mode 2 emitters switch at every turn end.
  static constexpr std::int32_t kFixedMode = 1;
  static constexpr std::int32_t kSwitchingMode = 2;

  static ToggleBubble* create();
  bool init() override;
  // The base look; then the body glows while on and turns to the angle, and the
  // first beamLength segments show while on.
  void refresh() override;
  const char* getTypeName() const override { return "ToggleBubble"; }

  // A switching emitter goes on or off.
  void toggle();

  bool on = false;
  // The beam's base: the body's child of slot 247, drawn flipped for angle 180.
  engine::RefPtr<engine::Node> beamBase;
  std::int32_t mode = 0;
  // Segments the beam reaches; the board computes it.
  std::int32_t beamLength = 0;
  // The body's children named by slot 246 followed by 0 to 19.
  std::array<engine::RefPtr<engine::Node>, kBeamSegmentCount> beamSegments;
  // 0, 180, 240 or 300; the factories set it.
  std::int32_t angle = 0;
};
