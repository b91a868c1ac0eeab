#include "app/host/host_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillow::host::parseHostOptions;

TEST(HostOptions, BadCommandLinesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--asset", "x"}, "unknown option '--asset'"},
      {{"extra"}, "unknown option 'extra'"},
      {{"--data"}, "option --data needs a value"},
      {{"--script", ""}, "option --script needs a value"},
      {{"--value", "1"}, "--value '1' is not ID=ANSWER with two integers"},
      {{"--value", "1=x"}, "--value '1=x' is not ID=ANSWER with two integers"},
      {{"--value", "=2"}, "--value '=2' is not ID=ANSWER with two integers"},
      {{"--value", "1=99999999999"}, "--value '1=99999999999' is not ID=ANSWER with two integers"},
      {{"--clock", "2026-03-10"}, "--clock '2026-03-10' is not a time like \"2026-03-10 12:00:00\""},
      {{"--clock", "2026-02-29 00:00:00"}, "--clock '2026-02-29 00:00:00' is not a time like \"2026-03-10 12:00:00\""},
  };
  for (const Case& c : cases) EXPECT_EQ(parseHostOptions(c.args).error, c.error) << c.args[0];
}

TEST(HostOptions, GoodCommandLineFillsEveryField) {
  const auto parsed = parseHostOptions({"--assets", "/a", "--data", "d", "--script", "s.session", "--value", "1=1",
                                        "--value", "3=-1", "--value", "1=2", "--clock", "2026-03-10 12:00:00"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.assets, "/a");
  EXPECT_EQ(parsed.options.data, "d");
  EXPECT_EQ(parsed.options.script, "s.session");
  EXPECT_EQ(parsed.options.values, (std::map<int, int>{{1, 2}, {3, -1}})) << "a later answer for an id wins";
  EXPECT_EQ(parsed.options.clock, "2026-03-10 12:00:00");
  EXPECT_FALSE(parsed.options.help);

  const auto defaults = parseHostOptions({"--help"});
  EXPECT_TRUE(defaults.options.help);
  EXPECT_EQ(defaults.options.assets, QUILLOW_DEFAULT_ASSETS);
  EXPECT_EQ(defaults.options.data, "quillow-data");
  EXPECT_TRUE(defaults.options.values.empty());
}

}  // namespace
