// Lives: the static lives service (the count, the refill interval and the
// unlimited-lives timer) that the level start, the level results, the shops and
// the rewards call. Every value lives in the key-value store and is read on each
// call; the lives popup and the home counter come with the home screen's work.
// LayerLives has no instances yet.
#pragma once

#include "engine/core/layer.h"

inline constexpr const char* kLivesKey = "livesNum";
inline constexpr const char* kLivesRefillStartKey = "lose_lives_time";
// Spelled so in every player's store.
inline constexpr const char* kUnlimitedLivesEndKey = "unlimitied_live_end_time";

class LayerLives final : public engine::Layer {
 public:
  static constexpr int kMaxLives = 5;
  static constexpr int kRefillSeconds = 1800;

  const char* getTypeName() const override { return "LayerLives"; }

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
};
