// The timed-event scheduler that the home scene runs when it is built: it
// collects the running events and starts new ones. For now it starts nothing;
// its own work completes it. ActivityManager has no instances.
#pragma once

class ActivityManager final {
 public:
  ActivityManager() = delete;
  static void init();
};
