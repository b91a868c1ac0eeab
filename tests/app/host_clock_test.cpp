// The launch time as --clock and a script's clock line give it: only a real
// time of the calendar, written in the one form, is taken; anything else is
// refused with the reason, as a usage error or as a bad script line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "app/host/host_numbers.h"
#include "app/host/host_options.h"
#include "app/host/host_script.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using quillow::host::ClockTime;
using quillow::host::parseClockTime;

struct Refused {
  std::string text;
  std::string why;  // what follows the quoted text in the message
};

const std::string kNotATime = " is not a time YYYY-MM-DD HH:MM:SS, like \"2026-03-10 12:00:00\"";

const std::vector<Refused>& refusedTimes() {
  static const std::vector<Refused> cases = {
      // A year that overflows a plain int read, a sign, short fields, text after the time.
      {"4294969322-03-10 12:00:00", kNotATime},
      {"+2026-03-10 12:00:00", kNotATime},
      {"-2026-03-10 12:00:00", kNotATime},
      {"2026-3-1 1:2:3", kNotATime},
      {"2026-03-10 12:00", kNotATime},
      {"2026-03-10 12:00:00 x", kNotATime},
      {"2026-03-10T12:00:00", kNotATime},
      {"2026-03-1a 12:00:00", kNotATime},
      {"2026/03/10 12:00:00", kNotATime},
      {"1969-12-31 23:59:59", ": the clock starts in 1970"},
      {"2026-13-01 12:00:00", ": there is no month 13"},
      {"2026-00-10 12:00:00", ": there is no month 0"},
      {"2026-02-29 12:00:00", ": 2026-02-29 is no day of the calendar"},
      {"2100-02-29 12:00:00", ": 2100-02-29 is no day of the calendar"},
      {"2026-04-31 12:00:00", ": 2026-04-31 is no day of the calendar"},
      {"2026-03-00 12:00:00", ": 2026-03-00 is no day of the calendar"},
      {"2026-03-10 24:00:00", ": the hour runs from 00 to 23"},
      {"2026-03-10 12:60:00", ": the minute runs from 00 to 59"},
      {"2026-03-10 12:00:60", ": the second runs from 00 to 59"},
  };
  return cases;
}

TEST(HostClock, TakesRealTimesOfTheCalendar) {
  struct Taken {
    std::string text;
    ClockTime time;
  };
  const std::vector<Taken> cases = {
      {"2026-03-10 12:00:00", {2026, 3, 10, 12, 0, 0}},         {"2028-02-29 23:59:59", {2028, 2, 29, 23, 59, 59}},
      {"2000-02-29 00:00:00", {2000, 2, 29, 0, 0, 0}},          {"1970-01-01 00:00:00", {1970, 1, 1, 0, 0, 0}},
      {"  2026-12-31   23:59:59 ", {2026, 12, 31, 23, 59, 59}},
  };
  for (const Taken& c : cases) {
    ClockTime t;
    ASSERT_EQ(parseClockTime(c.text, t), "") << c.text;
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::vector<int>{c.time.year, c.time.month, c.time.day, c.time.hour, c.time.minute, c.time.second}))
        << c.text;
  }
}

TEST(HostClock, ABogusClockOptionIsAUsageErrorWithItsReason) {
  for (const Refused& c : refusedTimes()) {
    const auto parsed = quillow::host::parseHostOptions({"--clock", c.text});
    EXPECT_EQ(parsed.exit, 2) << c.text;
    EXPECT_EQ(parsed.err.substr(0, parsed.err.find('\n')), "quillow-host: --clock: '" + c.text + "'" + c.why);
  }
}

TEST(HostClock, ABogusClockLineStopsTheScriptBeforeTheLaunch) {
  for (const Refused& c : refusedTimes()) {
    const quillow::host::ParsedScript parsed = quillow::host::parseScript("frames 1\nclock " + c.text + "\n");
    EXPECT_TRUE(parsed.commands.empty()) << c.text;
    EXPECT_EQ(parsed.error, "line 2: clock: '" + c.text + "'" + c.why);
  }
}

// With both, the journal says which one sets the launch time.
TEST(HostClock, BothTheOptionAndAClockLineAreNamedInTheJournal) {
  struct Case {
    std::string script;
    std::string line;
    std::string launchDay;  // the stored first launch time of the install
  };
  const std::vector<Case> cases = {
      {"value 1 1\nclock 2026-03-11 08:00:00\nframes 1\n",
       "[0] clock: the script's clock line 2 sets the launch time over --clock 2026-03-10 12:00:00", "828172800"},
      {"frames 1\nclock 2026-03-11 08:00:00\n",
       "[0] clock: --clock 2026-03-10 12:00:00 sets the launch time; the script's clock line 2 sets the time later",
       "828100800"},
  };
  testing_support::LogCapture log;
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    dir.write("s.session", c.script);
    quillow::host::HostOptions options;
    options.assets = QUILLOW_DEFAULT_ASSETS;
    options.data = dir.file("data");
    options.script = dir.file("s.session");
    options.clock = "2026-03-10 12:00:00";
    std::ostringstream out, err;
    quillow::host::Host host(options, out, err);
    ASSERT_EQ(host.run(), 0) << err.str();
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.line) << c.script;
    EXPECT_NE(out.str().find("store start_time = " + c.launchDay), std::string::npos) << out.str();
  }
}

}  // namespace
