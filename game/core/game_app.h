// The game's application object: the engine calls it for the GL context
// attributes, when launching has finished (the start-up sequence of the whole
// game), when the app goes to the background and when it comes back. The
// process owns one, made by the native init entry.
#pragma once

#include "platform/application.h"

// Keys of the key-value store that start-up reads or writes.
inline constexpr const char* kStartTimesKey = "start_times";
inline constexpr const char* kHasRunKey = "hasRun";
inline constexpr const char* kVersionsKey = "versions";
inline constexpr const char* kStartTimeKey = "start_time";
inline constexpr const char* kAbGroupKey = "a_test_bubble";
inline constexpr const char* kCoinsMigratedKey = "100x_coins";

// The version a fresh install stores; older stores get their coins multiplied once.
inline constexpr int kDataVersion = 100;

class GameApp final : public platform::Application {
 public:
  // Registers the Java side's entry points.
  GameApp();
  // Pauses every sound before the application base goes.
  ~GameApp() override;

  // Fixes the screen, search paths and texts, counts the start, handles a
  // first start, sends the start analytics, migrates old coins once and runs
  // the first scene. Always true.
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  void initContextAttributes() override;
};
