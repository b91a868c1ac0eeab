// The command line of quillow-host: where the assets and the player data are,
// which script to play, the Java side's value answers and the launch time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/host/host_script.h"

namespace quillow::host {

struct HostOptions {
  std::string assets;                 // the asset folder
  std::string data = "quillow-data";  // the player store folder
  std::string script;                 // empty: launch only
  std::map<int, int> values;          // Java value answers by id
  std::string clock;                  // "YYYY-MM-DD HH:MM:SS"; empty: the machine's local time
  // Player store values written before the launch, in the order given.
  std::vector<std::pair<std::string, StoreText>> store;
  // Stop dead right after this many store commits, as a killed app does; 0: never.
  int dieAfterCommits = 0;
};

struct ParsedOptions {
  HostOptions options;
  std::optional<int> exit;  // set when the program ends here: after --help (0) or a usage error (2)
  std::string out;          // what then goes to stdout (the usage after --help)
  std::string err;          // what then goes to stderr (the message, then where --help shows the usage)
};

// Parses the arguments after the program name.
ParsedOptions parseHostOptions(const std::vector<std::string>& args);
// The text of --help.
std::string hostUsage();

}  // namespace quillow::host
