// The calls that the Java side's game activity makes into the library, as
// plain functions: the game registers them when its application is made, and
// the host calls them through this table (the game's JNI exports call the same
// functions directly, so a report is never dropped before registration). They
// may run on any thread; an unset entry does nothing.
#pragma once

#include <functional>

namespace platform {

struct GameEntryPoints {
  std::function<void()> onVideoWatched;
  std::function<void(int status)> onVideoStatus;
  std::function<void(int productId)> onItemBought;
  std::function<void()> onOfferwallStatus;
  std::function<void()> onShowOwnAd;
};

// The process-wide table; set it before the Java side can call.
GameEntryPoints& gameEntryPoints();

}  // namespace platform
