#include "game/core/java_bridge.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::JavaCall;

class JavaBridgeCalls : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
  }
  void TearDown() override {
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  platform::JavaBridgeStandIn* java = nullptr;
};

// Message 3 (interstitial) is gated by the level and "no_ad"; other ids always go.
TEST_F(JavaBridgeCalls, InterstitialGate) {
  struct Case {
    int level;
    std::optional<int> noAd;
    int id;
    bool sent;
  };
  // Row order matters: "no_ad" stays stored from row to row, so the rows that need it unset come
  // first. Level 10 is the first to send, and 100 blocks where 99 does not.
  const Case cases[] = {
      {9, std::nullopt, 3, false}, {10, std::nullopt, 3, true}, {10, 0, 3, true},  {10, 100, 3, false},
      {10, 99, 3, true},           {250, 100, 3, false},        {1, 100, 8, true}, {9, 100, 201, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " no_ad " << c.noAd.value_or(-1) << " id " << c.id);
    LevelStore::setCurrentLevel(c.level);
    if (c.noAd) setIntSetting("no_ad", *c.noAd);
    java->clearJournal();
    sendMessageToJava(c.id);
    const std::vector<JavaCall> expected =
        c.sent ? std::vector<JavaCall>{JavaCall{JavaCall::Kind::Message, c.id, 0, {}, {}}} : std::vector<JavaCall>{};
    EXPECT_EQ(java->journal(), expected);
  }
}

TEST_F(JavaBridgeCalls, ValuesEventsAndLogLines) {
  java->setValue(1, 1);
  EXPECT_EQ(getValueFromJava(1), 1);
  EXPECT_EQ(getValueFromJava(3), -1) << "a Java side without the answer gives -1";
  logEvent("a_game_start", "start_times@001");
  logEvent("a_null_value", nullptr);
  logToJava("a line");
  // Reads are journalled with the answer given, even the -1 for an unknown id, and a null event
  // value arrives as an empty string.
  EXPECT_EQ(java->journal(), (std::vector<JavaCall>{
                                 {JavaCall::Kind::Value, 1, 1, {}, {}},
                                 {JavaCall::Kind::Value, 3, -1, {}, {}},
                                 {JavaCall::Kind::Event, 0, 0, "a_game_start", "start_times@001"},
                                 {JavaCall::Kind::Event, 0, 0, "a_null_value", ""},
                                 {JavaCall::Kind::Log, 0, 0, "a line", {}},
                             }));
}

}  // namespace
