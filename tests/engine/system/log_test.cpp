/*
 * Checks how log lines reach a sink, how a print level is read from a setting, and when a line is
 * formatted at all. The fixture routes lines into a vector that its tests compare. Print level and
 * sink belong to the whole process, so tests that change them save the old values first and put
 * them back at the end.
 */
#include "engine/system/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

// Turns printing off and catches lines in memory, so a test can read back level and text in the
// order they were written.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLevel = Log::printLevel();
    Log::setPrintLevel(LogLevel::Off);
    // The sink captures this and writes into lines, so TearDown has to take it out before the
    // fixture object dies.
    previousSink = Log::setSink([this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
  }
  void TearDown() override {
    Log::setSink(previousSink);
    Log::setPrintLevel(previousLevel);
  }
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log::Sink previousSink;
  LogLevel previousLevel = LogLevel::Warn;
};

// The fixture's print level is Off, yet four lines arrive: the level limits printing, not the
// sink.
TEST_F(LogTest, SinkGetsEveryLineWhateverThePrintLevel) {
  ENGINE_LOG_DEBUG("level %d of %s", 12, "bubbles");
  ENGINE_LOG_INFO("info");
  ENGINE_LOG_WARN("warn");
  ENGINE_LOG_ERROR("error %.1f", 2.5);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::make_pair(LogLevel::Debug, std::string("level 12 of bubbles")));
  EXPECT_EQ(lines[1].first, LogLevel::Info);
  EXPECT_EQ(lines[2].first, LogLevel::Warn);
  EXPECT_EQ(lines[3], std::make_pair(LogLevel::Error, std::string("error 2.5")));
}

TEST_F(LogTest, LongLinesArriveWhole) {
  const std::string longText(5000, 'q');
  ENGINE_LOG_WARN("%s and %d", longText.c_str(), 7);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].second, longText + " and 7") << "a formatted line is never cut short";
  Log::writeText(LogLevel::Info, longText);
  EXPECT_EQ(lines[1].second, longText) << "plain text lines are passed whole";
  // An empty text still makes a line, the third one here.
  ENGINE_LOG_INFO("%s", "");
  EXPECT_EQ(lines[2].second, "");
}

TEST_F(LogTest, SetSinkHandsBackThePreviousOne) {
  std::vector<std::string> second;
  // mine now holds the fixture's sink. The new one writes to a local vector, so it is swapped out
  // before that vector ends.
  Log::Sink mine = Log::setSink([&](LogLevel, const std::string& t) { second.push_back(t); });
  ENGINE_LOG_INFO("to the second");
  Log::setSink(mine);
  ENGINE_LOG_INFO("to the first");
  EXPECT_EQ(second, std::vector<std::string>{"to the second"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].second, "to the first");
}

// An unknown QUILLOW_LOG falls back to warn and says so; a known one is silent.
TEST(LogSetting, NamesTheLevelOrWarnsAboutAnUnknownOne) {
  struct Case {
    const char* setting;
    LogLevel level;
    bool warns;
  };
  const Case cases[] = {
      {nullptr, LogLevel::Warn, false}, {"debug", LogLevel::Debug, false}, {"info", LogLevel::Info, false},
      {"warn", LogLevel::Warn, false},  {"error", LogLevel::Error, false}, {"off", LogLevel::Off, false},
      {"DEBUG", LogLevel::Warn, true},  {"verbose", LogLevel::Warn, true}, {"", LogLevel::Warn, true},
  };
  for (const Case& c : cases) {
    // Filled beforehand, so that a known setting passes only if the call clears the old text.
    std::string warning = "left over";
    // A null setting counts as unset and gives warn silently, while an empty one warns.
    EXPECT_EQ(Log::levelFromSetting(c.setting, warning), c.level) << (c.setting ? c.setting : "unset");
    EXPECT_EQ(warning.empty(), !c.warns) << warning;
    // The rows that warn have a non-null setting, which the string building below needs.
    if (c.warns) {
      EXPECT_EQ(warning,
                std::string("QUILLOW_LOG=") + c.setting + " is not debug, info, warn, error or off; warn is used");
    }
  }
}

// Without a sink a line needs at least the print level: at Warn, Info is refused and Warn passes.
// With a sink the print level no longer matters, and Debug passes even at Off.
TEST(LogWouldWrite, FollowsThePrintLevelAndTheSink) {
  const LogLevel previousLevel = Log::printLevel();
  const Log::Sink previousSink = Log::setSink({});
  struct Case {
    LogLevel print;
    bool sink;
    LogLevel line;
    bool expected;
  };
  const Case cases[] = {
      {LogLevel::Warn, false, LogLevel::Debug, false}, {LogLevel::Warn, false, LogLevel::Info, false},
      {LogLevel::Warn, false, LogLevel::Warn, true},   {LogLevel::Warn, false, LogLevel::Error, true},
      {LogLevel::Debug, false, LogLevel::Debug, true}, {LogLevel::Off, false, LogLevel::Error, false},
      {LogLevel::Off, true, LogLevel::Debug, true},    {LogLevel::Error, true, LogLevel::Info, true},
  };
  for (const Case& c : cases) {
    Log::setPrintLevel(c.print);
    Log::setSink(c.sink ? Log::Sink([](LogLevel, const std::string&) {}) : Log::Sink());
    EXPECT_EQ(Log::wouldWrite(c.line), c.expected)
        << "print level " << static_cast<int>(c.print) << ", sink " << c.sink << ", line " << static_cast<int>(c.line);
  }
  Log::setSink(previousSink);
  Log::setPrintLevel(previousLevel);
}

// The macros must look for a receiver before they touch their arguments. Two refused lines leave
// formatted at 0, and the first received one reads "1", so count() ran exactly once.
TEST(LogWouldWrite, UnreceivedDebugLinesDoNotEvaluateTheirArguments) {
  const LogLevel previousLevel = Log::printLevel();
  const Log::Sink previousSink = Log::setSink({});
  Log::setPrintLevel(LogLevel::Warn);
  int formatted = 0;
  auto count = [&formatted] { return ++formatted; };
  ENGINE_LOG_DEBUG("%d", count());
  ENGINE_LOG_INFO("%d", count());
  EXPECT_EQ(formatted, 0) << "no one receives these lines, so nothing is formatted";
  std::vector<std::string> received;
  Log::setSink([&](LogLevel, const std::string& text) { received.push_back(text); });
  ENGINE_LOG_DEBUG("%d", count());
  EXPECT_EQ(received, std::vector<std::string>{"1"});
  Log::setSink(previousSink);
  Log::setPrintLevel(previousLevel);
}

}  // namespace
