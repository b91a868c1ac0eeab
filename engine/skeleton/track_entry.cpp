/*
 * Fills in an entry of a skeleton track and maps the time since its start to a place in the
 * animation.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry* TrackEntry::create(int trackIndex, const std::string& animation, float duration, bool loop, float delay,
                               double startTime) {
  return createAutoreleased<TrackEntry>(trackIndex, animation, duration, loop, delay, startTime);
}

bool TrackEntry::init(int trackIndex, const std::string& animation, float duration, bool loop, float delay,
                      double startTime) {
  trackIndex_ = trackIndex;
  animation_ = animation;
  duration_ = std::max(0.0f, duration);
  loop_ = loop;
  delay_ = delay;
  start_ = startTime;
  return true;
}

double TrackEntry::getAnimationTime() const {
  // An animation without length has only one pose, and fmod by 0 would give NaN.
  if (duration_ <= 0) return 0;
  // With a duration of 2 and a track time of 5, a once-entry gives 2 and a loop gives 1.
  if (!loop_) return std::min(trackTime_, static_cast<double>(duration_));
  return std::fmod(trackTime_, static_cast<double>(duration_));
}

}  // namespace engine
