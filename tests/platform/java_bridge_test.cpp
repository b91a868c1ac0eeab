#include "platform/java_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/java_bridge_stand_in.h"

namespace {

using platform::JavaBridge;
using platform::JavaBridgeStandIn;
using platform::JavaCall;
using Kind = platform::JavaCall::Kind;

TEST(JavaBridgeStandIn, RecordsEveryCallInOrderWithItsAnswer) {
  JavaBridgeStandIn& java = JavaBridgeStandIn::installFresh();
  java.setValue(1, 1);
  java.setValue(3, 29);
  const JavaBridge::Handle bridge = JavaBridge::current();
  EXPECT_EQ(bridge.get(), &java);

  bridge.sendMessage(8);
  EXPECT_EQ(bridge.getValue(1), 1);
  EXPECT_EQ(bridge.getValue(3), 29);
  EXPECT_EQ(bridge.getValue(2), -1) << "an id without an answer is a missing Java method";
  bridge.logEvent("a_game_start", "start_times@001#lang@29");
  bridge.logLine("level 12 started");
  // Taking the answer away changes later calls only; the journal still shows the 1 given earlier.
  java.removeValue(1);
  EXPECT_EQ(bridge.getValue(1), -1);

  const std::vector<JavaCall> expected = {
      {Kind::Message, 8, 0, "", ""},
      {Kind::Value, 1, 1, "", ""},
      {Kind::Value, 3, 29, "", ""},
      {Kind::Value, 2, -1, "", ""},
      {Kind::Event, 0, 0, "a_game_start", "start_times@001#lang@29"},
      {Kind::Log, 0, 0, "level 12 started", ""},
      {Kind::Value, 1, -1, "", ""},
  };
  EXPECT_EQ(java.journal(), expected);
  EXPECT_EQ(java.takeJournal(), expected);
  EXPECT_TRUE(java.journal().empty()) << "a take drops what it handed out";
}

TEST(JavaBridgeStandIn, ListenerHearsEachCallAndMayCallAgain) {
  JavaBridgeStandIn& java = JavaBridgeStandIn::installFresh();
  java.setValue(1, 7);
  std::vector<std::string> heard;
  java.setListener([&](const JavaCall& call) {
    heard.push_back(platform::describe(call));
    // The listener calls the bridge from inside a call, which would hang if the bridge held a
    // plain lock while notifying. The nested call is a Log and not a Message, so the recursion
    // ends after one step.
    if (call.kind == Kind::Message) java.logLine("after message");
  });
  java.sendMessage(3);
  java.getValue(1);
  java.setListener(nullptr);
  java.sendMessage(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"java message 3", "java log after message", "java value 1 -> 7"}));
  // Three calls were heard and four recorded: message 4 came after the listener was removed and
  // still reached the journal.
  EXPECT_EQ(java.journal().size(), 4u);
}

TEST(JavaBridgeStandIn, DescribesCallsForTheJournal) {
  struct Case {
    JavaCall call;
    const char* line;
  };
  const std::vector<Case> cases = {
      {{Kind::Message, 201, 0, "", ""}, "java message 201"},
      {{Kind::Value, 1, -1, "", ""}, "java value 1 -> -1"},
      {{Kind::Event, 0, 0, "a_test_bubble", "2"}, "java event a_test_bubble 2"},
      {{Kind::Log, 0, 0, "hello", ""}, "java log hello"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::describe(c.call), c.line);
}

TEST(JavaBridgeStandIn, CallsFromSeveralThreadsAreAllRecorded) {
  JavaBridgeStandIn& java = JavaBridgeStandIn::installFresh();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // The id carries both thread and position: 3249 is call 249 of thread 3. With 250 calls for
      // each thread, the ranges never overlap.
      for (int i = 0; i < 250; ++i) JavaBridge::current().sendMessage(t * 1000 + i);
    });
  for (auto& th : threads) th.join();
  const std::vector<JavaCall> calls = java.journal();
  ASSERT_EQ(calls.size(), 1000u);
  std::vector<int> lastPerThread(4, -1);
  // Calls of different threads may interleave in any way, so order is checked only within each
  // thread.
  for (const JavaCall& c : calls) {
    const int t = c.id / 1000;
    EXPECT_GT(c.id % 1000, lastPerThread[t]) << "each thread's calls keep their order";
    lastPerThread[t] = c.id % 1000;
  }
}

