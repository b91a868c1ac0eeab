// What a bought Dream Dash dice pack held: the pack's reward slots with their
// amounts, and a button that takes them (once), refreshes the dice and, at
// most once a day, offers the first-purchase gift. Owned by the scene that shows it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}  // namespace engine

inline constexpr const char* kNotificationDreamDashFirstGift = "dream_dash_first_gift";

class LayerDreamDashOffer final : public engine::Layer {
 public:
  static LayerDreamDashOffer* create();
  ~LayerDreamDashOffer() override;
  const char* getTypeName() const override { return "LayerDreamDashOffer"; }
  bool init() override;

  static constexpr int kSlots = 6;
  static constexpr float kRemoveDelay = 0.33333334f;
  // Seconds between two first-purchase gifts.
  static constexpr int kFirstGiftPause = 86399;

  // Shows the reward slots of pack 0, 1 or 2; any other index shows nothing.
  void show(int offer);
  // The button: the rewards are taken once; a second press does nothing.
  void claim();

  int shownOffer = -1;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  std::array<engine::RefPtr<engine::Node>, kSlots> slots;

 private:
  bool claimed_ = false;
};
