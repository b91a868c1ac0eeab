// The buildings overview: a strip of the five buildings opened on the one the
// building screen shows, the row nearest the centre drawn larger while it
// scrolls, a badge on the building being built; a row tap closes it and
// shows that building. Owned by its parent.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

class LayerMergeOverView final : public engine::Layer {
 public:
  static LayerMergeOverView* create();
  const char* getTypeName() const override { return "LayerMergeOverView"; }
  bool init() override;
  void onScroll();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button of that tag does: 0..4 a row, 6 close.
  void press(int tag);

  static constexpr int kRows = 5;
  static constexpr float kSpacing = 574.43f;
  // The scale of row i with the strip's inner container at x.
  static float rowScale(int row, float innerX);

  engine::ui::ScrollView* getScrollView() const { return scroll_.get(); }
  float getRowScale(int row) const { return scales_[row]; }
  bool isBadgeShown(int row) const { return badges_[row]; }

 private:
  void setRowScale(int row, float scale);

  std::array<engine::Node*, kRows> rows_{};
  std::array<float, kRows> scales_{};
  std::array<bool, kRows> badges_{};
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
