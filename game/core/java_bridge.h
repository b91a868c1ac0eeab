// The game's calls to the app's Java side: messages (ads, videos, purchases,
// rating), value queries, analytics events and log lines. They go through the
// process's current bridge (platform/java_bridge.h): the JNI form inside the
// app, the in-process stand-in in the host and the tests. Main thread.
#pragma once

#include <string>

// Message ids that the library itself sends or gates.
inline constexpr int kJavaMessageInterstitial = 3;
inline constexpr int kJavaMessageRewardedVideo = 8;
// Value ids asked at start-up.
inline constexpr int kJavaValueTallScreen = 1;
inline constexpr int kJavaValueDeviceLanguage = 3;

// Sends a message id to the Java side. The interstitial (3) is dropped below
// level 10 and while "no_ad" is 100, so every sender of it is gated alike.
void sendMessageToJava(int id);
// The Java side's answer for a value id; -1 when it has no such method.
int getValueFromJava(int id);
// An analytics event: a fixed name and a value built with a format.
void logEvent(const std::string& name, const char* value);
void logToJava(const std::string& line);
