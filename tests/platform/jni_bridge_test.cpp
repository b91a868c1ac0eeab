/*
 * Checks what the JNI code does in a process without a JVM: the bridge's calls and the naming rule
 * for entry points.
 */
#include "platform/jni_bridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/jni_entry.h"

namespace {

// Outside a JVM the JNI form has nothing to call: every call is a silent no-op.
TEST(JniBridge, WithoutAJavaVMCallsNothingAndAnswersMinusOne) {
  // The expectations below hold only without a VM, so a failure here ends the test at once.
  ASSERT_EQ(platform::jni::javaVM(), nullptr);
  EXPECT_EQ(platform::jni::currentEnv(), nullptr);
  platform::jni::JniBridge bridge;
  EXPECT_EQ(bridge.classPath(), "org/quillow/JavaBridge");
  bridge.sendMessage(8);
  bridge.logEvent("a_game_start", "x");
  bridge.logLine("line");
  for (int id : {1, 3, -1}) EXPECT_EQ(bridge.getValue(id), -1);
}

TEST(JniEntry, OnlyPlainNamesPassTheNamingRuleCheck) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Underscore, dollar sign and non-ASCII letters are legal in Java names, but JNI symbol names
  // must escape them ("_" becomes "_1"), so a plain name has none.
  const std::vector<Case> cases = {
      {"onVideoWatched", true}, {"onItemBought", true}, {"x9", true},
      {"on_video", false},      {"9lives", false},      {"", false},
      {"on$", false},           {"\xC3\xBC", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::jni::isPlainJavaName(c.name), c.plain) << c.name;
  // Also proves that the check can run at compile time.
  static_assert(platform::jni::isPlainJavaName("onVideoStatus"));
}

}  // namespace
