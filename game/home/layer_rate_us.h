// The rate-us popup: asks the player to rate the game in the app store. The
// home popup chooser opens it on certain levels, once per run of the app, until
// the player has pressed Rate twice. Owned by the home scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

inline constexpr const char* kRateCountKey = "good_time";

class LayerRateUs final : public engine::Layer {
 public:
  static LayerRateUs* create();
  const char* getTypeName() const override { return "LayerRateUs"; }
  bool init() override;

  // On a rating level, with Rate pressed fewer than twice, not yet built in this run.
  static bool shouldAutoShow();
  // Any button closes; Rate also counts and opens the store's rating.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Set when a popup is built.
  static bool hasShow;

  static constexpr int kRateMessage = 30;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
