// Rewarded videos: the request kinds, and the node that asks the Java side for
// a video and turns the Java side's "watched" report into the notification
// "msg_video_watched". Each scene that offers videos adds one watcher; its
// state is process-wide, so a watched video is announced once however many live.
#pragma once

#include <atomic>

#include "engine/core/node.h"

// What the last requested video is for; the observers of "msg_video_watched" act on their own kind only.
enum VideoRequestType : int {
  VideoRequestNone = -1,
  VideoRequestFreeCoins = 0,
  VideoRequestJackpotDrop = 1,
  VideoRequestFiveExtraMoves = 2,
  VideoRequestThreeExtraMoves = 3,
  VideoRequestLevelStartBooster = 4,
  VideoRequestUnused = 5,
  VideoRequestDoubleReward = 6,
};

inline constexpr const char* kNotificationVideoWatched = "msg_video_watched";

class NodeVideoWatcher final : public engine::Node {
 public:
  static NodeVideoWatcher* create();
  ~NodeVideoWatcher() override;

  const char* getTypeName() const override { return "NodeVideoWatcher"; }

  // Checks for a watched video once a second for as long as the node lives.
  bool init() override;
  // Posts "msg_video_watched" when a watched video is not yet announced; each request is paid once.
  void checkVideoDone(float elapsed);
  // Stores the kind and asks the Java side for a rewarded video.
  static void requestVideo(VideoRequestType kind);

  // Main thread only: kept until the next request, so a late answer counts for
  // the latest kind, and cleared once a watched video has been announced.
  static VideoRequestType type;
  // Written by the Java side's entry points, possibly from its own thread.
  static std::atomic<bool> isReady;
  static std::atomic<bool> isWatchFinish;

  static constexpr float kCheckInterval = 1.0f;
};
