// The skeleton figure kinds: animated figures whose whole look is one
// skeleton looping from creation, some over a body layout that rests on its
// first frame. The board clears them (most by an adjacent landing shot; the bee
// and the broom by their area rules) and plays their removal effects. Each is
// owned by the board node it is added to; a skeleton field points into its body.
//   PaintSplashBubble (49), BubblifierBubble (56), FairyBunchBubble (60),
//   BottleElvesBubble (62), IceBallBubble (64), BeeBubble (66), BroomBubble (67),
//   LeafBubble (16, a valid end cell for a shot).
#pragma once

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class PaintSplashBubble final : public Bubble {
 public:
  static PaintSplashBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "PaintSplashBubble"; }
};

class BubblifierBubble final : public Bubble {
 public:
  static BubblifierBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BubblifierBubble"; }
  // Name of the figure skeleton under overlayNode.
  static constexpr const char* kSkeletonName = "bubblifier";
};

class FairyBunchBubble final : public Bubble {
 public:
  static FairyBunchBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "FairyBunchBubble"; }
};

class BottleElvesBubble final : public Bubble {
 public:
  static BottleElvesBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BottleElvesBubble"; }
  static constexpr const char* kSkeletonName = "bottle_elves";
};

class IceBallBubble final : public Bubble {
 public:
  static IceBallBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "IceBallBubble"; }
};

class BeeBubble final : public Bubble {
 public:
  static BeeBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BeeBubble"; }

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  // The bubble the bee flies to; none until the board's bee rule chooses it.
  engine::RefPtr<Bubble> target;
  // The bee's blast spread through bee cells to the target.
  bool spreading = false;
};

class BroomBubble final : public Bubble {
 public:
  static BroomBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BroomBubble"; }

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
};

class LeafBubble final : public Bubble {
 public:
  static LeafBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "LeafBubble"; }

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
};
