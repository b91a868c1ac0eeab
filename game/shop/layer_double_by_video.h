// The double-reward offer: from level 60, every thirteenth time the home
// popup chooser asks, the home screen offers doubled coins for a rewarded
// video. Added to the home scene by the chooser, which owns it; the home scene
// removes it once the video was watched.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerDoubleByVideo final : public engine::Layer {
 public:
  static LayerDoubleByVideo* create();

  const char* getTypeName() const override { return "LayerDoubleByVideo"; }

  // Counts every ask from level 60 in "watchx2"; true on the 13th, 26th, ... ask.
  static bool shouldAutoShow();
  // The chooser's opening: a new offer on the home scene unless one is open there.
  static LayerDoubleByVideo* openOn(engine::Node* homeScene);
  // The node name of the open offer.
  static std::string nodeName();

  bool init() override;
  // Watch (tag 1) and close (tag 0): the usual press look; a release acts.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* getRoot() const { return root_.get(); }
  engine::Timeline* getTimeline() const { return timeline_.get(); }

  static constexpr int kMinLevel = 60;
  static constexpr int kTagClose = 0;
  static constexpr int kTagWatch = 1;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
