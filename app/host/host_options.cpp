#include "app/host/host_options.h"

#include "app/host/host_board.h"
#include "app/host/host_numbers.h"
#include "engine/system/clock.h"

namespace quillow::host {

ParsedOptions parseHostOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  HostOptions& o = parsed.options;
#ifdef QUILLOW_DEFAULT_ASSETS
  o.assets = QUILLOW_DEFAULT_ASSETS;
#endif
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    const bool takesValue = arg == "--assets" || arg == "--data" || arg == "--script" || arg == "--value" ||
                            arg == "--clock";
    if (!takesValue) {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      parsed.error = "option " + arg + " needs a value";
      return parsed;
    }
    const std::string& value = args[++i];
    if (arg == "--assets") {
      o.assets = value;
    } else if (arg == "--data") {
      o.data = value;
    } else if (arg == "--script") {
      o.script = value;
    } else if (arg == "--clock") {
      if (!engine::Clock::parseLocalTime(value)) {
        parsed.error = "--clock '" + value + "' is not a time like \"2026-03-10 12:00:00\"";
        return parsed;
      }
      o.clock = value;
    } else {
      const std::size_t eq = value.find('=');
      const std::optional<int> id = eq == std::string::npos ? std::nullopt : parseInt(value.substr(0, eq));
      const std::optional<int> answer = eq == std::string::npos ? std::nullopt : parseInt(value.substr(eq + 1));
      if (!id || !answer) {
        parsed.error = "--value '" + value + "' is not ID=ANSWER with two integers";
        return parsed;
      }
      o.values[*id] = *answer;
    }
  }
  return parsed;
}

std::string hostUsage() {
  const std::string usage = R"(usage: quillow-host [options]
Plays the app's Java shell around the game library, headless, and prints a
journal of what the game does: scene changes, Java calls and analytics events,
store writes, sounds and notifications, each with the frame it happened in.

options:
  --assets DIR     the asset folder (default: the built sample assets)
  --data DIR       the player store folder (default: ./quillow-data)
  --script FILE    a session script to play after the launch
  --value ID=N     the Java side answers N to value query ID (repeatable;
                   unanswered ids give -1, as a missing Java method does)
  --clock "YYYY-MM-DD HH:MM:SS"
                   the local time at launch; it then moves with the frames
  --help           this text

script lines (# starts a comment):
  frames N                 run N frames of 1/60 s
  seconds S                run the frames of S seconds
  touch down|move|up X Y   a touch at design point (X, Y), origin bottom-left
  key NAME                 press and release a key (BACK, ESCAPE, SPACE, A..Z, 0..9, ...)
  background | foreground  the app leaves or comes back
  clock YYYY-MM-DD HH:MM:SS
                           set the local time
  video-watched            the Java side reports a watched video
  video-status N           the Java side reports video availability (1 = ready)
  item-bought ID           the Java side reports a bought product
  dump                     print the running scene's node tree
  board                    print the play board as a picture (below)
  level N                  make N the current level and start it in a new
                           play scene
  show FILE X Y            put an asset on the running scene at X Y: a layout
                           (.csb) playing its timeline once, a particle file
                           (.plist) or a skeleton (.skel) looping its
                           first animation
  renderer-recreated       the engine reports a recreated renderer
  bubble CODE X Y          put the bubble of a level cell code on the running
                           scene at X Y
  message-popup LAYOUT TITLE TEXT BUTTON LINES
                           open a message popup from its layout with the
                           texts of those ids, its message in LINES lines
  expect line TEXT         some journal line so far holds TEXT
  expect no-line TEXT      no journal line so far holds TEXT
  expect scene TYPE        the running scene is of that type
  expect value KEY TEXT    the stored value of KEY reads TEXT (5, true, 0.5, "text")
  expect no-value KEY      KEY is not stored
  expect board             the board picture's rows are the lines that follow,
                           each starting with "|"

exit status: 0 done, 1 an expect failed, 2 a bad option or script line.

)";
  return usage + boardLegend();
}

}  // namespace quillow::host
