/*
 * Hands parseHostOptions lists of words without a program name and compares what comes back: an
 * exit status, the texts for out and err, and the filled options. A refused list must give status
 * 2 and its reason in err with out empty, while --help must give status 0 and its text in out. An
 * accepted list is checked field by field. No Host is built, and a path such as /a is taken as
 * text.
 */
#include "app/host/host_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillow::host::parseHostOptions;

// Without a newline find gives npos, and substr then returns the whole text, so a one-line message
// still compares.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Every usage error exits 2 with its reason on the first line and a pointer at --help after it.
TEST(HostOptions, UsageErrorsNameTheirReasonAndShowTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  // "--script=" counts as a missing FILE, while "--script" followed by an empty word is a FILE
  // with an empty name. The once-only rule counts both spellings together, so the two --clock
  // words clash even with the same time. 99999999999 is all digits but too large for a 32-bit int,
  // so it is refused rather than wrapped.
  std::vector<Case> cases = {
      {{"--asset", "x"}, "quillow-host: unknown option '--asset'"},
      {{"--asset=x"}, "quillow-host: unknown option '--asset'"},
      {{"extra"}, "quillow-host: unexpected word 'extra'"},
      {{"--data"}, "quillow-host: --data: 1 required DIR missing"},
      {{"--script", ""}, "quillow-host: --script: an empty name is no path"},
      {{"--script="}, "quillow-host: --script: 1 required FILE missing"},
      {{"--data", "a", "--data", "b"}, "quillow-host: --data may be given once"},
      {{"--clock=2026-03-10 12:00:00", "--clock", "2026-03-10 12:00:00"}, "quillow-host: --clock may be given once"},
      {{"--value", "1"}, "quillow-host: --value: '1' is not ID=N with two integers"},
      {{"--value", "1=x"}, "quillow-host: --value: '1=x' is not ID=N with two integers"},
      {{"--value", "=2"}, "quillow-host: --value: '=2' is not ID=N with two integers"},
      {{"--value", "1=99999999999"}, "quillow-host: --value: '1=99999999999' is not ID=N with two integers"},
      {{"--clock", "2026-03-10"},
       "quillow-host: --clock: '2026-03-10' is not a time YYYY-MM-DD HH:MM:SS, like \"2026-03-10 12:00:00\""},
      {{"--clock", "2026-02-29 00:00:00"},
       "quillow-host: --clock: '2026-02-29 00:00:00': 2026-02-29 is no day of the calendar"},
      {{"--die-after-commits", "0"}, "quillow-host: --die-after-commits: '0' is not a count of 1 or more"},
      {{"--die-after-commits", "x"}, "quillow-host: --die-after-commits: 'x' is not a count of 1 or more"},
  };
  const std::string storeForms = "TEXT an integer, true, false, a number or a \"quoted text\"";
  // Each form breaks KEY=TEXT in its own way: no "=", no key, no text, a word without quotes, and
  // a quote that is never closed.
  for (const char* bad : {"levelId", "=5", "levelId=", "name=open", "name=\"open"})
    cases.push_back(
        {{"--store", bad}, "quillow-host: --store: '" + std::string(bad) + "' is not KEY=TEXT with " + storeForms});
  for (const Case& c : cases) {
    const auto parsed = parseHostOptions(c.args);
    EXPECT_EQ(parsed.exit, 2) << c.args[0];
    EXPECT_EQ(firstLine(parsed.err), c.firstLine) << c.args[0];
    EXPECT_EQ(parsed.err.substr(parsed.err.find('\n') + 1), "Run 'quillow-host --help' for the usage.\n") << parsed.err;
    EXPECT_EQ(parsed.out, "");
  }
}

TEST(HostOptions, BothSpellingsFillEveryField) {
  // "--value=3=-1" is cut at its first "=", which leaves 3=-1 as the ID=N pair. Id 1 comes twice,
  // since --value may repeat where --data may not.
  const auto parsed = parseHostOptions({"--assets", "/a", "--data=d", "--script", "s.session", "--value", "1=1",
                                        "--value=3=-1", "--value", "1=2", "--clock=2026-03-10 12:00:00"});
  ASSERT_FALSE(parsed.exit) << parsed.err;
  EXPECT_EQ(parsed.options.assets, "/a");
  EXPECT_EQ(parsed.options.data, "d");
  EXPECT_EQ(parsed.options.script, "s.session");
  EXPECT_EQ(parsed.options.values, (std::map<int, int>{{1, 2}, {3, -1}})) << "a later answer for an id wins";
  EXPECT_EQ(parsed.options.clock, "2026-03-10 12:00:00");
  EXPECT_EQ(parsed.options.dieAfterCommits, 0) << "a session runs to its end unless told";
  EXPECT_EQ(parseHostOptions({"--die-after-commits=12"}).options.dieAfterCommits, 12);

  // Store values keep their order and their type; a key may hold "=" in its text.
  const auto stored = parseHostOptions(
      {"--store", "levelId=6", "--store=hasRun=true", "--store", "rate=0.5", "--store", "inbox=\"3*1=2\""});
  ASSERT_FALSE(stored.exit) << stored.err;
  using Type = quillow::host::StoreText::Type;
  const auto& s = stored.options.store;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].first, "levelId");
  EXPECT_EQ(s[0].second.type, Type::Int);
  EXPECT_EQ(s[0].second.integer, 6);
  EXPECT_EQ(s[1].second.type, Type::Bool);
  EXPECT_TRUE(s[1].second.flag);
  EXPECT_EQ(s[2].second.type, Type::Double);
  EXPECT_EQ(s[2].second.number, 0.5);
  EXPECT_EQ(s[3].first, "inbox");
  EXPECT_EQ(s[3].second.type, Type::String);
  // The pair is split at its first "=", so the second one stays in the text, and the outer quotes
  // are gone.
  EXPECT_EQ(s[3].second.text, "3*1=2");

  const auto defaults = parseHostOptions({});
  ASSERT_FALSE(defaults.exit);
  EXPECT_EQ(defaults.options.assets, QUILLOW_DEFAULT_ASSETS);
  EXPECT_EQ(defaults.options.data, "quillow-data");
  EXPECT_TRUE(defaults.options.values.empty());
}

TEST(HostOptions, HelpListsTheOptionsAndTheScriptCommands) {
  const auto parsed = parseHostOptions({"--help"});
  EXPECT_EQ(parsed.exit, 0);
  EXPECT_EQ(parsed.err, "");
  // Only fragments are looked for, so rewording the rest of the help does not fail the test.
  for (const char* part : {"Usage: quillow-host", "--assets DIR", "--clock", "expect value KEY TEXT", "exit status"})
    EXPECT_NE(parsed.out.find(part), std::string::npos) << part;
}

}  // namespace
