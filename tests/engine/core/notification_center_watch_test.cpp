/*
 * Checks the single post watcher, which is told the name of each post, nested ones included. It
 * uses no fixture, so the test resets the shared center before and after itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"

namespace {

using engine::NotificationCenter;

// The watcher hears each post once, before the observers, also for names nobody observes.
TEST(NotificationCenterWatch, WatcherHearsEveryPostBeforeItsObservers) {
  NotificationCenter& center = *NotificationCenter::getInstance();
  center.reset();
  std::vector<std::string> order;
  int target = 0;
  // The nested post must reach the watcher too, after this observer's own entry.
  center.addObserver(&target, "gold_count_change", [&](engine::Ref*) {
    order.push_back("observer");
    center.postNotification("msg_item_bought");
  });
  NotificationCenter::PostWatcher previous =
      center.setPostWatcher([&](const std::string& name) { order.push_back("post " + name); });
  center.postNotification("gold_count_change");
  center.postNotification("lang_changed");
  // Putting back the earlier watcher ends the recording, so the last post adds nothing to the
  // order.
  center.setPostWatcher(previous);
  center.postNotification("lang_changed");
  const std::vector<std::string> expected = {"post gold_count_change", "observer", "post msg_item_bought",
                                             "post lang_changed"};
  EXPECT_EQ(order, expected);
  // The callbacks refer to locals of this test, so they must be gone from the shared center before
  // it returns.
  center.reset();
}

}  // namespace
