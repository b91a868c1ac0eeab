// The merge game's row on the level-win popup: it hands the level's merge
// tickets over to the stored ones and fills the chest bar from the old share
// of a chest to the new one, through a full bar when a chest was completed.
// Owned by the popup it is added to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

class LayerMergeTicketsGained final : public engine::Layer {
 public:
  static LayerMergeTicketsGained* create() { return engine::createAutoreleased<LayerMergeTicketsGained>(); }
  const char* getTypeName() const override { return "LayerMergeTicketsGained"; }
  bool init() override;
  void update(float dt) override;

  static constexpr int kTicketsPerChest = 15;
  static constexpr float kTrack = 222;
  static constexpr float kDelay = 0.78333336f;
  static constexpr float kFillSeconds = 1.0f;

  float getPercentBefore() const { return before_; }
  float getPercentAfter() const { return after_; }
  // The bar as it stands now, 0..100.
  float getBarPercent() const { return bar_; }
  const std::string& getProgressText() const { return progressText_; }
  // The badge's chest count, 0 while it is hidden.
  int getBadgeCount() const { return badgeCount_; }
  bool isWrapping() const { return segments_.size() > 1; }

 private:
  struct Segment {
    float from, to, seconds;
  };
  void refreshLabels();
  void showBar(float percent);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* badge_ = nullptr;
  engine::Node* barWidget_ = nullptr;
  engine::Node* progressLabel_ = nullptr;
  engine::Node* barIcon_ = nullptr;
  engine::Node* badgeLabel_ = nullptr;
  float before_ = 0;
  float after_ = 0;
  float bar_ = 0;
  std::string progressText_;
  int badgeCount_ = 0;
  std::vector<Segment> segments_;
  std::size_t segment_ = 0;
  float elapsed_ = 0;
};
