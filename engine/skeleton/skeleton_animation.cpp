/*
 * Plays named animations on numbered tracks by keeping their clocks and reporting start, complete
 * and end to listeners. setAnimation replaces what a track plays and addAnimation queues behind
 * it; each tick, advance moves every track's time and advanceTrack reports what fell due and
 * switches to queued entries. Listeners may call back into this class in the middle of a step, so
 * entries and the node are held by references while they run, and the step checks after each start
 * or complete call whether its entry is still current. Bones, slots and the skin are state of this
 * node, which playback does not touch.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/component.h"
#include "engine/system/log.h"

namespace engine {

namespace {

// Entry switches and completions handled per track in one tick; the rest are skipped.
constexpr int kMaxTrackStepsPerTick = 64;

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
  return createAutoreleasedWith<SkeletonAnimation>(&SkeletonAnimation::initWithFile, skeletonFile, atlasFile, scale);
}

bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
  return initWithData(SkeletonData::load(skeletonFile), skeletonFile, atlasFile, scale);
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data, const std::string& skeletonFile,
                                     const std::string& atlasFile, float scale) {
  if (!data || !Node::init()) return false;
  data_ = std::move(data);
  // Copied because the loaded data is shared and const, while findBone, findSlot and setAttachment
  // let callers change the bones and slots of this node alone.
  bones_ = data_->bones;
  slots_ = data_->slots;
  skeletonFile_ = skeletonFile;
  atlasFile_ = atlasFile;
  // A scale of NaN or infinity would spread into each bone position, so 1 takes its place.
  loadScale_ = std::isfinite(scale) ? scale : 1;
  return attachClock<TickPhase::Skeletons>(this);
}

void SkeletonAnimation::describe(std::string& out) const {
  const TrackEntry* entry = getCurrent(0);
  if (entry) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " t=%.3f", entry->getAnimationTime());
    out += " animation=" + entry->getAnimationName() + (entry->getLoop() ? " loop" : "") + buffer;
  }
  out += " skin=" + skin_;
  Node::describe(out);
}

bool SkeletonAnimation::validTrack(int trackIndex) const {
  if (trackIndex >= 0 && trackIndex < kMaxSkeletonTracks) return true;
  ENGINE_LOG_WARN("skeleton '%s': no track %d", skeletonFile_.c_str(), trackIndex);
  return false;
}

const SkeletonAnimationInfo* SkeletonAnimation::knownAnimation(const std::string& name) const {
  const SkeletonAnimationInfo* info = data_->findAnimation(name);
  if (info == nullptr) ENGINE_LOG_WARN("skeleton '%s': no animation '%s'", skeletonFile_.c_str(), name.c_str());
  return info;
}

// The extra retain is given back by the autorelease pool, so an entry that leaves its track stays
// readable through raw pointers, such as those returned by setAnimation, until the pool drains.
void SkeletonAnimation::dispose(RefPtr<TrackEntry>& entry) {
  if (!entry) return;
  entry->retain();
  entry->autorelease();
  entry = nullptr;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
  if (!validTrack(trackIndex)) return nullptr;
  const SkeletonAnimationInfo* info = knownAnimation(name);
  if (info == nullptr) return nullptr;
  Track& track = tracks_[trackIndex];
  // The entry starts at the track's present time. Its start listener is not called here but in the
  // next step of the track, so the caller can still set listeners on the returned entry.
  RefPtr<TrackEntry> entry(TrackEntry::create(trackIndex, name, info->duration, loop, 0, track.time));
  replaceTrack(track, entry);
  return entry.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  if (!validTrack(trackIndex)) return nullptr;
  const SkeletonAnimationInfo* info = knownAnimation(name);
  if (info == nullptr) return nullptr;
  if (!std::isfinite(delay)) delay = 0;
  Track& track = tracks_[trackIndex];
  const TrackEntry* previous = track.queue.empty() ? track.current.get() : track.queue.back().get();
  double start = track.time + std::max(0.0f, delay);
  if (previous != nullptr) {
    // A positive delay counts from the start of the previous entry, zero or less from its end.
    // With a previous entry that starts at 2 and lasts 1.5, a delay of 1 starts at 3, 0 at 3.5 and
    // -0.5 at 3. On an empty track the delay counts from now, and a negative one is taken as 0.
    start = delay > 0 ? previous->getStartTime() + delay
                      : previous->getStartTime() + previous->getAnimationDuration() + delay;
  }
  track.queue.emplace_back(TrackEntry::create(trackIndex, name, info->duration, loop, delay, start));
  return track.queue.back().get();
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
  const auto it = tracks_.find(trackIndex);
  return it == tracks_.end() ? nullptr : it->second.current.get();
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const {
  const TrackEntry* entry = getCurrent(trackIndex);
  return entry ? entry->getAnimationName() : std::string();
}

void SkeletonAnimation::clearTracks() {
  for (auto& [index, track] : tracks_) clearTrack(index);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
  const auto it = tracks_.find(trackIndex);
  if (it == tracks_.end()) return;
  // The entry is kept in the map, so that a clear from a listener never pulls a track from under its step.
  replaceTrack(it->second, nullptr);
}

void SkeletonAnimation::replaceTrack(Track& track, const RefPtr<TrackEntry>& next) {
  // Queued entries never played, so they go without an end call.
  for (RefPtr<TrackEntry>& queued : track.queue) dispose(queued);
  track.queue.clear();
  RefPtr<TrackEntry> old = track.current;
  // The new entry is in place before the end listener runs, so a setAnimation made by that
  // listener is not overwritten on return.
  track.current = next;
  if (old) {
    // A listener may drop the last reference to this node, and notify still reads the node's own
    // listener afterwards.
    RefPtr<SkeletonAnimation> keep(this);
    notify(old.get(), &TrackEntry::onEnd_, onEnd_);
    dispose(old);
  }
}

bool SkeletonAnimation::setSkin(const std::string& name) {
  const std::string wanted = name.empty() ? kDefaultSkinName : name;
  // The default skin is accepted even when the data does not list it. An unknown name leaves the
  // present skin as it was.
  if (wanted != kDefaultSkinName && !data_->hasSkin(wanted)) {
    ENGINE_LOG_WARN("skeleton '%s': no skin '%s'", skeletonFile_.c_str(), name.c_str());
    return false;
  }
  skin_ = wanted;
  return true;
}

const SkeletonAnimationInfo* SkeletonAnimation::findAnimation(const std::string& name) const {
  return data_->findAnimation(name);
}

int SkeletonAnimation::getAnimationCount() const { return static_cast<int>(data_->animations.size()); }

const SkeletonAnimationInfo* SkeletonAnimation::getAnimationByIndex(int index) const {
  if (data_->animations.empty()) return nullptr;
  // An index out of range falls back to the first animation; null comes back only when there are
  // none.
  if (index < 0 || index >= getAnimationCount()) index = 0;
  return &data_->animations[static_cast<std::size_t>(index)];
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
  const SkeletonAnimationInfo* info = data_->findAnimation(name);
  return info ? info->duration : 0;
}

// Points into this node's own copy, so edits through it do not reach other nodes built from the
// same data.
SkeletonBoneInfo* SkeletonAnimation::findBone(const std::string& name) {
  for (SkeletonBoneInfo& b : bones_) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

Vec2 SkeletonAnimation::getBonePosition(const std::string& name) const {
  for (const SkeletonBoneInfo& b : bones_) {
    // The load scale is applied on reading and not stored: a bone at x 10 with scale 0.5 gives 5.
    // An unknown name gives zero, the same as a bone at the origin.
    if (b.name == name) return Vec2(b.x * loadScale_, b.y * loadScale_);
  }
  return Vec2::ZERO;
}

SkeletonSlotInfo* SkeletonAnimation::findSlot(const std::string& name) {
  for (SkeletonSlotInfo& s : slots_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool SkeletonAnimation::setAttachment(const std::string& slot, const std::string& attachment) {
  SkeletonSlotInfo* s = findSlot(slot);
  if (s == nullptr) return false;
  s->attachment = attachment;
  return true;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
  // The pair is ordered, so a mix from walk to run says nothing about run to walk.
  mixes_[{from, to}] = duration;
}

float SkeletonAnimation::getMix(const std::string& from, const std::string& to) const {
  const auto it = mixes_.find({from, to});
  return it == mixes_.end() ? 0 : it->second;
}

// Calls the entry's own listener first, then the node's. Each is copied before its call, so a
// listener that replaces itself does not destroy the function being run. nodeWide refers to a
// member of the node and is read after the first call, so callers must keep the node alive.
void SkeletonAnimation::notify(TrackEntry* entry, Listener TrackEntry::*own, const Listener& nodeWide) {
  RefPtr<TrackEntry> keep(entry);
  if (Listener listener = entry->*own) listener(entry);
  if (Listener listener = nodeWide) listener(entry);
}

void SkeletonAnimation::advance(float dt) {
  const double delta = static_cast<double>(dt) * timeScale_;
  RefPtr<SkeletonAnimation> keep(this);
  for (auto& [index, track] : tracks_) advanceTrack(track, delta);
}

void SkeletonAnimation::advanceTrack(Track& track, double delta) {
  track.time += delta;
  // Each round brings the current entry up to date and makes at most one switch. The bound keeps a
  // listener that sets a new animation on every start from holding the tick forever.
  for (int step = 0; step < kMaxTrackStepsPerTick; ++step) {
    // The tolerance keeps rounding in the summed tick times from putting a switch off by a whole
    // tick.
    const bool switching = !track.queue.empty() && track.time >= track.queue.front()->getStartTime() - kTimeTolerance;
    // The outgoing entry runs only up to the switch. At track time 2.5, a loop of length 1 started
    // at 0 with a successor due at 2 completes twice; the next round then gives the successor a
    // time of 0.5.
    const double until = switching ? track.queue.front()->getStartTime() : track.time;
    if (RefPtr<TrackEntry> entry = track.current) {
      if (!entry->started_) {
        entry->started_ = true;
        notify(entry.get(), &TrackEntry::onStart_, onStart_);
        // The start listener put another entry here or cleared the track, so the round begins
        // again with what is there now.
        if (track.current != entry) continue;
      }
      // A switch made within the tolerance can leave the start slightly ahead of the track time;
      // the clamp keeps that from going negative.
      entry->trackTime_ = std::max(0.0, until - entry->getStartTime());
      const double duration = entry->getAnimationDuration();
      // An entry without duration counts as complete at once, and only once even when it loops.
      int due = 1;
      if (duration > 0) {
        // Whole plays so far: 1.2 seconds into a duration of 0.5 gives 2, so a loop is due 2
        // completions in total and a single play 1. The cap keeps the cast inside the range of
        // int.
        const double plays = std::floor((entry->trackTime_ + kTimeTolerance) / duration);
        due = entry->getLoop() ? static_cast<int>(std::min(plays, 1e9)) : (plays >= 1 ? 1 : 0);
      }
      // A long tick (or a tiny loop) completes many rounds at once: report a bounded number.
      if (due - entry->completed_ > kMaxTrackStepsPerTick) entry->completed_ = due - kMaxTrackStepsPerTick;
      bool replaced = false;
      while (entry->completed_ < due) {
        // Counted before the call, so this completion is not reported again in a later round. Once
        // a listener replaces the entry, its remaining completions are dropped.
        ++entry->completed_;
        notify(entry.get(), &TrackEntry::onComplete_, onComplete_);
        if (track.current != entry) {
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    if (!switching) return;
    // A listener may have changed the queue: switch only to an entry that is due now.
    if (track.queue.empty() || track.time < track.queue.front()->getStartTime() - kTimeTolerance) continue;
    RefPtr<TrackEntry> old = track.current;
    // As in replaceTrack, the successor is current before the end listener runs. The loop then
    // goes round again, so the successor starts, and may complete, in this same tick.
    track.current = track.queue.front();
    track.queue.pop_front();
    if (old) {
      notify(old.get(), &TrackEntry::onEnd_, onEnd_);
      dispose(old);
    }
  }
}

void SkeletonAnimation::cleanup() {
  Node::cleanup();
  // Entries still playing get their end call here, and the queues are emptied.
  clearTracks();
}

}  // namespace engine
