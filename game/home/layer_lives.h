// Lives: the static lives service (the count, the refill interval and the
// unlimited-lives timer) that the level start, the level results, the shops and
// the rewards call, and the lives popup that the home counter opens. Every
// value lives in the key-value store and is read on each call. A popup is owned
// by the parent it is added to (under "LayerLives") and removes itself when closed.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

inline constexpr const char* kLivesKey = "livesNum";
inline constexpr const char* kLivesRefillStartKey = "lose_lives_time";
// Spelled so in every player's store.
inline constexpr const char* kUnlimitedLivesEndKey = "unlimitied_live_end_time";
inline constexpr const char* kLivesPopupName = "LayerLives";

class LayerLives final : public engine::Layer {
 public:
  static constexpr int kMaxLives = 5;
  static constexpr int kRefillSeconds = 1800;

  static LayerLives* create();
  const char* getTypeName() const override { return "LayerLives"; }
  // Builds the popup: its layout, the info panel's labels, both buttons and a 1 s tick.
  bool init() override;
  // Earned lives first; then the count, the countdown or the full or unlimited state.
  void refresh();
  // Either button closes the popup on release.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onSecondTick(float elapsed);

  // "livesNum", 5 for a new player.
  static int getLivesCount();
  // Stores n within 0..5; losing a life from full starts the refill interval.
  static void setLivesCount(int n);
  // Adds the lives earned since the refill interval started and answers the
  // seconds to the next life, -1 when no countdown runs. The part of an interval
  // already elapsed is kept: the next interval counts from the last life earned.
  static int refillLives();
  // The refill interval in seconds, shortened by the refill perk (item 34).
  static int refillInterval();
  static bool hasUnlimitedLives();
  // Seconds of unlimited lives left, 0 when none run.
  static int getUnlimitedSecondsLeft();
  static int getUnlimitedLivesEndTime();
  // Extends unlimited lives by the seconds (from now when they ran out) and fills the lives.
  static void addUnlimitedLivesTime(int seconds);
  // With four lives the refill starts now.
  static void startRefillAtFour();

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> timeLabel_;
  engine::RefPtr<engine::ui::Text> lineLabel_;
  engine::RefPtr<engine::ui::Text> stateLabel_;
  engine::RefPtr<engine::ui::Text> countLabel_;
  engine::RefPtr<engine::Node> perkBadge_;
  bool closing_ = false;
};
