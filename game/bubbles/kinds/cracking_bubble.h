// The cracking bubble (kind 37): one segment of a straight plank of such bubbles;
// it cracks on the first two hits and breaks on the third. Its crack picture lies
// on the board's under-layer, below every bubble, and follows the bubble each
// frame. Owned by the board node it is added to; the crack picture is owned by the
// under-layer and taken off it when the bubble goes.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class CrackingBubble final : public Bubble {
 public:
  ~CrackingBubble() override;

  static CrackingBubble* create();
  // The body; the crack picture comes with attachCrackTo.
  bool init() override;
  // The crack picture, on the layer the board lays below its bubbles, at the
  // board's bubble scale; once. A bubble never given one (an editor board, a
  // test) has no crack picture.
  void attachCrackTo(engine::Node* layer, float scale);
  // The base look; then the body shows its stage and both pictures turn to the angle.
  void refresh() override;
  // The base update, then the crack picture moves to the bubble.
  void update(float dt) override;
  const char* getTypeName() const override { return "CrackingBubble"; }

  // One hit: stages 0 and 1 crack further, stage 2 breaks; true when it breaks.
  bool crack();

  engine::RefPtr<engine::Timeline> crackTimeline;
  // 0 intact, 1 and 2 cracked; the factories set it.
  std::int32_t stage = 0;
  engine::RefPtr<engine::Node> crackNode;
  // The plank's direction: -60, 0 or 60; the factories set it.
  std::int32_t angle = 0;
};
