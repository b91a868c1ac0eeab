// One animation set or queued on a track of a skeleton: what plays, from when
// (in the track's time), once or looping, and its own listeners. The track
// retains its entries; an entry it drops stays valid until the end of the tick.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class TrackEntry final : public Ref {
 public:
  using Listener = std::function<void(TrackEntry*)>;

  TrackEntry() = default;
  static TrackEntry* create(int trackIndex, const std::string& animation, float duration, bool loop, float delay,
                            double startTime);
  bool init(int trackIndex, const std::string& animation, float duration, bool loop, float delay, double startTime);

  int getTrackIndex() const { return trackIndex_; }
  const std::string& getAnimationName() const { return animation_; }
  float getAnimationDuration() const { return duration_; }
  bool getLoop() const { return loop_; }
  float getDelay() const { return delay_; }
  // Track time at which the entry starts (or started).
  double getStartTime() const { return start_; }
  // Seconds of track time since the entry started (0 before).
  double getTrackTime() const { return trackTime_; }
  // Where in the animation the pose is: wraps for loops, holds the end for once-entries.
  double getAnimationTime() const;
  // Completed plays (loops count each round).
  int getCompletedCount() const { return completed_; }

  void setStartListener(Listener listener) { onStart_ = std::move(listener); }
  void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }
  void setEndListener(Listener listener) { onEnd_ = std::move(listener); }

 private:
  friend class SkeletonAnimation;
  int trackIndex_ = 0;
  std::string animation_;
  float duration_ = 0;
  bool loop_ = false;
  float delay_ = 0;
  double start_ = 0;
  double trackTime_ = 0;
  int completed_ = 0;
  bool started_ = false;
  Listener onStart_;
  Listener onComplete_;
  Listener onEnd_;
};

}  // namespace engine
