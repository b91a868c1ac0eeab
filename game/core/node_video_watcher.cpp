#include "game/core/node_video_watcher.h"

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "game/core/java_bridge.h"

VideoRequestType NodeVideoWatcher::type = VideoRequestNone;
std::atomic<bool> NodeVideoWatcher::isReady{false};
std::atomic<bool> NodeVideoWatcher::isWatchFinish{false};

NodeVideoWatcher* NodeVideoWatcher::create() { return engine::createAutoreleased<NodeVideoWatcher>(); }

NodeVideoWatcher::~NodeVideoWatcher() { unschedule(&NodeVideoWatcher::checkVideoDone); }

bool NodeVideoWatcher::init() {
  if (!engine::Node::init()) return false;
  schedule(&NodeVideoWatcher::checkVideoDone, kCheckInterval);
  return true;
}

void NodeVideoWatcher::checkVideoDone(float) {
  // Taking the flag and clearing it is one step: two watchers never both announce one video.
  if (!isWatchFinish.exchange(false)) return;
  engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
  // The observers have read the kind during the post: a repeated or stray
  // report without a new request finds no kind and pays nothing.
  type = VideoRequestNone;
}

void NodeVideoWatcher::requestVideo(VideoRequestType kind) {
  type = kind;
  sendMessageToJava(kJavaMessageRewardedVideo);
}
