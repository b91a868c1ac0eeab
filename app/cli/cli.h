// The command-line convention of the three programs, on CLI11: options as
// "--name value" or "--name=value", --help on every program and subcommand,
// a usage error exits 2 with the message and a line pointing at --help on
// stderr, a runtime
// error exits 1 with one line naming the file or folder.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quillow::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRuntime = 1;
inline constexpr int kExitUsage = 2;

// Parses the arguments after the program name into `app`. Nothing when the
// program goes on; otherwise the status to exit with: 0 after --help (the usage
// went to `out`), 2 after a usage error (the message went to `err`).
// `usageTail` follows the generated usage (for example the script commands).
std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const std::string& usageTail = "");

// The usage of the app (or of its subcommand named in the arguments) with the tail.
std::string usage(const CLI::App& app, const std::string& usageTail = "");

// A usage error found after the parse (a word no option could check):
// "PROGRAM: TEXT", a line naming the --help that shows the usage, and the
// usage error status.
int usageError(std::ostream& err, const CLI::App& app, const std::string& text);

// "PROGRAM: TEXT" on one line, then the runtime error status.
int fail(std::ostream& err, const CLI::App& app, const std::string& text);

}  // namespace quillow::cli
