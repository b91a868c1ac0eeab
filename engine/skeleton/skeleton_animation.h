// A skeleton-animated node. Headless it reads the skeleton's description of
// our own (see skeleton_data.h) and keeps the tracks: an animation set on a
// track replaces what plays there and clears the queue; queued animations
// start a delay after the start of the entry before them (a delay of 0 or
// less: at its end plus the delay). Track time is tick time × time scale, so
// a scale of 0 freezes the pose; a once-entry holds its last pose. Tracks
// advance only while the node runs; cleanup stops them. Owned by its parent.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

// Track indices run from 0 to this, exclusive.
inline constexpr int kMaxSkeletonTracks = 16;
// The skin shown when no other is set (and for the empty name).
inline constexpr const char* kDefaultSkinName = "default";

class SkeletonAnimation : public Node {
 public:
  using Listener = TrackEntry::Listener;

  SkeletonAnimation();
  ~SkeletonAnimation() override;
  // Null (logged) when the skeleton has no description. The atlas is recorded only.
  static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale = 1);
  static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale = 1) {
    return createWithFile(skeletonFile, atlasFile, scale);
  }
  static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1) {
    return createWithFile(skeletonFile, atlasFile, scale);
  }
  bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
  bool initWithData(std::shared_ptr<const SkeletonData> data, const std::string& skeletonFile,
                    const std::string& atlasFile, float scale);

  const char* getTypeName() const override { return "SkeletonAnimation"; }
  void describe(std::string& out) const override;

  // Plays an animation now on a track, dropping the queue. An unknown name or
  // track logs, leaves the track as it was and gives null.
  TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
  // Queues an animation after the track's last entry (or starts it after the
  // delay on an empty track). Unknown names give null, as above.
  TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
  // The entry playing on a track, or null (also before any animation: the setup pose).
  TrackEntry* getCurrent(int trackIndex = 0) const;
  // "" when nothing plays.
  std::string getCurrentAnimationName(int trackIndex = 0) const;
  void clearTracks();
  void clearTrack(int trackIndex = 0);
  void setToSetupPose() {}

  // Negative scales count as 0.
  void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  float getTimeScale() const { return timeScale_; }

  // The empty name shows the default skin; an unknown name is ignored (logged) and gives false.
  bool setSkin(const std::string& name);
  const std::string& getSkinName() const { return skin_; }

  // The description's animations, in its order.
  const SkeletonAnimationInfo* findAnimation(const std::string& name) const;
  int getAnimationCount() const;
  // An index outside the list falls back to the first animation; null when there is none.
  const SkeletonAnimationInfo* getAnimationByIndex(int index) const;
  // Seconds of one play; 0 for an unknown name.
  float getAnimationDuration(const std::string& name) const;

  // Node-wide listeners, called after the entry's own.
  void setStartListener(Listener listener) { onStart_ = std::move(listener); }
  void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }
  void setEndListener(Listener listener) { onEnd_ = std::move(listener); }

  // Bones and slots of the description; null when unknown. Bone values may be changed.
  SkeletonBoneInfo* findBone(const std::string& name);
  // A bone's place in the node's space: its setup position × the load scale.
  Vec2 getBonePosition(const std::string& name) const;
  SkeletonSlotInfo* findSlot(const std::string& name);
  // False when the slot is unknown.
  bool setAttachment(const std::string& slot, const std::string& attachment);
  void setMix(const std::string& from, const std::string& to, float duration);
  float getMix(const std::string& from, const std::string& to) const;

  const std::string& getSkeletonFile() const { return skeletonFile_; }
  const std::string& getAtlasFile() const { return atlasFile_; }
  float getLoadScale() const { return loadScale_; }

  // One step of the tracks (the director calls it in the skeleton phase).
  void advance(float dt);
  void cleanup() override;

 private:
  struct Track {
    double time = 0;
    RefPtr<TrackEntry> current;
    std::deque<RefPtr<TrackEntry>> queue;
  };
  bool validTrack(int trackIndex) const;
  const SkeletonAnimationInfo* knownAnimation(const std::string& name) const;
  void advanceTrack(Track& track, double delta);
  // Drops the queue and puts next (or nothing) in place of the current entry, which ends.
  void replaceTrack(Track& track, const RefPtr<TrackEntry>& next);
  // Calls the entry's listener of a kind, then the node's.
  void notify(TrackEntry* entry, Listener TrackEntry::*own, const Listener& nodeWide);
  // The entry leaves its track; it stays alive until the end of the tick.
  static void dispose(RefPtr<TrackEntry>& entry);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<SkeletonBoneInfo> bones_;
  std::vector<SkeletonSlotInfo> slots_;
  std::map<int, Track> tracks_;
  std::map<std::pair<std::string, std::string>, float> mixes_;
  std::string skeletonFile_;
  std::string atlasFile_;
  float loadScale_ = 1;
  float timeScale_ = 1;
  std::string skin_ = kDefaultSkinName;
  Listener onStart_;
  Listener onComplete_;
  Listener onEnd_;
};

}  // namespace engine
