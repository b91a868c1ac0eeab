/*
 * Checks that the platform layer holds one application at a time and lets its life cycle calls
 * through only in order. The fixture installs a factory that makes recording applications; each
 * writes its callbacks and its destruction to a shared list, and the tests compare that list with
 * the returned values. The list and the live count are globals, so they can still be read after an
 * application is gone.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Application;

std::vector<std::string> calls;
int liveApplications = 0;

class RecordingApp final : public Application {
 public:
  explicit RecordingApp(int number) : number_(number) { ++liveApplications; }
  ~RecordingApp() override {
    --liveApplications;
    calls.push_back("destroyed " + std::to_string(number_));
  }
  void initContextAttributes() override { calls.push_back("context"); }
  bool onLaunch() override {
    calls.push_back("launch");
    return true;
  }
  void onEnterBackground() override { calls.push_back("background"); }
  void onEnterForeground() override { calls.push_back("foreground"); }
  int number() const { return number_; }

 private:
  int number_;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared here and not in TearDown, because destroying the last instance there adds one more
    // entry.
    calls.clear();
    // The factory captures the fixture, so it must not outlive the test; TearDown takes it out
    // again.
    Application::setFactory([this] { return std::make_unique<RecordingApp>(++made); });
  }
  void TearDown() override {
    Application::destroyInstance();
    Application::setFactory(nullptr);
  }
  int made = 0;
};

TEST_F(ApplicationTest, NativeInitReplacesAndDeletesTheEarlierInstance) {
  Application* first = platform::nativeInit();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Application::getInstance(), first);
  Application* second = platform::nativeInit();
  EXPECT_EQ(Application::getInstance(), second);
  // The cast holds because this fixture's factory makes nothing but RecordingApp. Number 2 shows
  // that the factory ran once for each init.
  EXPECT_EQ(static_cast<RecordingApp*>(second)->number(), 2);
  EXPECT_EQ(liveApplications, 1);
  // The list holds no "context" or "launch", so nativeInit by itself starts nothing.
  EXPECT_EQ(calls, std::vector<std::string>{"destroyed 1"});
  Application::destroyInstance();
  EXPECT_EQ(Application::getInstance(), nullptr);
  EXPECT_EQ(liveApplications, 0);
}

TEST_F(ApplicationTest, NativeInitWithoutAFactoryMakesNothing) {
  Application::setFactory(nullptr);
  EXPECT_EQ(platform::nativeInit(), nullptr);
  EXPECT_EQ(Application::getInstance(), nullptr);
}

// The engine's order: context attributes, one launch, then background and foreground in turn.
TEST_F(ApplicationTest, CallsOutOfTheEnginesOrderAreRefused) {
  Application* app = platform::nativeInit();
  // Steps run in sequence on one application, so each expected answer depends on the steps before
  // it.
  struct Step {
    const char* what;
    bool (Application::*call)();
    bool accepted;
  };
  const std::vector<Step> steps = {
      {"foreground before launch", &Application::enterForeground, false},
      {"background before launch", &Application::enterBackground, false},
      {"launch", &Application::start, true},
      {"second launch", &Application::start, false},
      {"foreground while running", &Application::enterForeground, false},
      {"background", &Application::enterBackground, true},
      {"background again", &Application::enterBackground, false},
      {"foreground", &Application::enterForeground, true},
      {"background after return", &Application::enterBackground, true},
  };
  for (const Step& s : steps) EXPECT_EQ((app->*s.call)(), s.accepted) << s.what;
  // Four accepted steps leave five entries, as start asks for the context attributes before it
  // launches. Refused steps leave none, so they never reached the application.
  EXPECT_EQ(calls, (std::vector<std::string>{"context", "launch", "background", "foreground", "background"}));
  EXPECT_EQ(app->stage(), Application::Stage::Background);
}

}  // namespace
