// The animated tibbo inside a normal bubble that carries a gem in odd-decade
// levels: the tibbo skeleton above a bubble skin of the colour, both playing
// one random short animation after another. Owned by the bubble's overlay node.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble_types.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class TibboBubbleFigure final : public engine::Node {
 public:
  TibboBubbleFigure();
  ~TibboBubbleFigure() override;

  // The figure with the skin of the colour, its idle loop started.
  static TibboBubbleFigure* create(BubbleColors colour);
  bool init() override;
  const char* getTypeName() const override { return "TibboBubbleFigure"; }

  // Replaces the skin by the one of the colour in the current skin set; it shows its
  // set-up pose until the next idle choice.
  void assignColour(BubbleColors colour);
  // Plays one random idle on the figure and the skin, then chooses again after its length.
  void playRandomIdle();

  engine::SkeletonAnimation* getFigureSkeleton() const { return figureSkeleton_.get(); }
  engine::SkeletonAnimation* getSkinSkeleton() const { return skinSkeleton_.get(); }

 private:
  engine::RefPtr<engine::SkeletonAnimation> figureSkeleton_;
  engine::RefPtr<engine::SkeletonAnimation> skinSkeleton_;
};