TEST(JavaBridge, InstallHandsBackThePreviousBridgeAndRefusesNull) {
  auto first = std::make_unique<JavaBridgeStandIn>();
  JavaBridgeStandIn* firstRaw = first.get();
  JavaBridge::install(std::move(first));
  // Null comes back here even though a bridge is installed, and the next line shows that the
  // bridge stayed in place.
  EXPECT_EQ(JavaBridge::install(nullptr), nullptr);
  EXPECT_EQ(JavaBridge::current().get(), firstRaw);
  // Holding the returned pointer keeps the first bridge alive, so the address compared below
  // cannot have been reused by the new one.
  std::shared_ptr<JavaBridge> previous = JavaBridge::install(std::make_unique<JavaBridgeStandIn>());
  EXPECT_EQ(previous.get(), firstRaw);
  EXPECT_NE(JavaBridge::current().get(), firstRaw);
}

// A bridge whose message call waits inside until the test lets it go, and tells when it is freed.
class WaitingBridge final : public JavaBridge {
 public:
  // Kept outside the bridge because the test reads freed after the bridge is gone. It must
  // therefore outlive the bridge.
  struct Signals {
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> freed{false};
  };
  explicit WaitingBridge(Signals& signals) : signals_(signals) {}
  ~WaitingBridge() override { signals_.freed = true; }
  void sendMessage(int) override {
    // A promise can be set only once, so this bridge can take a single message; a second would
    // throw.
    signals_.entered.set_value();
    signals_.release.get_future().wait();
  }
  int getValue(int) override { return kNoValue; }
  void logEvent(const std::string&, const std::string&) override {}
  void logLine(const std::string&) override {}

 private:
  Signals& signals_;
};

TEST(JavaBridge, AReplacedBridgeLivesUntilTheCallOnItReturns) {
  WaitingBridge::Signals signals;
  JavaBridge::install(std::make_unique<WaitingBridge>(signals));
  // The temporary handle lives until the end of the full statement, and so for as long as
  // sendMessage runs.
  std::thread caller([] { JavaBridge::current().sendMessage(8); });
  // Without this wait the new bridge could be installed first, and message 8 would go to it
  // instead.
  signals.entered.get_future().wait();
  JavaBridgeStandIn& fresh = JavaBridgeStandIn::installFresh();
  EXPECT_FALSE(signals.freed) << "the bridge was freed under a running call";
  signals.release.set_value();
  // The caller's handle is let go on its own thread, so freed can be relied on only after the
  // join.
  caller.join();
  EXPECT_TRUE(signals.freed) << "the replaced bridge goes once its last call is done";
  JavaBridge::current().sendMessage(9);
  EXPECT_EQ(fresh.journal(), (std::vector<JavaCall>{{Kind::Message, 9, 0, "", ""}}));
}

// Run in the sanitizer build too: a bridge freed under a caller is a use after free there.
TEST(JavaBridge, CallsAndInstallsFromTwoThreadsDoNoHarm) {
  JavaBridgeStandIn::installFresh();
  std::atomic<bool> calling{true};
  std::thread caller([&] {
    for (int i = 0; i < 20000; ++i) {
      // A new handle is taken for every call, so the two calls of one round may reach different
      // bridges.
      JavaBridge::current().sendMessage(i);
      JavaBridge::current().getValue(i);
    }
    calling = false;
  });
  int installs = 0;
  while (calling) {
    JavaBridgeStandIn::installFresh();
    ++installs;
  }
  caller.join();
  // At least one install must have begun before the caller finished, or the run would have tested
  // no overlap.
  EXPECT_GT(installs, 0);
}

}  // namespace
